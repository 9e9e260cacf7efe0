/*
 * Holds location names as constants, because a lookup in the manager matches the exact spelling,
 * capitals and spaces included, and a changed letter finds no location.
 */
#pragma once

namespace NuCrossPromotion::CrossPromotion {

/// The names of the standard locations.
struct CrossPromotionTypes {
    static constexpr const char* AMBIENT = "Ambient";
    static constexpr const char* INTERSTITIAL = "Interstitial";
    static constexpr const char* BANNER = "Banner";
    static constexpr const char* BOOT_INTERS = "Boot";
    static constexpr const char* FEATURED = "Feature";
    static constexpr const char* SETTINGS = "Settings Popup";
};

} // namespace NuCrossPromotion::CrossPromotion
