#pragma once

#include <functional>
#include <string>
#include <vector>

namespace NuAds::Ads {

/// Walks one waterfall to its first usable provider.
class AdsProviderChecker {
public:
    using Callback = std::function<void(const std::string& provider)>;

    /// Never calls back when no entry is usable.
    void BeginProviderChecks(std::vector<std::string> providers, Callback callback);

private:
    void CheckProvider();
    void ProviderCanUseCallback(bool canUse);

    std::size_t m_index = 0;
    Callback m_providerAvailableCallback;
    std::vector<std::string> m_providers;
};

} // namespace NuAds::Ads
