#pragma once

#include "platform/scene/Event.h"

namespace NuMarket {

/// What the economy announces.
struct MarketEvents {
    /// An item catalogue, fresh or cached, was taken in.
    static inline Event<> InventoryItemsFetched;
    /// The back end has sent the inventory; a cached one raises nothing.
    static inline Event<> InventoryFetched;
    /// The back end has sent the bank; a cached one raises nothing.
    static inline Event<> BankFetched;
    /// Raised after each change of a balance, and once for each currency of a currency list.
    static inline Event<> CurrencyUpdated;

    static void SendInventoryItemsFetchedEvent() { InventoryItemsFetched.Raise(); }
    static void SendInventoryFetchedEvent() { InventoryFetched.Raise(); }
    static void SendBankFetchedEvent() { BankFetched.Raise(); }
    static void SendEventCurrencyUpdate() { CurrencyUpdated.Raise(); }
};

} // namespace NuMarket
