/*
 * Fills in the start values of a level attempt and turns its outcome into text.
 */
#include "analytics/schemas/GameOverStatsSchema.h"

#include <array>

namespace NuAnalytics {

GameOverStatsSchema::GameOverStatsSchema(const std::string& levelID, int levelNumber, const std::string& stageID,
                                         int stageNumber)
    : GameOverStatsSchema() {
    // Empty ids are left out, while the numbers below are stored even when 0.
    SetOptionalText(Key::GameLevelID, levelID);
    SetOptionalText(Key::GameStageID, stageID);
    SetDictValue(Key::GameLevelValue, levelNumber);
    SetDictValue(Key::GameStageValue, stageNumber);
}

void GameOverStatsSchema::SetGameStageOutcome(CompletedStatus status) {
    // Indexed by the enum's value, so the order must match CompletedStatus: FAILED is 1 and gives
    // "failed". A value past the end makes at() throw.
    static constexpr std::array NAMES = {"success", "failed", "retry", "skipped"};
    SetDictValue(Key::GameStageOutcome, NAMES.at(static_cast<size_t>(status)));
}

} // namespace NuAnalytics
