/*
 * Runs a location's ads as a chain of routines. PlayAd stores the callbacks and starts a turn in
 * PlayAdInternal, which hands over to one routine: a bare wait for an empty ad, the video, or the
 * still picture. A video that fails or is late falls back to the picture. Finished ads meet in
 * EndAd, which leads to the played callback and, in continued play, to the next turn. A picture
 * that cannot be had leads to the error callback instead, and the chain stops there.
 */
#include "crosspromotion/views/CrossPromotion.h"

#include "ads/AdEvents.h"
#include "core/audio/AudioAccess.h"
#include "crosspromotion/CrossPromotionManager.h"
#include "platform/content/Fields.h"
#include "platform/device/Device.h"
#include "platform/device/Links.h"
#include "platform/math/Math.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"
#include "settings/GameSettingsAccess.h"
#include "settings/blocks/AdSettings.h"

namespace NuCrossPromotion::UI {

namespace {

float MaxWaitSeconds() {
    return static_cast<float>(NuCrossPromotion::CrossPromotion::CrossPromotionManager::MaxWaitTime());
}

// By value: the callback may replace the field that it came from.
void CallIfGiven(std::function<void()> callback) {
    if (callback)
        callback();
}

} // namespace

void CrossPromotion::Describe(Fields<CrossPromotion>& fields) {
    fields.Add("image", &CrossPromotion::m_image)
        .Add("visualContainer", &CrossPromotion::m_visualContainer)
        .Add("loadingSpinner", &CrossPromotion::m_loadingSpinner);
}

void CrossPromotion::OnCreate() {
    using NuAds::Ads::AdEvents;
    AdEvents::AdStartedShow.Add(this, [this] { Mute(true); });
    AdEvents::AdShown.Add(this, [this](const std::string&) { Mute(false); });
}

void CrossPromotion::OnDisable() {
    // The routines stop first, since PlayVideo reads the player again after each frame's wait.
    StopAllRoutines();
    DestroyVideoPlayer();
}

void CrossPromotion::Initialize(Location location, std::vector<VisualDependency> visualDependencies) {
    m_adLocation = location;
    m_visualDependencies = std::move(visualDependencies);
    Device::SetRunInBackground(true);
}

void CrossPromotion::PlayAd(Callback played, Callback error, bool continuedPlay) {
    if (HasVideosToShow() && Reachability::IsOnline()) {
        m_continuedPlay = continuedPlay;
        m_videoPlayedCallback = std::move(played);
        m_videoErrorCallback = std::move(error);
        return PlayAdInternal(false);
    }
    // A view without a container has nothing to switch off, so its whole object goes. The
    // callbacks run from the parameters, not from fields, and so do not depend on the object that
    // was just destroyed.
    m_visualContainer ? Hide() : Object().Destroy();
    CallIfGiven(std::move(played));
    CallIfGiven(std::move(error));
}

void CrossPromotion::Mute(bool muted) {
    if (m_videoPlayer)
        m_videoPlayer->SetMuted(muted);
}

std::string CrossPromotion::GetCurrentAdAnalyticName() const {
    return m_adLocation && m_adLocation->GetAd() ? m_adLocation->GetAd()->name : "";
}

void CrossPromotion::PressedAdd() {
    Darivezu::Audio()->PlayButtonSound();
    if (m_adLocation)
        Links::Open(m_adLocation->GetActionUrl());
}

void CrossPromotion::SetShowing(bool showing) {
    if (m_visualContainer)
        m_visualContainer->SetActive(showing);
    for (const auto& [show, object] : m_visualDependencies)
        if (object)
            object->SetActive(show == showing);
}

void CrossPromotion::PlayAdInternal(bool replay) {
    if (!m_adLocation->IsIndexInLimits())
        return Hide();
    m_turnStarted = Time::Now();
    m_adLocation->UpdateAd();
    const bool empty = m_adLocation->IsEmptyAd();
    // A replay keeps the view on screen and uses the picture from the ad's first turn. A new ad
    // hides the view until its own video or picture is ready, and has the one after it cached
    // meanwhile.
    if (empty || !replay) {
        Hide();
        m_adLocation->CacheNext();
    }
    if (!empty && !replay)
        LoadImage();

    // Each of these waits at least a frame, so an ad of no length cannot call the next from inside its own start.
    if (empty)
        StartRoutine(WaitTime(m_adLocation->GetTimer()));
    else if (const auto video = m_adLocation->GetVideoPath())
        StartRoutine(PlayVideo(*video));
    else
        StartRoutine(StartStaticAd());
    AfterPlayActions();
}

void CrossPromotion::AfterPlayActions() {
    // Settles at the start of a turn what the next one plays. With a loop count of 2 the counter
    // goes 0, 1, 2 and back to 0, so the ad plays three times before the index moves; a count of 0
    // plays it once, and a negative one repeats it without end.
    const int loopCount = m_adLocation->GetLoopCount();
    if (loopCount < 0 || m_currentLoopCounter < loopCount) {
        ++m_currentLoopCounter;
    } else {
        m_adLocation->BumpIndex();
        m_currentLoopCounter = 0;
    }
}

void CrossPromotion::EndAd() {
    StartRoutine(AfterTurn(&CrossPromotion::FinishAd));
}

void CrossPromotion::FinishAd() {
    CallIfGiven(m_videoPlayedCallback);
    CheckWhatPlayNext();
}

void CrossPromotion::CheckWhatPlayNext() {
    // A single ad leaves the view as it is; hiding or removing it is up to the owner.
    if (!m_continuedPlay)
        return;
    DestroyVideoPlayer();
    // A counter other than 0 means that AfterPlayActions left the index alone, so the same ad is
    // due again.
    PlayAdInternal(m_currentLoopCounter != 0);
}

void CrossPromotion::LoadImage() {
    const std::string url = m_adLocation->GetImage();
    const int request = ++m_imageRequest;
    m_texture = nullptr;
    // An ad without a picture address counts as loaded at once but has no texture, which
    // StartStaticAd takes as a failure.
    m_imageLoading = !url.empty();
    if (url.empty())
        return;
    if (m_loadingSpinner)
        m_loadingSpinner->AddRequest();
    const auto finish = [this, request](std::shared_ptr<Texture> texture) {
        if (request != m_imageRequest)
            return;
        m_texture = std::move(texture);
        m_imageLoading = false;
    };
    // A failed request also goes through `finish`, with no texture, so the wait in StartStaticAd
    // ends either way.
    ImageRequest(
        url, [finish](const NuCore::Utils::WebImage::ServerImage& image) { finish(image.texture); },
        [finish](const std::string&) { finish(nullptr); }, {}, std::to_string(reinterpret_cast<std::uintptr_t>(this)),
        MaxWaitSeconds());
}

void CrossPromotion::LoadImageError() {
    Hide();
    // The error waits out the least turn time too, so an owner that answers it with another ad
    // cannot do so every frame.
    StartRoutine(AfterTurn(&CrossPromotion::ReportError));
}

void CrossPromotion::ReportError() {
    CallIfGiven(m_videoErrorCallback);
}

void CrossPromotion::ReleaseSpinner() {
    if (m_loadingSpinner)
        m_loadingSpinner->RemoveRequest();
}

Routine CrossPromotion::StartStaticAd() {
    co_await Wait::Until([this] { return !m_imageLoading; });
    ReleaseSpinner();
    if (!m_texture)
        co_return LoadImageError();
    Show();
    m_image->SetPicture(m_texture);
    m_image->SetColor(Color::WHITE);
    const auto settings = Darivezu::GameSettings()->GetGameSettings()->crossPromotionSettings;
    const int64_t timer = m_adLocation->GetTimer();
    // A positive timer wins. With a timer of 0 and a backup time of 5000, the picture stays for 5
    // seconds; without settings the timer is used as it is.
    co_await WaitTime(timer > 0 || !settings ? timer : settings->ambientImageBackupDisplayTime);
}

Routine CrossPromotion::WaitTime(int64_t milliseconds) {
    co_await Wait::Seconds(static_cast<float>(milliseconds) / 1000.0f);
    EndAd();
}

Routine CrossPromotion::AfterTurn(void (CrossPromotion::*then)()) {
    // An ad that ends 0.3 seconds into its turn waits 0.7 more; one that has had its full second
    // goes on at once.
    if (const double early = m_turnStarted + MIN_TURN_TIME - Time::Now(); early > 0)
        co_await Wait::Seconds(static_cast<float>(early));
    (this->*then)();
}

Routine CrossPromotion::PlayVideo(std::filesystem::path file) {
    DestroyVideoPlayer();
    m_videoPlayer = Object().AddComponent<VideoPlayer>();
    m_videoPlayer->Prepare(file, !m_adLocation->Muted());
    float waited = 0;
    do {
        co_await Wait::NextFrame();
        waited += Time::Delta();
        // The time is summed from frame lengths. With a longest wait of 0, the first frame of any
        // length already gives up on the video.
        if (waited > MaxWaitSeconds() || m_videoPlayer->HasFailed()) {
            DestroyVideoPlayer();
            co_await StartStaticAd();
            // StartStaticAd ends the turn by itself, through WaitTime or LoadImageError, so going
            // on to the EndAd below would end it twice.
            co_return;
        }
    } while (!m_videoPlayer->IsPrepared());

    Show();
    m_image->SetColor(Color::WHITE);
    m_image->SetPicture(m_videoPlayer->Picture());
    ReleaseSpinner();
    m_videoPlayer->Play();
    while (m_videoPlayer->IsPlaying()) {
        // Only ads that follow one another fade in and out; a single ad stays opaque.
        if (m_continuedPlay)
            Fade();
        co_await Wait::NextFrame();
    }
    EndAd();
}

void CrossPromotion::Fade() {
    // The nearer end of the video sets the alpha, with a video frame counted as one physics step.
    // At a step of 0.02 seconds the fade spans 25 frames, so frame 10 and the tenth frame from the
    // end both give 0.4, and everything from 25 frames inwards is opaque.
    const int64_t fromAnEnd = std::min(m_videoPlayer->Frame(), m_videoPlayer->FrameCount() - m_videoPlayer->Frame());
    const float fadeFrames = FADE_TIME / Time::PhysicsStep();
    m_image->SetColor(Color::WHITE.WithAlpha(Math::Clamp01(static_cast<float>(fromAnEnd) / fadeFrames)));
}

void CrossPromotion::DestroyVideoPlayer() {
    if (m_videoPlayer)
        m_videoPlayer->DestroyNow();
}

} // namespace NuCrossPromotion::UI
