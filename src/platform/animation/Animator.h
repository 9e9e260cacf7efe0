#pragma once

#include "platform/animation/Poser.h"
#include "platform/scene/Event.h"

/// Plays one of its named states on the objects below it, each frame between the routines and `OnLateFrame`.
/// Disabling it holds the pose and the time; deactivating its object sends it back to the starting state.
///
/// It has layers, each with states of its own and playing one of them. Layer 0, the base, has the animator's own
/// `states` and `start`; the authored `layers` follow it in order, and each keys what its state keys over the layers
/// before it. What an upper layer's state does not key is left to those layers, unless none of them keys it either,
/// in which case it goes back to its authored value as on the base.
class Animator : public Component {
public:
    /// One layer above the base, as authored.
    struct Layer {
        static void Describe(Fields<Layer>& fields);

        std::shared_ptr<const AnimationStates> states;
        /// The state it starts in; the first one unless given.
        std::string start;
    };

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

    /// The names of every layer's states, the base's first; a name that two layers share is given once.
    std::vector<std::string> StateNames() const;
    /// The base and the layers above it.
    int LayerCount() const { return 1 + static_cast<int>(m_upperLayers.size()); }
    /// False also for a layer that does not exist.
    bool HasState(std::string_view name, int layer = 0) const;
    /// The state that a layer plays or fades into; nothing for a layer that does not exist. It changes inside `Play`
    /// and `CrossFade`; the pose follows with the frame.
    StateInfo State(int layer = 0) const;

    /// Jumps to a state of a layer. A state or a layer that does not exist is passed over with a warning.
    void Play(std::string_view name, float normalisedTime = 0, int layer = 0);
    void Play(int hash, float normalisedTime = 0, int layer = 0);
    /// Blends from the present pose into a state, over that share of the state's length. A looping state that is
    /// already playing just goes on.
    void CrossFade(std::string_view name, float normalisedDuration, int layer = 0);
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
    /// A layer as it plays.
    struct Playing {
        std::shared_ptr<const AnimationStates> states;
        std::string start;
        Poser poser;
        /// Nothing until a state other than the starting one is asked for.
        std::optional<std::size_t> current;
        float time = 0;
        float fadeLength = 0;
        float fadeLeft = 0;

        std::optional<std::size_t> IndexOf(int hash) const;
        std::size_t Current() const { return current ? *current : IndexOf(Hash(start)).value_or(0); }
        const AnimationClip& Clip() const { return *states->list[Current()].clip; }
        bool IsEmpty() const { return !states || states->list.empty(); }
    };

    /// The layer, or null after a warning.
    Playing* Find(std::string_view name, int layer);
    void Enter(Playing& layer, std::size_t state, float seconds, float fadeSeconds);
    void RememberBones(SceneObject& bone);
    void Pose(Playing& layer);
    void PullHand();
    /// False when an action changed the state.
    bool SendEvents(const Playing& layer, float from, float to);

    std::shared_ptr<const AnimationStates> m_states;
    /// The state it starts in; the first one unless given.
    std::string m_start;
    std::vector<Layer> m_upperLayers;
    float m_speed = 1;
    /// Follows real time, so it plays on while the game is slowed or frozen.
    bool m_unscaled = false;
    /// The top bone of a model that can be a ragdoll. Enabling the animator takes its bones back from physics.
    Handle<SceneObject> m_skeleton;
    Handle<SceneObject> m_rightHand;
    /// Where the right elbow points, in this object's space.
    Vector3 m_elbowDirection{0.5f, -0.6f, -1};

    /// The base first. Made at creation from the fields above.
    std::vector<Playing> m_layers;
    std::vector<Bone> m_bones;
    Goal m_goal;
    /// Counts the states entered, to notice a change made by a callback.
    int m_entries = 0;
};
