#pragma once

#include "crosspromotion/CrossPromotionLocation.h"
#include "server/player/Player.h"
#include "server/requests/CrossPromotionServer.h"

#include <map>

namespace NuCrossPromotion::CrossPromotion {

/// Fetches the house ads and files them by location. A location lives for the run, and keeps its first record.
class CrossPromotionManager : public Tracked, public NuServer::CrossPromotionServer::IDelegate {
public:
    void Initialise();

    /// Empty until an answer has named that location.
    Handle<CrossPromotionLocation> GetLocationSettings(const std::string& name);
    bool CanShowCrossPromotionAtLocation(const std::string& name);
    /// The seconds for which a view waits for a picture or a video.
    static int64_t MaxWaitTime() { return s_maxWaitTime; }

    void GetCrossPromotionSuccess(const NuServer::Response& objHandler) override;
    void GetCrossPromotionCache(const NuServer::Response& objHandler) override;
    void GetCrossPromotionFailed() override {}

private:
    void HandleNewPlayer(const std::shared_ptr<NuServer::Player>&) { m_server.GetCrossPromotion(0); }
    void HandleCrossPromotionResponse(const NuServer::ResponseObjectHandler& answer);
    void ClearLocationAds();
    CrossPromotionLocation& AddLocation(const std::shared_ptr<NuServer::CrossPromotionLocationInfo>& info,
                                        CrossPromotionLocation::Ad ad);

    static inline int64_t s_maxWaitTime = 0;

    CrossPromotionCache m_cache;
    std::map<std::string, CrossPromotionLocation> m_locationInfo;
    NuServer::CrossPromotionServer m_server{this};
};

} // namespace NuCrossPromotion::CrossPromotion
