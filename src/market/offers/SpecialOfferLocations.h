#pragma once

namespace NuMarket {

/// The places in the game that an offer may name.
struct SpecialOfferLocations {
    static constexpr const char* LOCATION_HOME = "home";
    static constexpr const char* LOCATION_LEVEL_COMPLETE = "level_complete";
    static constexpr const char* LOCATION_GAME_OVER = "game_over";
};

} // namespace NuMarket
