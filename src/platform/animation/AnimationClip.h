#pragma once

#include "platform/animation/AnimationTrack.h"

#include <memory>

struct FieldContext;

/// What an animator does in one state. `docs/content.md` shows how it is written.
struct AnimationClip {
    struct Keyed {
        /// "path:property", as `AnimatedProperty` takes it.
        std::string property;
        AnimationTrack track;
    };
    /// An action to call on the animator's object when the clip reaches `time`.
    struct Cue {
        float time = 0;
        std::string action;
        Json argument;
    };

    std::vector<Keyed> tracks;
    std::vector<Cue> events;
    /// In seconds; the time of the last key or event unless it is given.
    float length = 0;
    bool loop = false;
    /// The state that follows by itself, if any, and the seconds it takes to fade in.
    std::string next;
    float fade = 0;
};

/// The named clips of an animator, in the order written.
struct AnimationStates {
    struct State {
        std::string name;
        int hash = 0;
        std::shared_ptr<const AnimationClip> clip;
    };

    /// The number that stands for a state's name; never negative.
    static int Hash(std::string_view name);

    std::vector<State> list;
};

void ReadField(AnimationClip& clip, const Json& json, const FieldContext&);
void ReadField(AnimationStates& states, const Json& json, const FieldContext&);
