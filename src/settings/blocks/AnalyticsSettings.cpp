/*
 * Ties wire keys to members for event sampling and the batch pipeline. samplingLists holds List
 * blocks, which describe their own keys.
 */
#include "settings/blocks/AnalyticsSettings.h"

namespace NuGameSettings {

void AnalyticsSamplingSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"tarvoMandatoryEvents", &AnalyticsSamplingSettings::tarvoMandatoryEvents},
        {"samplingLists", &AnalyticsSamplingSettings::samplingLists},
    });
}

// isWhiteList starts false, so an entry without that key acts as a block-list.
void AnalyticsSamplingSettings::List::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"isWhiteList", &List::isWhiteList},
        {"providers", &List::providers},
        {"events", &List::events},
    });
}

void FirehoseSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"enabled", &FirehoseSettings::enabled},
        {"countToSend", &FirehoseSettings::countToSend},
        {"apiEndPoint", &FirehoseSettings::apiEndPoint},
    });
}

} // namespace NuGameSettings
