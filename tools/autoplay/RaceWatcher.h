#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// How one race went.
struct RaceResult {
    /// The level's index.
    int level = 0;
    bool finished = false;
    bool won = false;
    /// Game time from "Go" to the finish line.
    float seconds = 0;
    int deaths = 0;
    /// The blobs that the player placed.
    int blobs = 0;
    /// In the bank after the payout.
    std::int64_t money = 0;

    std::string ToJsonLine() const;
};

/// Follows the races as they are played, and touches nothing.
class RaceWatcher : public Tracked {
public:
    /// Game seconds after which a race that is not over counts as unfinished.
    static constexpr double TIME_LIMIT = 180;

    RaceWatcher();

    /// Call it after every frame. Gives each race once: when its results have been left, or its time is up.
    std::optional<RaceResult> Watch();

    /// From "Go" until the race is complete.
    bool IsRacing() const { return m_stage == Stage::RACING; }
    bool HasCrossedLine() const { return m_hasCrossedLine; }
    /// Where the player placed blobs in the last frame.
    const std::vector<Vector3>& NewBlobs() const { return m_newBlobs; }

private:
    enum class Stage { MENUS, RACING, RESULTS, PAID };

    void Begin();
    float Elapsed() const;

    Stage m_stage = Stage::MENUS;
    RaceResult m_result;
    double m_startTime = 0;
    bool m_hasCrossedLine = false;
    std::vector<Vector3> m_comingBlobs;
    std::vector<Vector3> m_newBlobs;
};
