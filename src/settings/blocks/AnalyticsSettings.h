#pragma once

#include "settings/GameSettings.h"

namespace NuGameSettings {

/// Which named events reach which provider.
struct AnalyticsSamplingSettings : NuServer::ServerObjectBase {
    struct List;

    std::vector<std::string> tarvoMandatoryEvents; ///< Still sent to the back end when recording is off.
    std::vector<std::shared_ptr<List>> samplingLists;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// An allow-list or a block-list of event names for the named providers.
struct AnalyticsSamplingSettings::List : NuServer::ServerObjectBase {
    bool isWhiteList = false;
    std::vector<std::string> providers;
    std::vector<std::string> events;

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

/// The batch pipeline of analytics records.
struct FirehoseSettings : NuServer::ServerObjectBase {
    bool enabled = false;    ///< Read once, at start-up.
    int countToSend = 0;     ///< Records in a batch.
    std::string apiEndPoint; ///< Empty for the configuration's address.

    void AddMappings(NuServer::ServerObjectMappings& keys) const override;
};

} // namespace NuGameSettings
