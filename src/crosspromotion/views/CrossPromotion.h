#pragma once

#include "core/ui/LoadingSpinnerWidget.h"
#include "crosspromotion/CrossPromotionLocation.h"

class Image;
class VideoPlayer;

namespace NuCrossPromotion::UI {

using Location = Handle<NuCrossPromotion::CrossPromotion::CrossPromotionLocation>;

/// Plays a location's ads: each as its cached video or, failing that, as its picture.
class CrossPromotion : public NuCore::Utils::BaseBehaviour {
public:
    using Callback = std::function<void()>;

    /// An object that is switched with the ad: on while it shows or, without `show`, while it does not.
    struct VisualDependency {
        bool show = true;
        Handle<SceneObject> gameObject;
    };

    static constexpr float FADE_TIME = 0.5f;
    /// Seconds of game time from the start of an ad to either callback, at the least: ads that a back end makes of no
    /// length, or whose pictures can never arrive in time, would otherwise follow one another every frame, in a view
    /// or from view to view, fetching their pictures each time.
    static constexpr double MIN_TURN_TIME = 1;

    static void Describe(Fields<CrossPromotion>& fields);

    /// Binds the player to its location, and asks the device to keep running in the background, where a video plays on.
    void Initialize(Location location, std::vector<VisualDependency> visualDependencies = {});
    /// Starts the current ad, and with `continuedPlay` those after it. When there is none to show, both callbacks run.
    void PlayAd(Callback played, Callback error, bool continuedPlay);
    void Show() { SetShowing(true); }
    void Hide() { SetShowing(false); }
    void Mute(bool muted);
    bool HasVideosToShow() const { return m_adLocation && m_adLocation->CanShow(); }
    std::string GetCurrentAdAnalyticName() const;
    /// Opens the ad's link.
    void PressedAdd();

private:
    void OnCreate() override;
    void OnDisable() override;
    void SetShowing(bool showing);
    void PlayAdInternal(bool replay);
    void AfterPlayActions();
    void EndAd();
    void FinishAd();
    void CheckWhatPlayNext();
    void LoadImage();
    void LoadImageError();
    void ReportError();
    void ReleaseSpinner();
    Routine StartStaticAd();
    Routine WaitTime(int64_t milliseconds);
    /// Runs `then` once the current ad has had its least time.
    Routine AfterTurn(void (CrossPromotion::*then)());
    Routine PlayVideo(std::filesystem::path file);
    void Fade();
    void DestroyVideoPlayer();

    Handle<Image> m_image;
    Handle<SceneObject> m_visualContainer;
    Handle<NuCore::UI::LoadingSpinnerWidget> m_loadingSpinner;

    Location m_adLocation;
    std::vector<VisualDependency> m_visualDependencies;
    Handle<VideoPlayer> m_videoPlayer;
    int m_currentLoopCounter = 0;
    /// The game time at which the current ad started.
    double m_turnStarted = 0;
    bool m_continuedPlay = false;
    Callback m_videoPlayedCallback;
    Callback m_videoErrorCallback;
    std::shared_ptr<Texture> m_texture;
    bool m_imageLoading = false;
    /// Tells the answer for the current ad's picture from a late one for an earlier ad.
    int m_imageRequest = 0;
};

} // namespace NuCrossPromotion::UI
