/*
 * Builds the closed records for currency, items, level progress, optimiser answers and
 * progression. Each constructor passes its event name to the base, which adds the common fields,
 * and then maps its arguments to keys.
 */
#include "analytics/schemas/GameSchemas.h"

#include <array>

namespace NuAnalytics {

CurrencyTransactionSchema::CurrencyTransactionSchema(CurrencyType currencyType, const std::string& currencyCode,
                                                     int64_t currencyValue, int64_t newBalance,
                                                     const std::string& description)
    : ClosedSchema("currency_transaction") {
    // An empty code gives "soft_currency" and the code "gems" gives "soft_currency_gems". For hard
    // currency the code is ignored.
    const std::string softName = currencyCode.empty() ? "soft_currency" : "soft_currency_" + currencyCode;
    SetDictValue(Key::GameCurrencyType, currencyType == CurrencyType::HARD ? "hard_currency" : softName);
    // Both amounts are int64_t to match the Long kind of their keys.
    SetDictValue(Key::GameCurrencyAdjustment, currencyValue);
    SetDictValue(Key::GameCurrencyBalance, newBalance);
    SetDictValue(Key::GameCurrencyContext, description);
}

GameItemSchema::GameItemSchema(const std::string& itemID, int quantity, const std::string& context)
    : ClosedSchema("game_item") {
    SetDictValue(Key::GameItemContext, context);
    // The item's id is stored under the type key; there is no separate id key for items.
    SetDictValue(Key::GameItemType, itemID);
    SetDictValue(Key::GameItemValue, quantity);
}

GameLevelProgressSchema::GameLevelProgressSchema(int level, int stage, ProgressState state)
    : ClosedSchema("game_level_progress") {
    // Must keep the order of ProgressState: COMPLETE is 1 and gives "complete". A value outside
    // the table makes at() throw.
    static constexpr std::array NAMES = {"start", "complete", "fail"};
    SetDictValue(Key::GameLevelValue, level);
    SetDictValue(Key::GameStageValue, stage);
    SetDictValue(Key::GameStageContext, NAMES.at(static_cast<size_t>(state)));
}

MLOptimiseSchema::MLOptimiseSchema(const std::string& mlName, const std::string& mlValue, const std::string& mlQuestion,
                                   const std::string& mlTreatmentGroup)
    : ClosedSchema("ml_optimise") {
    SetDictValue(Key::GameMLName, mlName);
    SetDictValue(Key::GameMLValue, mlValue);
    SetDictValue(Key::GameMLQuestion, mlQuestion);
    SetDictValue(Key::GameMLTreatmentGroup, mlTreatmentGroup);
}

ProgressionSchema::ProgressionSchema(const std::string& itemName) : ClosedSchema("progression") {
    SetDictValue(Key::AppActionType, itemName);
}

} // namespace NuAnalytics
