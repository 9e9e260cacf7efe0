#include "server/ServerRecordTypes.h"

#include "server/player/Player.h"
#include "server/records/CrossPromotionRecords.h"
#include "server/records/GDPRConsentRecord.h"
#include "server/records/ServerObjectFactory.h"
#include "settings/GameSettings.h"

namespace NuServer {

void RegisterFrameworkRecords() {
    ServerObjectFactory::RegisterType<Player>("player");
    ServerObjectFactory::RegisterType<NuGameSettings::GameSettings>("game");
    ServerObjectFactory::RegisterType<CrossPromotionAd>("cross_promotion_ad");
    ServerObjectFactory::RegisterType<CrossPromotionLocationInfo>("cross_promotion_location");
    ServerObjectFactory::RegisterType<GDPRConsentRecord>("gdpr_consent_record");
}

} // namespace NuServer
