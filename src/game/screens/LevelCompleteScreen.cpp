/*
 * Carries the player from the end of a race to the next level or a retry. The payout is worked out
 * on creation; OnStart then plays the result at once, or holds it behind the new world's card, and
 * both ways end in OfferEarnings. A press or a pause credits the base payout, while an answered
 * interstitial, a watched video or a repeated collect leads through TryUnlock to ResetGame. The
 * flags m_moneyGiven, m_pressed and m_continuePressed each flip once, which keeps the base credit,
 * the first press and the departure from happening twice.
 */
#include "game/screens/LevelCompleteScreen.h"

#include "ads/AdsAccess.h"
#include "core/facade/Nuvora.h"
#include "core/ui/UIAnimator.h"
#include "game/flow/GameManager.h"
#include "game/flow/RaceTuning.h"
#include "game/glue/AdLocations.h"
#include "game/glue/GameSaveKeys.h"
#include "game/glue/UpgradeDecayData.h"
#include "game/hud/WorldProgressBar.h"
#include "game/levels/LevelManager.h"
#include "game/rival/DynamicDifficultyHandler.h"
#include "game/screens/GameScreenManager.h"
#include "game/worlds/WorldManager.h"
#include "gameplay/bank/SimpleBank.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/progress/GameProgressManager.h"
#include "gameplay/rewards/ProgressRewardManager.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/blocks/GameplaySettings.h"

using NuGameplay::GameProgressManager;
using NuGameplay::SimpleBank;

namespace {

using RewardChoice = ProjectAnalyticsHandler::RewardChoice;

constexpr const char* PAYOUT_CONTEXT = "level_complete";

bool PlayerHasWon() {
    return GameManager::Instance()->PlayerHasWon();
}

int Payout() {
    const auto economy = RaceTuning()->economySettings;
    // The product is taken in 64 bits so that it cannot wrap before Saturate narrows it. With base
    // earnings of 100, an increase of 20 and current level 3 this gives 160; a loss multiplier of
    // 0.5 makes that 80, and a minigame multiplier of 2 makes it 160 again.
    int base = Math::Saturate(economy->baseEarnings +
                              std::int64_t{economy->earningsIncrease} * GameProgressManager::CurrentLevel());
    if (!PlayerHasWon())
        base = Math::RoundToInt(economy->loseMultiplier * static_cast<float>(base));
    return Math::ToInt(Nuvora::GetFloat(GameSaveKeys::MINIGAME_MULTIPLIER, 1) * static_cast<float>(base));
}

RewardChoice ChoiceOf(VideoEarningsButtons::ButtonTypePressed buttonType) {
    using Pressed = VideoEarningsButtons::ButtonTypePressed;
    if (buttonType == Pressed::COLLECT)
        return RewardChoice::COLLECT;
    // Whatever is neither COLLECT nor DOUBLE counts as TRIPLE, so a new button type needs its own
    // case here.
    return buttonType == Pressed::DOUBLE ? RewardChoice::DOUBLE : RewardChoice::TRIPLE;
}

} // namespace

void LevelCompleteScreen::Describe(Fields<LevelCompleteScreen>& fields) {
    fields.Base<Screen>()
        .Add("uiAnimator", &LevelCompleteScreen::m_uiAnimator)
        .Add("startBurstParticles", &LevelCompleteScreen::m_startBurstParticles)
        .Add("moneyEarnedText", &LevelCompleteScreen::m_moneyEarnedText)
        .Add("videoButton", &LevelCompleteScreen::m_videoButton)
        .Add("worldUnlockObject", &LevelCompleteScreen::m_worldUnlockObject)
        .Add("worldUnlockAnimator", &LevelCompleteScreen::m_worldUnlockAnimator)
        .Add("worldUnlockIcon", &LevelCompleteScreen::m_worldUnlockIcon)
        .Add("worldProgressBar", &LevelCompleteScreen::m_worldProgressBar)
        .Action("AnimEventStarBurstParticles", &LevelCompleteScreen::AnimEventStarBurstParticles);
}

