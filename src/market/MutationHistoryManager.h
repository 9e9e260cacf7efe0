#pragma once

#include "platform/scene/Handle.h"
#include "server/economy/Mutation.h"
#include "server/queue/Callbacks.h"

#include <map>
#include <vector>

namespace NuMarket {

/// The offline ledger. Each change of a balance or a quantity becomes a numbered record in the preferences, counts at
/// once, and goes out with every upload until the back end acknowledges its number. Gains of one currency are folded
/// into one record until an upload is due. There is no timer: only a change, an answer or a start sends anything.
class MutationHistoryManager : public Tracked {
public:
    using Mutation = NuServer::Mutation;
    using ObjectType = Mutation::ObjectType;

    /// Preferences keys: the next index, the last acknowledged one, and what stands before a record's index.
    static constexpr const char* MUTATION_INDEX = "transhist_transaction_id";
    static constexpr const char* LAST_MUTATION_INDEX = "last_transhist_transaction_id";
    static constexpr const char* TRANSACTION = "transhist_transaction_";

    static constexpr const char* TYPE_TRANSACTION = "transaction";
    /// The least that the settings may ask for: milliseconds, and new records, before a gain makes an upload due.
    static constexpr int DEFAULT_TIMEOUT = 10000;
    static constexpr int DEFAULT_POSITIVE_MUTATIONS_COUNT = 10;

    /// Reads its limits from the settings, loads the stored records and sends them.
    void Initialise();

    /// Both record a change; false, and nothing recorded, for an amount of 0. The description may be empty.
    bool DoBankTransaction(const std::string& currencyId, int amount, const std::string& description);
    bool DoInventoryTransaction(const std::string& inventoryCode, int amount);

    /// The sum of the changes not yet acknowledged.
    int GetBankMutation(const std::string& currencyId) const { return CalculateMutation(currencyId, ObjectType::BANK); }
    int GetInventoryMutation(const std::string& code) const { return CalculateMutation(code, ObjectType::INVENTORY); }
    int GetInventoryItemBalance(const std::string& code) const { return GetInventoryMutation(code); }
    int CalculateMutation(const std::string& objectKey, ObjectType type) const;

    /// Uploads every pending record, if an upload is due or forced, once the store on disk holds them: during an act
    /// of the player, after the save that ends it. It does not wait for an earlier one.
    void RequestSendToServer(bool forceSend);
    /// Takes an acknowledgement: drops every record up to that index. One below 0, or beyond the next index to give,
    /// is ignored.
    void ClearQueue(int untilMutationIndex);

private:
    void LoadMutationTreeFromDisk();
    void AddMutation(Mutation change);
    bool TryMerge(const Mutation& change);
    void Append(Mutation change);
    void SetNextIndex(int64_t index);
    void CheckIfNeedsSendToServer(int amount);
    void SendPartialOnlineDataSuccessCallback(const NuServer::Response& objHandler);

    std::map<int, Mutation> m_pending;  ///< By index.
    bool m_lastMutationIsValid = false; ///< The last pending record has never been sent, and may still grow.
    int m_currentMutationIndex = 1;
    int64_t m_timeStamp = 0; ///< When the last upload began.
    bool m_canSendToServer = false;
    int m_positiveMutationCount = 0; ///< New records since an upload last became due.
    int m_timeOutMax = DEFAULT_TIMEOUT;
    int m_mutationCountMax = DEFAULT_POSITIVE_MUTATIONS_COUNT;
};

} // namespace NuMarket
