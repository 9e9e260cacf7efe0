#pragma once

#include "platform/animation/AnimatedProperty.h"
#include "platform/animation/AnimationClip.h"

#include <set>

/// Puts the values of a set of clips on the objects that they key. A property that one clip keys and another does
/// not goes back to its authored value when the other begins, and is left alone from then on.
class Poser {
public:
    Poser() = default;
    /// Looks up every property, from `root`. One named in `keptElsewhere` never goes back to its authored value here:
    /// something else keys it. Throws `AssetError`.
    Poser(SceneObject& root, const AnimationStates& states, const std::set<std::string>& keptElsewhere = {});

    /// Adds the name of every property that it keys.
    void AddProperties(std::set<std::string>& names) const;

    /// Makes the present pose the one that the next clip fades from.
    void BeginFade();
    /// Shows the clip of a state at a time. With a `weight` below 1 it is still fading in.
    void Apply(std::size_t state, float seconds, float weight);

private:
    struct Channel {
        std::string name;
        AnimatedProperty property;
        /// For each state, its track for this property, if it has one.
        std::vector<const AnimationTrack*> tracks;
        AnimationValue shown;
        AnimationValue fadeFrom;
        bool atRest = true;
        bool rests = true;
    };

    std::vector<Channel> m_channels;
};
