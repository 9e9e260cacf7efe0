#pragma once

#include "market/MarketAccess.h"
#include "platform/storage/Preferences.h"
#include "support/app/OnlineAppTest.h"

#include <set>

/// The economy against the back end's own catalogue.
class MarketTest : public OnlineAppTest {
public:
    static constexpr const char* UPLOAD = "partial-online-data";
    static constexpr const char* PRODUCTS = "Configs/Economy/Products";
    static constexpr int GIFT = 250;

    void Start() {
        Boot();
        Settle();
    }

    static Darivezu::MarketAccess& Market() { return *Darivezu::Market(); }
    static Darivezu::LegacyAccess& Legacy() { return Market().Deprecated(); }
    static int Coins() { return Market().GetBalanceForCurrency(NuMarket::Currencies::CURRENCY_COINS); }
    static void AddCoins(int amount, const std::string& description = "") {
        Market().DoCurrencyTransaction(NuMarket::Currencies::CURRENCY_COINS, amount, description);
    }
    static bool Owns(const std::string& itemCode) {
        return Legacy().PlayerOwnsInventoryItem(Legacy().GetInventoryItemWithCode(itemCode));
    }

    /// The ledger's stored text of an index; empty when there is none.
    static std::string Stored(int index) {
        return Preferences::GetString("transhist_transaction_" + std::to_string(index));
    }
    /// The "queue" of the latest upload.
    Json LastUpload() const {
        const Json payload = Json::Parse(backend.Requests(UPLOAD).at(Uploads() - 1)["body"].AsString());
        return Json::Parse(payload["request_data"].AsString())["args"]["queue"];
    }
    size_t Uploads() const { return backend.Requests(UPLOAD).size(); }
    /// The indexes of the records of each upload so far.
    std::vector<std::set<int>> Uploaded() const {
        std::vector<std::set<int>> uploads;
        for (const Json& request : backend.Requests(UPLOAD)) {
            const Json payload = Json::Parse(request["body"].AsString());
            const Json queue = Json::Parse(payload["request_data"].AsString())["args"]["queue"];
            std::set<int>& indexes = uploads.emplace_back();
            for (const Json& record : queue.AsList())
                indexes.insert(record["mutation_index"].AsInt());
        }
        return uploads;
    }
    /// The indexes of every record uploaded so far, each once. Uploads may overlap, so no one of them need hold all.
    std::set<int> UploadedIndexes() const {
        std::set<int> indexes;
        for (const std::set<int>& upload : Uploaded())
            indexes.insert(upload.begin(), upload.end());
        return indexes;
    }
};
