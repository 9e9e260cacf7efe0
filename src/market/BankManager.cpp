/*
 * Requests the bank and currencies at startup and for each new player. The whole last response is
 * kept, and balances are read from it on demand.
 */
#include "market/BankManager.h"

#include "market/Lookup.h"
#include "market/MarketEvents.h"
#include "server/ServerEvents.h"

namespace NuMarket {

using namespace NuServer;

void BankManager::Initialise() {
    Fetch();
    ServerEvents::NewPlayer.Add(this, &BankManager::HandleNewPlayer);
}

void BankManager::Fetch() {
    m_bankServer.GetBank(0);
    m_bankServer.GetCurrencies();
}

std::shared_ptr<Bank> BankManager::GetBankObjectFromCache() const {
    return Lookup::Subject<Bank>(m_responseObjectHandler);
}

int BankManager::GetCurrencyBalance(const std::string& currencyCode) const {
    const auto bank = GetBankObjectFromCache();
    return bank && bank->balances.contains(currencyCode) ? bank->balances.at(currencyCode) : 0;
}

void BankManager::GetBankSuccess(const Response& handler) {
    // Stored before the event, so a listener that asks for a balance reads the new bank.
    m_responseObjectHandler = handler;
    MarketEvents::SendBankFetchedEvent();
}

void BankManager::GetCurrenciesSuccess(const std::vector<std::shared_ptr<Currency>>& currencies) {
    // Only the length of the list is used; an empty one raises nothing.
    for (size_t i = 0; i < currencies.size(); ++i)
        MarketEvents::SendEventCurrencyUpdate();
}

} // namespace NuMarket
