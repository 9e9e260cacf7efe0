#pragma once

#include "analytics/schemas/BaseSchema.h"

namespace NuAnalytics {

/// A balance changed by `currencyValue`.
class CurrencyTransactionSchema : public ClosedSchema {
public:
    enum class CurrencyType { SOFT, HARD };

    CurrencyTransactionSchema(CurrencyType currencyType, const std::string& currencyCode, int64_t currencyValue,
                              int64_t newBalance, const std::string& description);
};

/// The player gained or spent items.
class GameItemSchema : public ClosedSchema {
public:
    GameItemSchema(const std::string& itemID, int quantity, const std::string& context);
};

/// A level or stage began or ended.
class GameLevelProgressSchema : public ClosedSchema {
public:
    enum class ProgressState { START, COMPLETE, FAIL };

    GameLevelProgressSchema(int level, int stage, ProgressState state);
};

/// An optimiser's question, and the answer this player was given.
class MLOptimiseSchema : public ClosedSchema {
public:
    MLOptimiseSchema(const std::string& mlName, const std::string& mlValue, const std::string& mlQuestion,
                     const std::string& mlTreatmentGroup);
};

/// Something that has levels, such as an upgrade, reached a new one.
class ProgressionSchema : public ClosedSchema {
public:
    explicit ProgressionSchema(const std::string& itemName);

    void SetDescription(const std::string& description) { SetDictValue(Key::AppActionContext, description); }
    void SetValue(int value) { SetDictValue(Key::AppActionValue, value); }
};

} // namespace NuAnalytics
