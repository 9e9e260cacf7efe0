/*
 * Runs an upgrade's button from its start through purchase to the next offer. OnStart counts
 * whether the upgrade is in reach, and those counts decide later on the hint and the video offer.
 * A press goes to CoinPurchase or VideoPurchase according to m_costType, which OfferVideo sets and
 * a finished video sets back. UpdateUI then derives the texts, hint and animation afresh from the
 * manager and the bank, so it has to follow a change of state.
 */
#include "gameplay/upgrades/UpgradeButton.h"

#include "core/audio/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Nuvora.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/UIAnimator.h"
#include "gameplay/GameplaySaveKeys.h"
#include "gameplay/bank/SimpleBank.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/upgrades/UpgradeManager.h"
#include "platform/content/Fields.h"
#include "platform/math/Random.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"

namespace NuGameplay {

using namespace GameplaySaveKeys;

namespace {

UpgradeManager& Upgrades() {
    return *UpgradeManager::Instance();
}

} // namespace

void UpgradeButton::Describe(Fields<UpgradeButton>& fields) {
    fields.Add("type", &UpgradeButton::m_type)
        .Add("levelString", &UpgradeButton::m_levelString)
        .Add("costValueFormat", &UpgradeButton::m_costValueFormat)
        .Add("cost", &UpgradeButton::m_cost)
        .Add("button", &UpgradeButton::m_button)
        .Add("level", &UpgradeButton::m_level)
        .Add("name", &UpgradeButton::m_name)
        .Add("value", &UpgradeButton::m_value)
        .Add("FTUEUpgradeArrow", &UpgradeButton::m_FTUEUpgradeArrow)
        .Add("uiBlocker", &UpgradeButton::m_uiBlocker)
        .Add("uiAnimator", &UpgradeButton::m_uiAnimator)
        .Add("onPressVFX", &UpgradeButton::m_onPressVFX)
        .Action("OnPressed", &UpgradeButton::OnPressed)
        .Action("PlayPressAnim", &UpgradeButton::PlayPressAnim);
}

void UpgradeButton::OnCreate() {
    SimpleBank::MoneyValueChanged.Add(this, [this](int64_t) { UpdateUI(); });
    GameplayEvents::GameStarted.Add(this, &UpgradeButton::HandleGameStarted);
}

void UpgradeButton::OnStart() {
    if (m_name)
        m_name->SetText(Upgrades().GetName(m_type));
    if (const int order = Upgrades().GetOrder(m_type); order >= 0)
        Object().SetSiblingIndex(order);
    // The pattern is overwritten by its translation, so this must run only once and before the
    // first UpdateUI.
    if (Upgrades().Localised())
        m_levelString = Nuvora::GetLocalisedText(m_levelString);
    // Each start with the upgrade in reach counts towards the hint's threshold; a coin purchase
    // sets the count back to 0.
    if (IsAffordable())
        Nuvora::IncrementAndSetInt(UPGRADE_AFFORD_COST, m_type);
    if (!Upgrades().GetCostAdLocation(m_type).empty())
        TrySetUpVideoReward();
    m_started = true;
    UpdateUI();
}

void UpgradeButton::HandleGameStarted() const {
    // An offer that does not persist has its misses wiped when a game starts, so they have to
    // build up anew. The offer on this button itself stays.
    if (m_costType == CostType::VIDEO && !Upgrades().GetAdPersists(m_type))
        Nuvora::SetInt(UPGRADE_UNAFFORD_COST, 0, m_type);
}

bool UpgradeButton::IsAtLevelCap() const {
    return Upgrades().IsAtLevelCap(m_type);
}

bool UpgradeButton::IsAffordable() const {
    return SimpleBank::Instance()->CanAfford(Upgrades().GetCost(m_type));
}

void UpgradeButton::OnPressed() {
    // At the cap a video would earn nothing, so the press goes to CoinPurchase, which then just
    // disables the button.
    if (m_costType == CostType::VIDEO && !IsAtLevelCap())
        VideoPurchase();
    else
        CoinPurchase();
}

void UpgradeButton::CoinPurchase() {
    const auto act = Nuvora::BeginAct(); // the level with its price
    // The cap is tested first so that no money is taken there, and the price is read before
    // Upgrade changes the level.
    if (IsAtLevelCap() || !SimpleBank::Instance()->Purchase(Upgrades().GetCost(m_type)))
        return m_button->SetInteractable(false);
    Nuvora::PlayOneShotSFX(Darivezu::Audio()->AudioSoundList().UpgradeButton);
    Nuvora::SetInt(UPGRADE_AFFORD_COST, 0, m_type);
    SpawnPressVFX();
    Upgrades().Upgrade(m_type, false);
    Nuvora::SetInt(UPGRADE_UNAFFORD_COST, 0, m_type);
    Nuvora::SetBool(UPGRADE_PURCHASED, true, m_type);
    if (!IsAtLevelCap() && !IsAffordable() && RandomVideoRewardChance() &&
        !Upgrades().GetCostAdLocation(m_type).empty())
        OfferVideo();
    UpdateUI();
}

void UpgradeButton::VideoPurchase() {
    // The level is the player's even if this button is gone by the time the video ends.
    const auto reward = [type = m_type, self = Handle<UpgradeButton>(this)] {
        const auto act = Nuvora::BeginAct();
        Nuvora::SetInt(UPGRADE_UNAFFORD_COST, 0, type);
        // Tested again because the cap may have been reached while the video ran.
        if (!Upgrades().IsAtLevelCap(type))
            Upgrades().Upgrade(type, true);
        if (!self)
            return;
        self->m_costType = CostType::MONEY;
        self->UpdateUI();
        self->SpawnPressVFX();
    };
    Nuvora::ShowRewardAd(Upgrades().GetCostAdLocation(m_type), reward, Guard(this, [this] { UpdateUI(); }));
}

void UpgradeButton::TrySetUpVideoReward() {
    if (IsAtLevelCap() || Darivezu::Core()->GetUseStats()->GetNumberOfPlaysThisBoot() <
                              Upgrades().GetGamesPlayedThisBootForVideoReward(m_type))
        return;
    if (IsAffordable())
        return Nuvora::SetInt(UPGRADE_UNAFFORD_COST, 0, m_type);
    // Misses are counted per upgrade, and only below the cap and after enough plays. A target of 0
    // brings the offer at the first counted miss; a negative one rules it out here.
    const int misses = Nuvora::IncrementAndSetInt(UPGRADE_UNAFFORD_COST, m_type);
    const int target = Upgrades().GetCantAffordVideoRewardTarget(m_type);
    if (target >= 0 && misses >= target)
        OfferVideo();
}

bool UpgradeButton::RandomVideoRewardChance() const {
    // The roll starts at 0 and must stay below the chance, so a chance of 0 never wins.
    return Upgrades().GetFreeUpgradeAfterUpgrading(m_type) &&
           Random::Shared().Range(0, UpgradeManager::MAX_CHANCE_FREE_UPGRADE) <
               Upgrades().GetFreeUpgradeAfterUpgradingChance(m_type);
}

void UpgradeButton::OfferVideo() {
    m_costType = CostType::VIDEO;
    Nuvora::IncreaseRewardAdOfferedCount();
}

void UpgradeButton::UpdateUI() {
    // OnEnable and balance changes can come before OnStart, when the level's pattern may still be
    // an untranslated key.
    if (!m_started)
        return;
    const int level = Upgrades().GetLevel(m_type);
    m_cost->SetText(
        Upgrades().GetCostFormatted(m_type, level, m_costValueFormat.empty() ? "#,##0" : m_costValueFormat));
    if (m_value)
        m_value->SetText(Upgrades().GetValueFormatted(m_type, level));
    // Levels count from 0 but are shown from 1, so level 0 reads "Level 1" with the default
    // pattern.
    if (m_level)
        m_level->SetText(Format(m_levelString, {level + 1}));
    // Comes before the return at the cap, so that reaching the cap switches the hint off.
    if (m_FTUEUpgradeArrow)
        UpdateHint();

    if (IsAtLevelCap())
        return SetMaxLevelVisual();
    const bool video = m_costType == CostType::VIDEO;
    m_button->SetInteractable(video || IsAffordable());
    Play(video ? ANIM_VIDEOREWARD : (IsAffordable() ? ANIM_DEFAULT : ANIM_DISABLED));
}

void UpgradeButton::UpdateHint() const {
    // Below the threshold, or with -1, the hint shows only until the first coin purchase. From the
    // threshold on it shows even to a buyer: with 3, the third start in reach since the last coin
    // purchase turns it on. If a video is on offer by then, the hint keeps its state.
    const int threshold = Upgrades().GetAttemptsWhilstAvailableBeforeUpgradeHint(m_type);
    if (IsAtLevelCap() || !IsAffordable())
        EnableUpgradeHint(false);
    else if (threshold == -1 || Nuvora::GetInt(UPGRADE_AFFORD_COST, 0, m_type) < threshold)
        EnableUpgradeHint(!Nuvora::GetBool(UPGRADE_PURCHASED, false, m_type));
    else if (m_costType == CostType::MONEY)
        EnableUpgradeHint(true);
}

void UpgradeButton::EnableUpgradeHint(bool enable) const {
    // Has to precede AreAllHintsActive, which would otherwise judge by this button's old state.
    // The arrow is not tested here because UpdateUI calls UpdateHint only when there is one.
    Upgrades().SetUpgradeHintActive(m_type, enable);
    m_FTUEUpgradeArrow->SetActive(enable);
    if (m_uiBlocker && Upgrades().GetForceUpdateOnHint(m_type))
        m_uiBlocker->SetActive(Upgrades().AreAllHintsActive());
}

void UpgradeButton::SetMaxLevelVisual() const {
    const std::string max = Nuvora::GetLocalisedText("UpgradeButtons.Max");
    if (m_level)
        m_level->SetText(max);
    m_cost->SetText(max);
    m_button->SetInteractable(false);
    Play(ANIM_MAX);
}

void UpgradeButton::PlayPressAnim() {
    if (m_uiAnimator)
        m_uiAnimator->PlayAnimation(ANIM_PRESS, Guard(this, [this] { UpdateUI(); }));
}

void UpgradeButton::Play(const char* state) const {
    if (m_uiAnimator)
        m_uiAnimator->PlayAnimation(state);
}

void UpgradeButton::SpawnPressVFX() const {
    if (!m_onPressVFX)
        return;
    const Handle<SceneObject> effect = m_onPressVFX.Instantiate(Object());
    effect->SetActive(true);
    effect->DestroyAfter(VFX_PRESS_SPAWN_TIME);
}

} // namespace NuGameplay
