#pragma once

#include "platform/math/Quaternion.h"

#include <string>
#include <string_view>
#include <vector>

namespace NuGameplay {

/// A value reported between two frames of a run. The game gives `key` its meaning.
struct GhostMetadata {
    GhostMetadata() = default;
    GhostMetadata(int name, Vector3 point) : key(name), vector3Value(point) {}
    GhostMetadata(int name, float number) : key(name), floatValue(number) {}
    GhostMetadata(int name, int number) : key(name), integerValue(number) {}
    GhostMetadata(int name, int integer, float number, Vector3 point)
        : key(name), vector3Value(point), integerValue(integer), floatValue(number) {}

    int key = 0;
    Vector3 vector3Value;
    int integerValue = 0;
    float floatValue = 0;
};

/// One sample of a run: the pose in the world, and what happened since the sample before.
struct GhostFrame {
    void AddMetadata(const GhostMetadata& entry) { metadata.push_back(entry); }

    Vector3 position;
    Quaternion rotation;
    /// Bit n is set when event n was reported.
    int events = 0;
    std::vector<GhostMetadata> metadata;
};

/// A recorded run. Frame k belongs to the time k / `frameRate`.
struct GhostData {
    /// Reads a run's file. Missing keys keep their defaults and unknown ones are ignored. Throws `JsonError`.
    static GhostData Parse(std::string_view text);
    /// The bytes of the run's file.
    std::string Serialise() const;

    std::string fileName;
    /// Seconds from start to finish.
    float recordingTime = 0;
    float frameRate = 30;
    std::vector<GhostFrame> frames;
};

} // namespace NuGameplay
