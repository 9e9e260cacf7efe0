/*
 * Sends the bank and currency requests through Economy and passes their outcomes on to the
 * delegate.
 */
#include "server/economy/BankServer.h"

#include "server/cache/ResponseObjectHandler.h"
#include "server/economy/Economy.h"

namespace NuServer {

void BankServer::GetBank(int cacheTime) {
    // The same criteria serve as hit search and as helper search.
    const auto search = CacheSearchCriteria::For<Bank>();
    Economy::GetBank(GroupOptions(cacheTime), search, {search}, Forward(m_delegate, &IDelegate::GetBankFail),
                     Forward(m_delegate, &IDelegate::GetBankSuccess),
                     Forward(m_delegate, &IDelegate::GetBankCacheSuccess));
}

void BankServer::GetCurrencies() {
    // One callback fills both the finished and the cache slot, so the delegate cannot tell a fresh
    // list from a cached one.
    const ResponseCallback success = Forward(m_delegate, [](IDelegate& delegate, const Response& handler) {
        delegate.GetCurrenciesSuccess(handler->GetHits<Currency>());
    });
    Economy::GetCurrencies({}, CacheSearchCriteria::For<Currency>(), Forward(m_delegate, &IDelegate::GetCurrenciesFail),
                           success, success);
}

} // namespace NuServer
