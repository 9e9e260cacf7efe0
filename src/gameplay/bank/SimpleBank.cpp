/*
 * Holds the balance in memory and passes every change after loading through Change, which stores
 * it, reports it when there is a context, and then tells the listeners. Sums saturate instead of
 * wrapping round.
 */
#include "gameplay/bank/SimpleBank.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/GameSchemas.h"
#include "core/facade/Nuvora.h"
#include "gameplay/GameplaySaveKeys.h"
#include "platform/math/Math.h"

namespace NuGameplay {

void SimpleBank::Init() {
    m_money = Nuvora::GetLong(GameplaySaveKeys::SIMPLE_BANK_MONEY, 0);
    // Announces the loaded balance without saving or reporting it, since nothing was earned or
    // spent.
    SendMoneyValueChanged(m_money);
}

void SimpleBank::AddMoney(int64_t money, const std::optional<std::string>& context) {
    // A loss or a zero amount drops its context, so Change sends no analytics event for it.
    Change(Math::SaturatingAdd(m_money, money), money, money > 0 ? context : std::nullopt);
}

void SimpleBank::OverrideMoney(int64_t money) {
    Change(money, money, "override");
}

bool SimpleBank::Purchase(int64_t cost) {
    if (!CanAfford(cost))
        return false;
    // The adjustment is signed: spending 30 out of 100 passes 70 and -30.
    Change(Math::SaturatingSubtract(m_money, cost), Math::SaturatingSubtract(0, cost), "purchase");
    return true;
}

void SimpleBank::Change(int64_t balance, int64_t adjustment, const std::optional<std::string>& context) {
    using Transaction = NuAnalytics::CurrencyTransactionSchema;
    m_money = balance;
    Nuvora::SetLong(GameplaySaveKeys::SIMPLE_BANK_MONEY, balance);
    Nuvora::Save(); // at the end of the act that pays or spends it, where there is one
    if (context)
        Darivezu::Analytics()->AddEvent(
            Transaction(Transaction::CurrencyType::SOFT, "", adjustment, balance, *context));
    SendMoneyValueChanged(balance);
}

} // namespace NuGameplay
