#pragma once

#include "autoplay/RaceWatcher.h"
#include "platform/scene/SceneObject.h"

#include <filesystem>

/// Saves a numbered picture of each screen and pop-up met, and a few of each race. It needs a window.
class Photographer {
public:
    /// Makes the folder if need be.
    explicit Photographer(std::filesystem::path folder);

    /// Call it after every frame.
    void Watch(const RaceWatcher& race);

private:
    void WatchView();
    void WatchRace(const RaceWatcher& race);
    void Shoot(const std::string& subject);

    std::filesystem::path m_folder;
    int m_count = 0;
    Handle<SceneObject> m_view;
    /// The real time at which the view's entrance is over; nothing once it has been shot.
    std::optional<double> m_viewDue;
    double m_nextRaceShot = 0;
    int m_blobsInSpray = 0;
};
