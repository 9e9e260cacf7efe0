/*
 * Decides after each frame whether it is worth a picture. Views are timed in real seconds and
 * races in game seconds, and both end in Shoot, which numbers the files in one sequence.
 */
#include "autoplay/Photographer.h"

#include "autoplay/MenuTapper.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/scene/Time.h"
#include "platform/window/Window.h"

namespace {

/// Game seconds between the pictures of a race.
constexpr double RACE_INTERVAL = 7;
/// A ramp is worth a picture when it has this many blobs.
constexpr int RAMP_BLOBS = 20;

} // namespace

Photographer::Photographer(std::filesystem::path folder) : m_folder(std::move(folder)) {
    std::filesystem::create_directories(m_folder);
}

// Call it once per frame, after RaceWatcher::Watch has renewed NewBlobs; a second call would count
// the same blobs twice.
void Photographer::Watch(const RaceWatcher& race) {
    WatchView();
    if (race.IsRacing())
        WatchRace(race);
    else
        m_nextRaceShot = Time::Now() + 1;
}

void Photographer::WatchView() {
    if (const Handle<SceneObject> view = MenuTapper::TopView(); view != m_view) {
        m_view = view;
        m_viewDue = Time::RealNow() + MenuTapper::READING_TIME - 0.05;
    }
    // Due 1.45 seconds after the view appears, just before MenuTapper's first tap at 1.5 could
    // close it.
    if (m_view && m_viewDue && Time::RealNow() >= *m_viewDue) {
        m_viewDue.reset();
        Shoot(m_view->Name());
    }
}

// Blobs add up while time is slowed and drop to zero at full speed. Only the crossing counts as a
// ramp: going from 18 to 21 shoots, going on from 21 does not.
void Photographer::WatchRace(const RaceWatcher& race) {
    const int before = m_blobsInSpray;
    m_blobsInSpray = Time::Scale() < 1 ? before + static_cast<int>(race.NewBlobs().size()) : 0;
    const bool isRamp = before < RAMP_BLOBS && m_blobsInSpray >= RAMP_BLOBS;
    if (!isRamp && Time::Now() < m_nextRaceShot)
        return;
    // A ramp's picture also puts off the next timed one.
    m_nextRaceShot = Time::Now() + RACE_INTERVAL;
    Shoot(fmt::format("Level{}-{}", NuGameplay::GameProgressManager::CurrentLevel(),
                      race.HasCrossedLine() ? "Bonus" : "Race"));
}

void Photographer::Shoot(const std::string& subject) {
    const std::filesystem::path file = m_folder / fmt::format("{:03}-{}.png", m_count++, subject);
    Window::Capture().SavePng(file);
}
