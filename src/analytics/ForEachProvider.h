#pragma once

#include <exception>
#include <memory>
#include <vector>

namespace NuAnalytics {

/// Calls `visit` for each provider in order. Analytics must never break the game, nor one provider silence another,
/// so what a call throws is dropped.
template <class P, class Visit>
void ForEachProvider(const std::vector<std::unique_ptr<P>>& providers, Visit visit) {
    for (const auto& provider : providers) {
        try {
            visit(*provider);
        } catch (const std::exception&) {
        }
    }
}

} // namespace NuAnalytics
