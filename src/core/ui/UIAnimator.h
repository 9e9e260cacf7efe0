#pragma once

#include "core/scene/BaseBehaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Animator;

namespace NuCore::UI {

/// Plays an animator's states by name and tells when they have finished.
class UIAnimator : public Utils::BaseBehaviour {
public:
    struct UIAnimState {
        static void Describe(Fields<UIAnimState>& fields);
        int GetAnimNameHash();

        std::string animationName;
        /// The clip's positions are offsets from where the object stood when the state was requested.
        bool isPositionRelative = false;
        /// The object starts the clip where it stood, and ends where the clip puts it.
        bool overrideFirstPosition = false;
        /// -1 until it is first needed.
        int animationNameHash = -1;
    };

    static void Describe(Fields<UIAnimator>& fields);

    /// Requests a listed state of an animator layer, dropping any completion that is still pending, and watches that
    /// layer from then on. Nothing happens, false is returned and `onFinished` never runs when the name is not listed
    /// or not a state of the layer, the animator is off, the object is inactive, or `checkIsPlayingFirst` finds the
    /// state playing. `startTime` and `crossFade` are shares of a clip's length; a cross-fade is always on the base.
    bool PlayAnimation(const std::string& animationName, std::function<void()> onFinished = {}, float startTime = 0,
                       bool checkIsPlayingFirst = false, float crossFade = 0, int layer = 0);
    /// The same without the checks. With no state, `onFinished` runs at once.
    void PlayAnimationInternal(UIAnimState* state, std::function<void()> onFinished, float startTime, float crossfade,
                               int layer = 0);
    /// Runs the pending completion now. Meant for a clip's event.
    void AnimationFinished();

    /// The first listed state that matches, or none. The pointer is good until a state is added.
    UIAnimState* GetAnimStateFromAnimationName(const std::string& name);
    UIAnimState* GetAnimStateFromAnimationNameHash(int hash);
    bool HasAnimationStateWithName(const std::string& name) { return GetAnimStateFromAnimationName(name) != nullptr; }
    /// Lists a state, unless one of that name is listed.
    void AddState(const std::string& name);
    /// Renames a listed state. Throws `std::out_of_range` for an index outside the list.
    void ChangeAnimaState(int index, const std::string& animationName);
    const std::vector<UIAnimState>& GetAnimationList() const { return m_animStates; }
    /// The name of the listed state that is playing; empty before any has.
    std::string GetCurrentAnim() const;

    Handle<Animator> GetAnimator() const { return m_animator; }
    void SetAnimator(Handle<Animator> animator) { m_animator = animator; }
    void StopAnimator();
    void SetAnimatorSpeed(float speed);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void SetupNewActiveAnimState(size_t index);
    size_t IndexOf(const UIAnimState& state) const { return static_cast<size_t>(&state - m_animStates.data()); }
    int ActiveHash();

    /// Left empty in an asset, it lists every state of the animator.
    std::vector<UIAnimState> m_animStates;
    Handle<Animator> m_animator;
    bool m_useFirstFrameHack = false;
    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;
    Vector3 m_startPosition;
    bool m_animStarted = false;
    std::function<void()> m_animFinishedCallback;
    /// Indices into the list.
    std::optional<size_t> m_activeUIAnimState;
    std::optional<size_t> m_incomingUIAnimState;
    bool m_activeAnimHasFinished = true;
    float m_currentClipTime = 0;
    bool m_isOverrideFirstPosition = false;
    bool m_isRelativePosition = false;
    /// The animator layer of the last request.
    int m_layer = 0;
};

} // namespace NuCore::UI
