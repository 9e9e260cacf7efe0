/*
 * Animates one cosmetic's meter from its saved percent to the percent after the win, then passes
 * the outcome to the pop-up. Config picks the cosmetic and starts Fill, which ends in EndFill. The
 * gain is saved only there, once the animation is over.
 */
#include "gameplay/rewards/ProgressRewardItem.h"

#include "core/audio/AudioAccess.h"
#include "core/facade/Nuvora.h"
#include "core/ui/UIAnimator.h"
#include "core/utils/TimeUtils.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "gameplay/rewards/PopUpProgressReward.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/blocks/GameplaySettings.h"

namespace NuGameplay {

using NuHaptics::HapticType;
using Meter = ProgressRewardManager;

void ProgressRewardItem::Describe(Fields<ProgressRewardItem>& fields) {
    fields.Add("fillImageDisplay", &ProgressRewardItem::m_fillImageDisplay)
        .Add("progressDisplayText", &ProgressRewardItem::m_progressDisplayText)
        .Add("percentageFormat", &ProgressRewardItem::m_percentageFormat)
        .Add("displayImage", &ProgressRewardItem::m_displayImage)
        .Add("fillImageBar", &ProgressRewardItem::m_fillImageBar)
        .Add("uiAnimator", &ProgressRewardItem::m_uiAnimator);
}

void ProgressRewardItem::Config(int levelForOverride, Handle<PopUpProgressReward> popup) {
    m_progressRewardPopup = popup;
    GetUnlockData();
    // A meter still full here was offered earlier but neither taken nor declined. It is emptied
    // before the second pick, so if the same cosmetic comes back it fills from 0.
    if (m_currentProgress >= Meter::TARGET_PERCENT) {
        const auto act = Nuvora::BeginAct();
        Meter::UserSkippedReward(m_cosmeticData->clientID);
        CosmeticManager::Instance()->SkipItemWithClientID(m_cosmeticData->clientID);
        GetUnlockData();
    }
    if (m_displayImage)
        m_displayImage->SetPicture(m_cosmeticData->displayImage);
    m_fillImageDisplay->SetPicture(m_cosmeticData->displayImage);
    UpdateDisplay(m_currentProgress);
    StartRoutine(Fill(levelForOverride));
}

// Draws a percentage without storing it. At 30 the text shows 30, the bar is filled to 0.3 and the
// silhouette still covers 0.7.
void ProgressRewardItem::UpdateDisplay(float newPercentage) const {
    m_progressDisplayText->SetText(Format(m_percentageFormat, {Math::RoundToInt(newPercentage)}));
    const float share = newPercentage / Meter::TARGET_PERCENT;
    if (m_fillImageBar)
        m_fillImageBar->SetFill(share);
    m_fillImageDisplay->SetFill(1 - share);
}

void ProgressRewardItem::GetUnlockData() {
    // When a skip leaves nothing to follow it, the skipped one fills again.
    if (auto next = CosmeticManager::Instance()->GetNextUnlock(false))
        m_cosmeticData = std::move(next);
    // Reached only if no pick has succeeded yet, since an earlier pick is kept when there is no
    // next one.
    if (!m_cosmeticData)
        throw std::logic_error("no cosmetic is left to unlock");
    m_currentProgress = Meter::GetRewardProgressFromClientID(m_cosmeticData->clientID);
}

Routine ProgressRewardItem::Fill(int levelForOverride) {
    co_await Wait::Seconds(LERP_WAIT);
    Meter::SendItemFillStartedEvent();
    const auto fillTime =
        static_cast<float>(NuCore::Utils::TimeUtils::MillisecondsToSeconds(Meter::Settings()->fillLerpTime));
    // Capped at full, and the surplus is not carried over: 90 plus 25 gives 100.
    const float target =
        std::min(m_currentProgress + static_cast<float>(Meter::GetRewardIncreaseForLevel(levelForOverride)),
                 Meter::TARGET_PERCENT);
    // A fill time of 0 skips the loop, which also avoids dividing by it, and goes straight to the
    // target. There is at most one pulse a frame: after a frame of 0.25 seconds one fires, and the
    // next is due at 0.2, so it follows on the next frame.
    for (float elapsed = 0, nextHaptic = HAPTICS_EVERY_X_SECONDS; elapsed < fillTime;) {
        elapsed += Time::RealDelta();
        UpdateDisplay(Math::Lerp(m_currentProgress, target, elapsed / fillTime));
        if (elapsed > nextHaptic) {
            Nuvora::TriggerHaptics(HapticType::MEDIUM);
            nextHaptic += HAPTICS_EVERY_X_SECONDS;
        }
        co_await Wait::NextFrame();
    }
    // Changed only after the loop, which needs the starting value for each step. The last step may
    // not land exactly on the target, so it is drawn once more.
    m_currentProgress = target;
    UpdateDisplay(target);
    EndFill();
}

void ProgressRewardItem::EndFill() {
    constexpr int CELEBRATION_PULSES = 15;
    const std::string& clientID = m_cosmeticData->clientID;
    // Saved first, because the check for a full meter reads the saved value back.
    Meter::SetNewProgressForClientID(clientID, m_currentProgress);
    const bool full = Meter::HasProgressedEnoughToUnlock(clientID);
    Meter::SendItemFillEndedEvent(clientID, full);
    // Must precede ProgressFlowComplete, whose flow awards and announces this id.
    m_progressRewardPopup->SetUnlockID(clientID);
    if (!full) {
        m_progressRewardPopup->ProgressFlowComplete(false);
        if (m_uiAnimator)
            m_uiAnimator->PlayAnimation(STILL_LOCKED_ANIM);
        return;
    }
    Nuvora::TriggerHapticsBurst(CELEBRATION_PULSES, HAPTICS_EVERY_X_SECONDS, HapticType::MEDIUM, false);
    Nuvora::PlayOneShotSFX(Darivezu::Audio()->AudioSoundList().ProgressRewardTargetHit);
    const auto offer = [popUp = m_progressRewardPopup] { popUp->ProgressFlowComplete(true); };
    // The offer waits for the animation to end; with no animator, or when PlayAnimation returns
    // false, it is made at once so that the pop-up never stays without its buttons.
    if (!m_uiAnimator || !m_uiAnimator->PlayAnimation(UNLOCKED_ANIM, offer))
        offer();
}

} // namespace NuGameplay
