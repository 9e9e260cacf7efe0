/*
 * Searches the provider list in order for the supported name and asks whether it can be used;
 * m_index marks the entry in question, which the answer either reports or moves past.
 */
#include "ads/providers/AdsProviderChecker.h"

#include "ads/providers/AdsProviderMediation.h"

namespace NuAds::Ads {

void AdsProviderChecker::BeginProviderChecks(std::vector<std::string> providers, Callback callback) {
    m_providers = std::move(providers);
    m_providerAvailableCallback = std::move(callback);
    CheckProvider();
}

void AdsProviderChecker::CheckProvider() {
    while (m_index < m_providers.size() && m_providers[m_index] != AdsProviderMediation::PROVIDER_NAME)
        ++m_index;
    // The lambda holds a bare this, so the checker must live until the answer arrives.
    if (m_index < m_providers.size())
        AdsProviderMediation::CanUseProvider([this](bool canUse) { ProviderCanUseCallback(canUse); });
}

void AdsProviderChecker::ProviderCanUseCallback(bool canUse) {
    if (canUse)
        return m_providerAvailableCallback(m_providers[m_index]);
    ++m_index;
    CheckProvider();
}

} // namespace NuAds::Ads
