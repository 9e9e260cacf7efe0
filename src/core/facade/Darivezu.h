#pragma once

#include "platform/scene/Handle.h"

#include <utility>

namespace NuCore {

/// The framework's service locator: one access object for each group of modules, which only forwards.
/// An access class is `Tracked`, and is defined in a header of its own beside its module.
class Darivezu {
public:
    class AdsAccess;
    class AnalyticsAccess;
    class AudioAccess;
    class CoreAccess;
    class CrossPromotionAccess;
    class GameSettingsAccess;
    class GDPRAccess;
    class HapticsAccess;
    class LocalisationAccess;
    class MarketAccess;
    class RatingAccess;
    class ServerAccess;
    class LegacyAccess;

    /// Each is empty until the start-up root has registered its group.
    static Handle<AdsAccess> Ads() { return s_access<AdsAccess>; }
    static Handle<AnalyticsAccess> Analytics() { return s_access<AnalyticsAccess>; }
    static Handle<AudioAccess> Audio() { return s_access<AudioAccess>; }
    static Handle<CoreAccess> Core() { return s_access<CoreAccess>; }
    static Handle<CrossPromotionAccess> CrossPromotion() { return s_access<CrossPromotionAccess>; }
    static Handle<GameSettingsAccess> GameSettings() { return s_access<GameSettingsAccess>; }
    static Handle<GDPRAccess> GDPR() { return s_access<GDPRAccess>; }
    static Handle<HapticsAccess> Haptics() { return s_access<HapticsAccess>; }
    static Handle<LocalisationAccess> Localisation() { return s_access<LocalisationAccess>; }
    static Handle<MarketAccess> Market() { return s_access<MarketAccess>; }
    static Handle<RatingAccess> Rating() { return s_access<RatingAccess>; }
    static Handle<ServerAccess> Server() { return s_access<ServerAccess>; }

    /// Each builds its group's access object over the modules that its constructor takes. The first call wins.
    static void InitialiseAdsUmbrella(auto&&... modules) { Register<AdsAccess>(modules...); }
    static void InitialiseAnalyticsUmbrella(auto&&... modules) { Register<AnalyticsAccess>(modules...); }
    static void InitialiseAudioUmbrella(auto&&... modules) { Register<AudioAccess>(modules...); }
    static void InitialiseCoreUmbrella(auto&&... modules) { Register<CoreAccess>(modules...); }
    static void InitialiseCrossPromotionUmbrella(auto&&... modules) { Register<CrossPromotionAccess>(modules...); }
    static void InitialiseGameSettingsUmbrella(auto&&... modules) { Register<GameSettingsAccess>(modules...); }
    static void InitialiseGDPRUmbrella(auto&&... modules) { Register<GDPRAccess>(modules...); }
    static void InitialiseHapticsUmbrella(auto&&... modules) { Register<HapticsAccess>(modules...); }
    static void InitialiseLocalisationUmbrella(auto&&... modules) { Register<LocalisationAccess>(modules...); }
    static void InitialiseMarketUmbrella(auto&&... modules) { Register<MarketAccess>(modules...); }
    static void InitialiseRatingUmbrella(auto&&... modules) { Register<RatingAccess>(modules...); }
    static void InitialiseServerUmbrella(auto&&... modules) { Register<ServerAccess>(modules...); }

private:
    template <class Access, class... Modules>
    static void Register(Modules&... modules) {
        if (!s_access<Access>)
            s_access<Access> = new Access(modules...); // Lives for the whole run, like the modules behind it.
    }

    template <class Access>
    static inline Handle<Access> s_access;
};

} // namespace NuCore

using NuCore::Darivezu;