void LevelCompleteScreen::OnCreate() {
    // Must come before ResetGame puts the minigame multiplier back to 1. The text, the base credit
    // and the video bonus all use this one figure.
    m_moneyEarned = Payout();
}

void LevelCompleteScreen::OnStart() {
    // The win is tested first because CheckNewWorldUnlocked steps back one level, which is right
    // just after a win has advanced it.
    if (PlayerHasWon() && CheckNewWorldUnlocked()) {
        Animator& animator = *m_uiAnimator->GetAnimator();
        m_initialAnimatorSpeed = animator.Speed();
        // Speed 0 holds the entrance still behind the world card; the old speed is kept for
        // OnWorldUnlockedFinished to put back.
        animator.SetSpeed(0);
        animator.Play(ANIM_LEVEL_COMPLETE_IN);
        StartRoutine(StartUnlockFlow());
        return;
    }
    m_uiAnimator->PlayAnimation(PlayerHasWon() ? ANIM_LEVEL_COMPLETE_IN : ANIM_LEVEL_FAIL_IN);
    OfferEarnings();
}

void LevelCompleteScreen::OnPause(bool paused) {
    if (paused)
        GiveBaseMoney();
}

bool LevelCompleteScreen::CheckNewWorldUnlocked() {
    const WorldManager& worlds = *WorldManager::Instance();
    const int wonLevel = GameProgressManager::CurrentLevel() - 1;
    // The world data is tested for null because StartUnlockFlow reads its picture unchecked. The
    // won level must also be the last stage of its world: with 5 stages, stage number 4 passes and
    // 3 does not.
    return worlds.GetWorldDataForCurrentLevel() &&
           worlds.GetStageNumberForLevelIndex(wonLevel) >= worlds.GetNumStagesForLevelByIndex(wonLevel) - 1;
}

Routine LevelCompleteScreen::StartUnlockFlow() {
    // Hidden until the card has gone, since the buttons get their amount and callbacks in
    // OfferEarnings, which has not run yet.
    m_videoButton->Object().SetActive(false);
    m_worldUnlockObject->SetActive(true);
    m_worldUnlockIcon->SetPicture(WorldManager::Instance()->GetWorldDataForCurrentLevel()->wordSprite);
    m_worldUnlockAnimator->PlayAnimation(ANIM_UNLOCK_WORLD_IN);
    co_await Wait::Seconds(WORLD_UNLOCK_HOLD_TIME);
    m_worldUnlockAnimator->PlayAnimation(ANIM_UNLOCK_WORLD_OUT, Guard(this, [this] { OnWorldUnlockedFinished(); }));
}

void LevelCompleteScreen::OnWorldUnlockedFinished() {
    m_worldProgressBar->WorldUnlocked();
    m_worldUnlockObject->SetActive(false);
    Animator& animator = *m_uiAnimator->GetAnimator();
    // Restored before the entrance is played, or the clip would stay frozen at speed 0.
    animator.SetSpeed(m_initialAnimatorSpeed);
    animator.Play(ANIM_LEVEL_COMPLETE_IN);
    m_videoButton->Object().SetActive(true);
    OfferEarnings();
}

void LevelCompleteScreen::OfferEarnings() {
    // The dollar sign is literal text before the placeholder, so 250 shows as "$250".
    m_moneyEarnedText->SetText(fmt::format("${0}", m_moneyEarned));
    m_videoButton->Config(m_moneyEarned, Nuvora::GetGameSettings()->levelCompleteVideoRewardButton,
                          Guard(this, [this](ButtonTypePressed type) { OnButtonSelection(type); }),
                          Guard(this, [this](ButtonTypePressed type, int mult) { OnVideoSuccess(type, mult); }));
}

