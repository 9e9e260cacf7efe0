#pragma once

#include "server/records/ServerObjectDocument.h"

namespace NuServer {

/// The promotion of a product in a pop-up: what it says, and where and when it may show.
struct ProductSpecialOffer : ServerObjectDocument {
    static constexpr int UNLIMITED_REPEATS = -1;

    /// Met once the named figure has reached `value`.
    struct Trigger : ServerObjectBase {
        std::string conditionType;
        int64_t value = 0;

        void AddMappings(ServerObjectMappings& keys) const override;
    };

    std::string productCode;
    std::string oldProductCode; ///< The product whose price is shown as the former one.
    std::string categoryID;
    std::string imageURL; ///< A path below the image base address.
    std::string title;
    std::string subtitle;
    std::string body;
    std::string currentPricingDescriptor;  ///< Stands before the price on the buy button.
    std::string previousPricingDescriptor; ///< Stands beside the former price.
    std::vector<std::string> locations;    ///< None means everywhere.
    std::vector<std::shared_ptr<Trigger>> triggers;
    int repeatCount = 0;       ///< Showings after the first.
    int64_t cooldownTimer = 0; ///< Milliseconds between showings.
    int cooldownSessions = 0;
    int cooldownBoots = 0;

    void AddMappings(ServerObjectMappings& keys) const override;
};

} // namespace NuServer
