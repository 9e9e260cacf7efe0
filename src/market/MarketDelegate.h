#pragma once

#include "platform/content/Template.h"

namespace NuMarket {

/// What the economy needs from the scene.
struct MarketDelegate {
    virtual ~MarketDelegate() = default;
    /// The special-offer pop-up; without one no offer is shown.
    virtual Template GetSpecialOfferTemplate() const = 0;
};

} // namespace NuMarket