void LevelCompleteScreen::OnButtonSelection(ButtonTypePressed buttonType) {
    const auto act = Nuvora::BeginAct();
    // Recorded first: with no interstitial to show, the screen leaves inside the request.
    m_rewardChoice = ChoiceOf(buttonType);
    GiveBaseMoney();
    // The first press of whatever kind goes to ShowInit. Later presses can do no more than leave,
    // and just for COLLECT with no ad on show.
    if (!std::exchange(m_pressed, true)) {
        ShowInit(buttonType);
    } else if (buttonType == ButtonTypePressed::COLLECT && !Darivezu::Ads()->IsAdShowing()) {
        // Whatever became of the first press (a failed video, or an ad that never answered), collecting leaves.
        TryUnlock();
    }
}

void LevelCompleteScreen::GiveBaseMoney() {
    if (!std::exchange(m_moneyGiven, true))
        SimpleBank::Instance()->AddMoney(m_moneyEarned, PAYOUT_CONTEXT);
}

void LevelCompleteScreen::ShowInit(ButtonTypePressed buttonType) {
    // Double and triple wait for their video, whose success arrives in OnVideoSuccess, so they ask
    // for no interstitial.
    if (buttonType != ButtonTypePressed::COLLECT)
        return;
    const char* location = PlayerHasWon() ? AdLocations::Int::GAME_OVER_WIN : AdLocations::Int::GAME_OVER_FAIL;
    Nuvora::ShowInterstitialAd(location, Guard(this, [this] { TryUnlock(); }));
}

void LevelCompleteScreen::OnVideoSuccess(ButtonTypePressed buttonType, int mult) {
    if (buttonType == ButtonTypePressed::COLLECT)
        return;
    const auto act = Nuvora::BeginAct();
    // The press has already credited the base, so just the rest is added: with 200 earned and a
    // multiplier of 3, this adds 400 for a total of 600.
    SimpleBank::Instance()->AddMoney(std::int64_t{mult - 1} * m_moneyEarned,
                                     Nuvora::GetGameSettings()->levelCompleteVideoRewardButton->earningsType);
    TryUnlock();
}

void LevelCompleteScreen::TryUnlock() {
    // ResetGame sets this flag, so calls arriving after the departure has begun end here.
    if (m_continuePressed)
        return;
    // A win first offers the reward for the level just won, hence the minus one, and goes on
    // whatever the result is. A loss has no reward step.
    if (PlayerHasWon())
        ProgressRewardManager::Instance()->TryDoUnlockFlow(
            GameProgressManager::CurrentLevel() - 1,
            Guard(this, [this](ProgressRewardManager::Result) { ResetGame(); }));
    else
        ResetGame();
    m_videoButton->Object().SetActive(false);
}

void LevelCompleteScreen::ResetGame() {
    if (std::exchange(m_continuePressed, true))
        return;
    // The win's decay and difficulty step are saved with the level that it moves on to, or not at all.
    const auto act = Nuvora::BeginAct();
    ProjectAnalyticsHandler::CloseStageOverEvent(m_rewardChoice);
    // Kept in a local because the difficulty step below needs the result after the game manager
    // has been reset or restarted.
    const bool won = PlayerHasWon();
    if (won) {
        UpgradeDecayData::DecayUpgrades();
        Progress();
    } else {
        GameManager::Instance()->RestartLevelFromStart();
    }
    DynamicDifficultyHandler::Instance()->AdjustDynamicDifficulty(won);
    // Back to the neutral value, so that this race's multiplier does not scale the next payout.
    Nuvora::SetFloat(GameSaveKeys::MINIGAME_MULTIPLIER, 1);
    Nuvora::SetInt(GameSaveKeys::NUMBER_DEATHS, 0);
}

void LevelCompleteScreen::Progress() {
    GameplayEvents::SendLevelCompleteEvent();
    // This replaces the screen that is still running the call. Progress is static, and ResetGame
    // uses no member after it, so neither relies on the screen outliving this line.
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
    GameManager::Instance()->ResetTempData();
    LevelManager::Instance()->LoadNextLevel();
    Nuvora::RecordNewPlay();
}
