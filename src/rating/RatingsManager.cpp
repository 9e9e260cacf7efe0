/*
 * Shows the rating pop-up once the saved flag, the settings and the play statistics allow it, then
 * sets the flag so that later calls return early.
 */
#include "rating/RatingsManager.h"

#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "core/stats/UseStatsManager.h"
#include "rating/RatePopUp.h"
#include "settings/GameSettingsAccess.h"
#include "settings/blocks/ServiceSettings.h"

namespace NuRating::Rating {

void RatingsManager::TryShowRatingsPopUp() {
    constexpr const char* SHOWN_KEY = NuCore::SaveData::BucketRating::RATING_SHOWN;
    const auto settings = Darivezu::GameSettings()->GetGameSettings()->ratingsSettings;
    const NuCore::Stats::UseStatsManager& stats = *Darivezu::Core()->GetUseStats();
    // With showAfterXGames at 5, four plays return here and the fifth goes on.
    if (Darivezu::Core()->GetBool(SHOWN_KEY) || !settings->androidEnabled || stats.GetHasBeenUpdated() ||
        stats.GetTotalNumberOfPlays() < settings->showAfterXGames)
        return;
    // Without a delegate or prefab the flag stays unset, so a later call can still ask.
    if (m_delegate && m_delegate->GetRatingPrefabObject()) {
        NuCore::UI::PopUpBase::ShowPopup<UI::RatePopUp>(m_delegate->GetRatingPrefabObject());
        Darivezu::Core()->SetBool(SHOWN_KEY, true);
    }
}

} // namespace NuRating::Rating
