#pragma once

#include "core/scene/MonoSingleton.h"
#include "platform/scene/Event.h"

#include <optional>

namespace NuGameplay {

/// The player's money. The balance reaches the disk with every change, at the end of the act that makes it where there
/// is one (`Nuvora::BeginAct`), and stops at the ends of its range.
class SimpleBank : public NuCore::Utils::MonoSingleton<SimpleBank> {
public:
    /// Passes the new balance.
    static inline Event<int64_t> MoneyValueChanged;
    static void SendMoneyValueChanged(int64_t newValue) { MoneyValueChanged.Raise(newValue); }

    int64_t Money() const { return m_money; }
    bool CanAfford(int64_t cost) const { return m_money >= cost; }

    /// Adds an amount of either sign. A gain that has a context is reported under it.
    void AddMoney(int64_t money, const std::optional<std::string>& context);
    void OverrideMoney(int64_t money);
    /// Debits the cost. False, with nothing changed, when the balance does not cover it.
    bool Purchase(int64_t cost);

private:
    void Init() override;
    void Change(int64_t balance, int64_t adjustment, const std::optional<std::string>& context);

    int64_t m_money = 0;
};

} // namespace NuGameplay
