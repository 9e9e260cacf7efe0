#pragma once

#include "platform/animation/Poser.h"
#include "platform/scene/Event.h"

/// Plays one of its named states on the objects below it, each frame between the routines and `OnLateFrame`.
/// Disabling it holds the pose and the time; deactivating its object sends it back to the starting state.
class Animator : public Component {
public:
    struct StateInfo {
        std::string_view name;
        int hash = -1;
        /// 0 at the clip's start and 1 at its end; it goes on counting past that.
        float normalisedTime = 0;
        /// Seconds at speed 1.
        float length = 0;
    };

    static void Describe(Fields<Animator>& fields);
    /// The number that stands for a state's name; never negative.
    static int Hash(std::string_view name) { return AnimationStates::Hash(name); }
    /// For the frame loop.
    static void AdvanceAll();

    std::vector<std::string> StateNames() const;
    bool HasState(std::string_view name) const { return IndexOf(Hash(name)).has_value(); }
    /// The state being played or faded into. It changes inside `Play` and `CrossFade`; the pose follows with the frame.
    StateInfo State() const;

    /// Jumps to a state. One that does not exist is passed over with a warning.
    void Play(std::string_view name, float normalisedTime = 0);
    void Play(int hash, float normalisedTime = 0);
    /// Blends from the present pose into a state, over that share of the state's length. A looping state that is
    /// already playing just goes on.
    void CrossFade(std::string_view name, float normalisedDuration);
    /// The same with a short blend, as an action for assets.
    void FadeTo(const std::string& name) { CrossFade(name, 0.2f); }
    /// Moves on by that many seconds, times the speed, and shows the pose at once.
    void Advance(float seconds);

    float Speed() const { return m_speed; }
    /// Negative counts as 0.
    void SetSpeed(float speed) { m_speed = std::max(speed, 0.0f); }

    /// Empty unless the model has one.
    Handle<SceneObject> RightHand() const { return m_rightHand; }
    /// Pulls the right hand to a world pose, by a weight of 0..1, until it is called again.
    void SetRightHandGoal(Vector3 position, Quaternion rotation, float weight) {
        m_goal = {position, rotation, weight};
    }

    /// Raised after the clip has posed the model and before the hand is pulled: the moment to set its goal.
    Event<> SolvingIK;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Goal {
        Vector3 position;
        Quaternion rotation;
        float weight = 0;
    };
    struct Bone {
        Handle<SceneObject> object;
        Vector3 position;
        Quaternion rotation;
    };

    std::optional<std::size_t> IndexOf(int hash) const;
    std::optional<std::size_t> Require(std::string_view name) const;
    std::size_t Current() const;
    const AnimationClip& Clip() const { return *m_states->list[Current()].clip; }
    void Enter(std::size_t state, float seconds, float fadeSeconds);
    void RememberBones(SceneObject& bone);
    void Pose();
    void PullHand();
    /// False when an action changed the state.
    bool SendEvents(float from, float to);

    std::shared_ptr<const AnimationStates> m_states;
    /// The state it starts in; the first one unless given.
    std::string m_start;
    float m_speed = 1;
    /// Follows real time, so it plays on while the game is slowed or frozen.
    bool m_unscaled = false;
    /// The top bone of a model that can be a ragdoll. Enabling the animator takes its bones back from physics.
    Handle<SceneObject> m_skeleton;
    Handle<SceneObject> m_rightHand;
    /// Where the right elbow points, in this object's space.
    Vector3 m_elbowDirection{0.5f, -0.6f, -1};

    Poser m_poser;
    std::vector<Bone> m_bones;
    Goal m_goal;
    /// Nothing until a state other than the starting one is asked for.
    std::optional<std::size_t> m_current;
    float m_time = 0;
    float m_fadeLength = 0;
    float m_fadeLeft = 0;
    /// Counts the states entered, to notice a change made by a callback.
    int m_entries = 0;
};
