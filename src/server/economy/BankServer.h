#pragma once

#include "server/economy/BankRecords.h"
#include "server/queue/Callbacks.h"
#include "server/requests/BaseServer.h"

namespace NuServer {

/// Fetches the player's bank and the currency catalogue.
class BankServer : public BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual void GetBankSuccess(const Response& handler) = 0;
        virtual void GetBankCacheSuccess(const Response& handler) = 0;
        virtual void GetBankFail() = 0;
        /// Fresh or cached. A hit that is no currency gives a null entry.
        virtual void GetCurrenciesSuccess(const std::vector<std::shared_ptr<Currency>>& currencies) = 0;
        virtual void GetCurrenciesFail() = 0;
    };

    explicit BankServer(Handle<IDelegate> myDelegate) : BaseServer(typeid(BankServer)), m_delegate(myDelegate) {}

    /// A cached answer younger than `cacheTime` milliseconds replaces the request.
    void GetBank(int cacheTime);
    void GetCurrencies();

private:
    Handle<IDelegate> m_delegate;
};

} // namespace NuServer
