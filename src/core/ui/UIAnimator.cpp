/*
 * Follows one animator layer frame by frame to tell when a requested state has finished.
 * PlayAnimation checks a request, and PlayAnimationInternal starts it and notes it as incoming;
 * the next OnFrame makes it the active state, and later frames look for its end and run the
 * callback through AnimationFinished. OnLateFrame corrects the object's position from the place
 * saved at the request. States are held as indices into the list, so the list may grow but must
 * not be reordered.
 */
#include "core/ui/UIAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"

#include <algorithm>

namespace NuCore::UI {

namespace {

constexpr int NO_HASH = -1;
constexpr float FIRST_FRAME_SECONDS = 0.02f;

} // namespace

void UIAnimator::UIAnimState::Describe(Fields<UIAnimState>& fields) {
    fields.Add("animationName", &UIAnimState::animationName)
        .Add("isPositionRelative", &UIAnimState::isPositionRelative)
        .Add("overrideFirstPosition", &UIAnimState::overrideFirstPosition);
}

// Hashes the name once and keeps the result; code that changes the name must reset the hash to
// NO_HASH, as ChangeAnimaState does.
int UIAnimator::UIAnimState::GetAnimNameHash() {
    if (animationNameHash == NO_HASH)
        animationNameHash = Animator::Hash(animationName);
    return animationNameHash;
}

void UIAnimator::Describe(Fields<UIAnimator>& fields) {
    fields.Add("animStates", &UIAnimator::m_animStates)
        .Add("animator", &UIAnimator::m_animator)
        .Add("useFirstFrameHack", &UIAnimator::m_useFirstFrameHack)
        .Add("continueAnimationOnEnable", &UIAnimator::m_continueAnimationOnEnable)
        .Add("turnOnAnimatorOnEnable", &UIAnimator::m_turnOnAnimatorOnEnable)
        .Action("AnimationFinished", &UIAnimator::AnimationFinished);
}

void UIAnimator::OnCreate() {
    if (!m_animator)
        m_animator = GetComponent<Animator>();
    if (m_animator && m_animStates.empty())
        for (const std::string& name : m_animator->StateNames())
            AddState(name);
}

void UIAnimator::OnEnable() {
    if (!m_animator)
        return;
    m_animator->SetEnabled(m_turnOnAnimatorOnEnable);
    // A request that was never seen to start is the newer one, and is still owed its completion.
    const std::optional<size_t> state = m_incomingUIAnimState ? m_incomingUIAnimState : m_activeUIAnimState;
    // Disabled when last seen at 0.4 of a clip, the state goes on from 0.4. A request that no
    // frame has seen yet starts from 0, since PlayAnimationInternal cleared the time.
    if (state && m_continueAnimationOnEnable)
        m_animator->Play(m_animStates[*state].animationName, m_currentClipTime, m_layer);
}

void UIAnimator::OnStart() {
    if (m_useFirstFrameHack && m_animator)
        m_animator->Advance(FIRST_FRAME_SECONDS);
}

void UIAnimator::OnDisable() {
    StopAnimator();
}

bool UIAnimator::PlayAnimation(const std::string& animationName, std::function<void()> onFinished, float startTime,
                               bool checkIsPlayingFirst, float crossFade, int layer) {
    if (!m_animator || !m_animator->IsEnabled() || !Object().IsActiveInHierarchy())
        return false;
    UIAnimState* state = GetAnimStateFromAnimationName(animationName);
    if (!state || !m_animator->HasState(animationName, crossFade > 0 ? 0 : layer))
        return false;
    if (checkIsPlayingFirst && m_animator->State(layer).name == animationName)
        return false;
    PlayAnimationInternal(state, std::move(onFinished), startTime, crossFade, layer);
    return true;
}

// A state that is passed in must be an element of m_animStates, because IndexOf works by pointer
// distance, and an animator must be set.
void UIAnimator::PlayAnimationInternal(UIAnimState* state, std::function<void()> onFinished, float startTime,
                                       float crossfade, int layer) {
    if (!state) {
        if (onFinished)
            onFinished();
        return;
    }
    m_animFinishedCallback = std::move(onFinished);
    m_incomingUIAnimState = IndexOf(*state);
    m_startPosition = Object().LocalPosition();
    m_isOverrideFirstPosition = state->overrideFirstPosition;
    m_isRelativePosition = state->isPositionRelative;
    m_layer = layer;
    if (crossfade > 0)
        m_animator->CrossFade(state->animationName, crossfade);
    else
        m_animator->Play(state->animationName, startTime, layer);
    m_animStarted = false;
    m_currentClipTime = 0;
}

void UIAnimator::AnimationFinished() {
    // The member is emptied before the call, so a callback can request the next animation without
    // its new completion being wiped afterwards.
    if (const auto finished = std::exchange(m_animFinishedCallback, {}))
        finished();
}

void UIAnimator::SetupNewActiveAnimState(size_t index) {
    m_activeUIAnimState = index;
    m_isOverrideFirstPosition = m_animStates[index].overrideFirstPosition;
    m_isRelativePosition = m_animStates[index].isPositionRelative;
    m_activeAnimHasFinished = false;
    m_animStarted = true;
}

int UIAnimator::ActiveHash() {
    return m_activeUIAnimState ? m_animStates[*m_activeUIAnimState].GetAnimNameHash() : NO_HASH;
}

void UIAnimator::OnFrame() {
    if (!m_animator)
        return;
    const Animator::StateInfo current = m_animator->State(m_layer);
    m_currentClipTime = current.normalisedTime;

    if (m_incomingUIAnimState) {
        // The animator enters a state inside the request, so one that it is not in now it has already left.
        SetupNewActiveAnimState(*std::exchange(m_incomingUIAnimState, std::nullopt));
        return;
    }
    // Leaving the state, reaching its end or having no length all count as finished, so a looping
    // clip seen at 1.02 has finished after one pass. The flag keeps this from running again on
    // later frames.
    if (!m_activeAnimHasFinished &&
        (current.hash != ActiveHash() || current.normalisedTime >= 1 || current.length <= 0)) {
        m_activeAnimHasFinished = true;
        AnimationFinished();
    }
    // The animator may have moved on by its own transition: a listed state is adopted, while an
    // unlisted one leaves the finished state active.
    if (current.hash != ActiveHash())
        if (const UIAnimState* entered = GetAnimStateFromAnimationNameHash(current.hash))
            SetupNewActiveAnimState(IndexOf(*entered));
}

void UIAnimator::OnLateFrame() {
    const Vector3 animated = Object().LocalPosition();
    // The clip must write the position each frame, or the offset would pile up. With a start of x
    // 100 and a clip at x -20, the object stands at 80.
    if (m_isRelativePosition) {
        Object().SetLocalPosition(animated + m_startPosition);
    } else if (m_isOverrideFirstPosition) {
        // From x 100 to a clip at 300, a time of 0.25 gives 150; until OnFrame has taken up the
        // request, t is 0 and the object holds its place.
        const float t = m_animStarted ? m_animator->State(m_layer).normalisedTime : 0;
        Object().SetLocalPosition(Math::Lerp(m_startPosition, animated, t));
    }
}

UIAnimator::UIAnimState* UIAnimator::GetAnimStateFromAnimationName(const std::string& name) {
    const auto found = std::find_if(m_animStates.begin(), m_animStates.end(),
                                    [&](const UIAnimState& state) { return state.animationName == name; });
    return found == m_animStates.end() ? nullptr : &*found;
}

UIAnimator::UIAnimState* UIAnimator::GetAnimStateFromAnimationNameHash(int hash) {
    const auto found = std::find_if(m_animStates.begin(), m_animStates.end(),
                                    [&](UIAnimState& state) { return state.GetAnimNameHash() == hash; });
    return found == m_animStates.end() ? nullptr : &*found;
}

void UIAnimator::AddState(const std::string& name) {
    if (!HasAnimationStateWithName(name))
        m_animStates.push_back({name});
}

void UIAnimator::ChangeAnimaState(int index, const std::string& animationName) {
    // A negative index converts to a huge unsigned one, so at() throws for it too.
    UIAnimState& state = m_animStates.at(index);
    state.animationName = animationName;
    state.animationNameHash = NO_HASH;
}

std::string UIAnimator::GetCurrentAnim() const {
    return m_activeUIAnimState ? m_animStates[*m_activeUIAnimState].animationName : "";
}

// Leaves the active state, the pending request and the callback in place, which lets OnEnable
// resume them.
void UIAnimator::StopAnimator() {
    if (m_animator)
        m_animator->SetEnabled(false);
}

void UIAnimator::SetAnimatorSpeed(float speed) {
    m_animator->SetSpeed(speed);
}

} // namespace NuCore::UI
