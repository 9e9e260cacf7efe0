#pragma once

#include "server/economy/BankServer.h"

namespace NuServer {
struct Player;
}

namespace NuMarket {

/// The economy's currency codes. Its coins are not the money that races pay.
struct Currencies {
    static constexpr const char* CURRENCY_COINS = "coin";
};

/// The player's bank as the back end last sent it, without the changes still in the ledger.
class BankManager : public Tracked, public NuServer::BankServer::IDelegate {
public:
    /// Asks for the bank and the currencies, now and for each new player.
    void Initialise();

    /// Null until a bank has arrived.
    std::shared_ptr<NuServer::Bank> GetBankObjectFromCache() const;
    /// 0 without a bank, and for a code that it does not list.
    int GetCurrencyBalance(const std::string& currencyCode) const;

private:
    void Fetch();
    void HandleNewPlayer(const std::shared_ptr<NuServer::Player>&) { Fetch(); }

    void GetBankSuccess(const NuServer::Response& handler) override;
    void GetBankCacheSuccess(const NuServer::Response& handler) override { m_responseObjectHandler = handler; }
    void GetBankFail() override {}
    void GetCurrenciesSuccess(const std::vector<std::shared_ptr<NuServer::Currency>>& currencies) override;
    void GetCurrenciesFail() override {}

    NuServer::BankServer m_bankServer{this};
    NuServer::Response m_responseObjectHandler;
};

} // namespace NuMarket
