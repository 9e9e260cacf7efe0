/*
 * Runs the chest screen from layout to payout. Config fills the grids; a pressed chest then calls
 * GetNextUnlockValue, records its prize and calls OpenBox, which spends a key. The last key starts
 * OutOfKeys, which waits for the opening animations and then offers a video or closes the screen.
 * Prizes are only gathered in members until OnClosePrizePopUpPressed writes them to the save and
 * the bank, so the saved counters that choose the prizes stay the same throughout a visit.
 */
#include "gameplay/prizes/PopUpPrizeBox.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "analytics/named/Params.h"
#include "core/facade/Nuvora.h"
#include "core/ui/UIAnimator.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/TimeUtils.h"
#include "gameplay/GameplaySaveKeys.h"
#include "gameplay/bank/SimpleBank.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "gameplay/math/LoopedIndex.h"
#include "gameplay/prizes/PrizeBoxCell.h"
#include "gameplay/prizes/PrizeManager.h"
#include "platform/math/Math.h"
#include "platform/ui/Image.h"
#include "settings/blocks/GameplaySettings.h"

namespace NuGameplay {

using namespace GameplaySaveKeys;

void PopUpPrizeBox::Describe(Fields<PopUpPrizeBox>& fields) {
    fields.Base<PopUpBase>()
        .Add("cell", &PopUpPrizeBox::m_cell)
        .Add("key", &PopUpPrizeBox::m_key)
        .Add("cellGrid", &PopUpPrizeBox::m_cellGrid)
        .Add("keyGrid", &PopUpPrizeBox::m_keyGrid)
        .Add("moreKeys", &PopUpPrizeBox::m_moreKeys)
        .Add("moreKeysAnim", &PopUpPrizeBox::m_moreKeysAnim)
        .Add("closeButton", &PopUpPrizeBox::m_closeButton)
        .Add("bestUnlock", &PopUpPrizeBox::m_bestUnlock)
        .Add("bestFallback", &PopUpPrizeBox::m_bestFallback)
        .Action("OnMoreKeysPressed", &PopUpPrizeBox::OnMoreKeysPressed)
        .Action("OnClosePrizePopUpPressed", &PopUpPrizeBox::OnClosePrizePopUpPressed);
}

int PopUpPrizeBox::GetCosmeticUnlockIndex() {
    const auto settings = PrizeManager::Settings();
    const std::vector<int>& order = settings->cosmeticUnlockOrder;
    // Chests are counted from 0, so -1 matches none of them. The visit count goes up only on
    // closing, which keeps the answer fixed while the screen is open.
    return order.empty() ? -1
                         : order[LoopedIndex(Nuvora::GetInt(VISITS_TO_PRIZE_BOX_SCREEN), order.size(),
                                             settings->repeatLastCosmeticUnlockOrder)];
}

std::shared_ptr<CosmeticData> PopUpPrizeBox::GetBestUnlock() {
    return CosmeticManager::Instance()->GetNextUnlock(true);
}

float PopUpPrizeBox::GetNoThanksDelayTime() {
    // NOLINTNEXTLINE(bugprone-integer-division): the delay is in whole seconds, the rest dropped
    return static_cast<float>(PrizeManager::Settings()->timeBeforeNoThanksAppears / NuCore::Utils::TimeUtils::SECOND);
}

void PopUpPrizeBox::Config(std::vector<int> unlocks) {
    m_moreKeys->SetActive(false);
    m_closeButton->SetActive(false);
    m_unlocks = std::move(unlocks);
    const auto best = GetBestUnlock();
    m_bestUnlock->SetPicture(best ? best->displayImage : m_bestFallback);
    for (int cell = 0; cell < NUMBER_OF_CELLS; ++cell)
        m_cells.emplace_back(m_cell.Instantiate(m_cellGrid)->GetComponent<PrizeBoxCell>())->Config(this);
    for (int key = 0; key < NUMBER_OF_KEYS; ++key)
        m_keys.push_back(m_key.Instantiate(m_keyGrid)->GetComponent<PrizeBoxKeyCell>());
    s_showing = this;
    // Wiggle indexes m_cells up to NUMBER_OF_CELLS without a check, relying on the loop above to
    // have filled it.
    StartRoutine(Wiggle());
}

// The cosmetic comes at its configured place, or at once when too many visits have passed without
// one. With forceCosmeticAfterX at 3 and three such visits saved, the first chest of the next
// visit gives it. The chest number advances either way, so the coins listed for that place are
// passed over.
int PopUpPrizeBox::GetNextUnlockValue() {
    const int chest = m_unlockIndex++;
    const bool overdue =
        Nuvora::GetInt(VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC) >= PrizeManager::Settings()->forceCosmeticAfterX;
    const bool available = GetBestUnlock() && !CosmeticManager::Instance()->HasUnlockedAllItemsInCosmeticOrder() &&
                           !m_forceCosmeticApplied;
    // A table entry below 0 is raised to 0; otherwise -1 would be taken for COSMETIC.
    if (!available || (!overdue && chest != GetCosmeticUnlockIndex()))
        return std::max(m_unlocks.at(chest), 0);
    // Only a forced cosmetic needs the flag, since overdue stays true for the chests that follow.
    // The configured place matches a single chest anyway.
    m_forceCosmeticApplied = overdue;
    return COSMETIC;
}

void PopUpPrizeBox::AddToPrizeMoney(int amount) {
    // Added in 64 bits, because a sum such as 2147483640 + 10 would overflow an int before
    // Saturate could limit it.
    m_prizeMoney = Math::Saturate(int64_t{m_prizeMoney} + amount);
}

// Needs a key in hand, which CanOpenMore checks for the chest. Keys go from the last to the first,
// and an index of -1 means that none is left. Each call must be matched by one OpenAnimFinished,
// or OutOfKeys waits for ever.
void PopUpPrizeBox::OpenBox() {
    ++m_cellsWaitingToOpenFinish;
    m_keys.at(m_keyIndex--)->UseKey();
    if (m_keyIndex >= 0)
        return;
    m_closeDelay.Stop();
    m_closeButton->SetActive(false);
    m_closeDelay = StartRoutine(OutOfKeys());
}

void PopUpPrizeBox::OnMoreKeysPressed() {
    if (IsClosing())
        return;
    // Shown first, so that a video that fails, or never answers, leaves a way out.
    m_closeButton->SetActive(true);
    Nuvora::ShowRewardAd(PrizeManager::Settings()->adLocation, Guard(this, [this] { RefillKeys(); }), {});
}

void PopUpPrizeBox::OnClosePrizePopUpPressed() {
    using namespace NuAnalytics;
    // Both the button and OutOfKeys lead here; a call made once closing has begun must not pay the
    // prize again.
    if (IsClosing())
        return;
    const auto act = Nuvora::BeginAct(); // the prize, with the keys spent on it
    // Moves the prize table on by the chests opened, not the nine shown: after six, the next visit
    // starts six places further.
    Nuvora::IncrementAndSetInt(PRIZE_BOX_CURRENT_INDEX, "", m_unlockIndex);
    SimpleBank::Instance()->AddMoney(m_prizeMoney, "prize_box");
    Nuvora::IncrementAndSetInt(VISITS_TO_PRIZE_BOX_SCREEN);
    Nuvora::SetInt(PRIZE_BOX_KEYS, 0);
    if (m_clientIDOfUnlock.empty()) {
        Nuvora::IncrementAndSetInt(VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC);
    } else {
        Nuvora::SetInt(VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0);
        CosmeticManager::Instance()->UnlockItemWithClientID(m_clientIDOfUnlock, true);
    }
    Darivezu::Analytics()->SendEvent(Events::PRIZE_SCREEN, {{Params::ATTEMPTS, m_numberOfRewardVideosWatched + 1},
                                                            {Params::CURRENCY_EARNED, m_prizeMoney},
                                                            {Params::COSMETIC_ID, m_clientIDOfUnlock}});
    Close();
}

void PopUpPrizeBox::OnDestroy() {
    // Cleared before the base call and the event, so that code they run finds IsShowing false and
    // can ask for a new screen.
    s_showing = nullptr;
    PopUpBase::OnDestroy();
    SendPopUpClosed(!m_clientIDOfUnlock.empty(), m_prizeMoney);
}

Routine PopUpPrizeBox::Wiggle() {
    Random decoration(static_cast<uint64_t>(NuCore::Utils::TimeUtils::GetEpochTimeMills()));
    for (;;) {
        co_await Wait::Seconds(TIME_BETWEEN_WIGGLES);
        // The pick may fall on an open chest, which ignores it, so shakes grow rarer as chests
        // open.
        m_cells[decoration.Range(0, NUMBER_OF_CELLS)]->Wiggle();
    }
}

Routine PopUpPrizeBox::OutOfKeys() {
    while (!IsScreenResolved())
        co_await Wait::NextFrame();
    // The first three keys and two refills of three make nine, one for each chest, so nothing is
    // left to offer.
    if (m_numberOfRewardVideosWatched >= MAX_REWARD_VIDEOS) {
        co_await Wait::Seconds(CLOSE_DELAY);
        OnClosePrizePopUpPressed();
        co_return;
    }
    m_moreKeys->SetActive(true);
    Nuvora::IncreaseRewardAdOfferedCount();
    m_moreKeysAnim->PlayAnimation(ANIM_DOUBLEBUTTON_INTRO);
    co_await Wait::Seconds(GetNoThanksDelayTime());
    m_closeButton->SetActive(true);
}

void PopUpPrizeBox::RefillKeys() {
    // A second reward, as after a double press, arrives with keys in hand and is neither counted
    // nor used.
    if (IsClosing() || m_keyIndex >= 0)
        return;
    ++m_numberOfRewardVideosWatched;
    // Stopped before the button is hidden, or the pending OutOfKeys would show it again after the
    // refill.
    m_closeDelay.Stop();
    m_moreKeys->SetActive(false);
    m_closeButton->SetActive(false);
    m_keyIndex = NUMBER_OF_KEYS - 1;
    for (const Handle<PrizeBoxKeyCell>& key : m_keys)
        key->ShowKey();
}

} // namespace NuGameplay
