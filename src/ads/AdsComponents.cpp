/*
 * Registers the ad module's two components and ties the field name "rewardAdBlocker" to the hook's
 * template.
 */
#include "ads/AdsInterface.h"
#include "platform/content/ComponentTypes.h"

void NuAds::Interface::AdsInterface::Describe(Fields<AdsInterface>& fields) {
    fields.Add("rewardAdBlocker", &AdsInterface::m_rewardAdBlocker);
}

void RegisterAdsComponents() {
    ComponentTypes::Register<NuAds::Interface::AdsInterface, NuCore::UI::RewardAdBlocker>();
}
