#pragma once

#include "server/economy/Mutation.h"
#include "server/requests/BaseOptions.h"

namespace NuServer {

/// The first hit of the answer to an upload of the ledger.
struct MutationHistoryData : ServerObjectDocument {
    int currentMutationIndex = 0; ///< The highest index that the back end has applied for the player.

    void AddMappings(ServerObjectMappings& keys) const override;
};

/// The upload of the ledger.
struct PartialOnlineData {
    static constexpr const char* BANK_OBJECT = "bank";
    static constexpr const char* INVENTORY_OBJECT = "base_inventory";

    class PartialOnlineDataOptions : public BaseOptions {
    public:
        /// `returnedTypes` are the object types that the answer is to bring along.
        PartialOnlineDataOptions(std::vector<Mutation> data, std::vector<std::string> returnedTypes)
            : m_data(std::move(data)), m_returnedTypes(std::move(returnedTypes)) {}

        void UpdateArgs(JsonTable& args) const override;

    private:
        std::vector<Mutation> m_data;
        std::vector<std::string> m_returnedTypes;
    };

    /// Queues the upload. The records that its answer brings replace those in the object cache.
    static void SendPartialOnlineData(const PartialOnlineDataOptions& requestOptions, ErrorCallback errorCallback,
                                      ResponseCallback successCallback);
};

} // namespace NuServer
