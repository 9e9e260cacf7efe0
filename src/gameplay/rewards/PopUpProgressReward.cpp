/*
 * Runs the pop-up around one meter fill, from opening to the single result given to its opener.
 * Config starts the item's fill; when that ends, the item sets the unlock id and calls
 * ProgressFlowComplete, which starts either the offer or a timed close. Both flows and both button
 * handlers finish through CloseAndTryCallback.
 */
#include "gameplay/rewards/PopUpProgressReward.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "analytics/named/Params.h"
#include "analytics/schemas/GameSchemas.h"
#include "core/facade/Nuvora.h"
#include "core/utils/TimeUtils.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "gameplay/rewards/ProgressRewardItem.h"
#include "platform/ui/Image.h"
#include "settings/blocks/GameplaySettings.h"

namespace NuGameplay {

namespace {

using namespace NuAnalytics;
using Result = ProgressRewardManager::Result;

constexpr const char* CONTEXT = "progress_reward";

float Seconds(int64_t milliseconds) {
    return static_cast<float>(NuCore::Utils::TimeUtils::MillisecondsToSeconds(milliseconds));
}

// Does nothing for a cosmetic already unlocked, so a repeated reward is not reported twice. An
// empty id unlocks nothing, yet the item event below is still sent.
void AwardCosmetic(const std::string& clientID, bool rewardAd) {
    if (CosmeticManager::Instance()->HasUnlockedCosmetic(clientID))
        return;
    if (!clientID.empty()) {
        CosmeticManager::Instance()->UnlockItemWithClientID(clientID, true);
        Darivezu::Analytics()->SendEvent(Events::PROGRESS_REWARD,
                                         {{Params::COSMETIC_ID, clientID}, {Params::REWARD_USED, rewardAd}});
    }
    Darivezu::Analytics()->AddEvent(GameItemSchema(clientID, 1, CONTEXT));
}

} // namespace

void PopUpProgressReward::Describe(Fields<PopUpProgressReward>& fields) {
    fields.Base<PopUpBase>()
        .Add("progressRewardItem", &PopUpProgressReward::m_progressRewardItem)
        .Add("rewardedVideoButton", &PopUpProgressReward::m_rewardedVideoButton)
        .Add("noThanksButton", &PopUpProgressReward::m_noThanksButton)
        .Add("iconImage", &PopUpProgressReward::m_iconImage)
        .Action("OnRewardVideoClicked", &PopUpProgressReward::OnRewardVideoClicked)
        .Action("OnNoThanksPressed", &PopUpProgressReward::OnNoThanksPressed);
}

void PopUpProgressReward::Config(int levelForOverride, ProgressRewardManager::Callback callback) {
    m_levelCompleteCallback = std::move(callback);
    // Has to come before Cosmetic() is read below, as this call picks the cosmetic. The fill waits
    // before it starts, so it cannot report back before the buttons are hidden.
    m_progressRewardItem->Config(levelForOverride, this);
    s_showing = this;
    m_noThanksButton->SetActive(false);
    m_rewardedVideoButton->SetActive(false);
    if (m_iconImage)
        m_iconImage->SetPicture(m_progressRewardItem->Cosmetic().displayImage);
}

void PopUpProgressReward::ProgressFlowComplete(bool hasUnlocked) {
    StartRoutine(hasUnlocked ? UnlockedFlow() : StillLockedFlow());
}

void PopUpProgressReward::OnRewardVideoClicked() {
    if (IsClosing())
        return;
    // The cosmetic is the player's even if this pop-up is gone by the time the video ends.
    const auto reward = [clientID = m_unlockClientID, self = Handle<PopUpProgressReward>(this)] {
        // Done before the callback, so the unlock has been requested by the time the opener hears
        // AdRewardShown.
        AwardCosmetic(clientID, true);
        if (self)
            self->CloseAndTryCallback(Result::AdRewardShown);
    };
    // No failure callback is passed: without a reward the pop-up stays open and its buttons can be
    // pressed again.
    Nuvora::ShowRewardAd(ProgressRewardManager::Settings()->adLocation, reward, {});
}

void PopUpProgressReward::OnNoThanksPressed() {
    if (IsClosing())
        return;
    // A count of 0 marks a cosmetic passed up; AwardCosmetic sends 1 for one taken.
    Darivezu::Analytics()->AddEvent(GameItemSchema(m_unlockClientID, 0, CONTEXT));
    const auto act = Nuvora::BeginAct(); // the emptied meter with the skip
    // Emptied so that this cosmetic starts from 0 if it is ever picked again.
    ProgressRewardManager::UserSkippedReward(m_unlockClientID);
    CosmeticManager::Instance()->SkipItemWithClientID(m_unlockClientID);
    CloseAndTryCallback(Result::RewardRejected);
}

Routine PopUpProgressReward::UnlockedFlow() {
    const auto settings = ProgressRewardManager::Settings();
    m_rewardedVideoButton->SetActive(settings->useRewardAd);
    Nuvora::IncreaseRewardAdOfferedCount();
    // Announced before the branch, so listeners hear of the offer even when the cosmetic is then
    // given without a video.
    ProgressRewardManager::SendItemAtTargetPercent(m_unlockClientID);
    if (settings->useRewardAd) {
        co_await Wait::Seconds(Seconds(settings->timeBeforeNoThanksShown));
    } else {
        AwardCosmetic(m_unlockClientID, false);
        CloseAndTryCallback(Result::AdRewardShown);
    }
    m_noThanksButton->SetActive(true);
}

Routine PopUpProgressReward::StillLockedFlow() {
    const int64_t pause = ProgressRewardManager::Settings()->stillLockedContinueTime;
    // A setting of 0 counts as not given and falls back to 2 seconds; 3000 waits 3 seconds.
    co_await Wait::Seconds(pause == 0 ? CONTINUE_DELAY : Seconds(pause));
    CloseAndTryCallback(Result::RewardInProgress);
}

void PopUpProgressReward::CloseAndTryCallback(Result result) {
    // The member is emptied before the call, so a second close, even one made from inside the
    // callback, finds nothing to report. Without a callback the pop-up simply closes.
    if (const auto callback = std::exchange(m_levelCompleteCallback, {}))
        Protect([&] { callback(result); });
    Close();
}

} // namespace NuGameplay
