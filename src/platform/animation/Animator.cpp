#include "platform/animation/Animator.h"

#include "platform/animation/TwoBoneIK.h"
#include "platform/content/Fields.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"

namespace {

std::vector<Handle<Animator>> s_animators;

} // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("states", &Animator::m_states)
        .Add("start", &Animator::m_start)
        .Add("speed", &Animator::m_speed)
        .Add("unscaled", &Animator::m_unscaled)
        .Add("skeleton", &Animator::m_skeleton)
        .Add("rightHand", &Animator::m_rightHand)
        .Add("elbowDirection", &Animator::m_elbowDirection)
        .Action("FadeTo", &Animator::FadeTo);
}

void Animator::AdvanceAll() {
    std::erase_if(s_animators, [](const Handle<Animator>& animator) { return !animator; });
    const float realDelta = std::min(Time::RealDelta(), Time::MAX_DELTA);
    // By index, because a clip can bring more animators to life.
    for (std::size_t i = 0; i < s_animators.size(); ++i)
        if (Animator* animator = s_animators[i].Get(); animator && animator->IsActiveAndEnabled())
            animator->Protect([&] { animator->Advance(animator->m_unscaled ? realDelta : Time::Delta()); });
}

void Animator::OnCreate() {
    if (!m_start.empty() && !HasState(m_start))
        throw AssetError("no state is named '" + m_start + "'");
    if (m_states)
        m_poser = Poser(Object(), *m_states);
    if (m_skeleton)
        RememberBones(*m_skeleton);
    s_animators.emplace_back(this);
}

void Animator::RememberBones(SceneObject& bone) {
    m_bones.push_back({bone, bone.LocalPosition(), bone.LocalRotation()});
    for (const Handle<SceneObject>& child : bone.Children())
        RememberBones(*child);
}

void Animator::OnEnable() {
    for (const Bone& bone : m_bones) {
        if (bone.object) {
            bone.object->SetLocalPosition(bone.position);
            bone.object->SetLocalRotation(bone.rotation);
        }
    }
}

void Animator::OnDisable() {
    if (!Object().IsActiveInHierarchy()) {
        Enter(0, 0, 0);
        m_current.reset();
    }
}

std::vector<std::string> Animator::StateNames() const {
    std::vector<std::string> names;
    if (m_states)
        for (const AnimationStates::State& state : m_states->list)
            names.push_back(state.name);
    return names;
}

std::optional<std::size_t> Animator::IndexOf(int hash) const {
    for (std::size_t i = 0; m_states && i < m_states->list.size(); ++i)
        if (m_states->list[i].hash == hash)
            return i;
    return {};
}

std::optional<std::size_t> Animator::Require(std::string_view name) const {
    const std::optional<std::size_t> state = IndexOf(Hash(name));
    if (!state)
        Log::Warning("{}: no animation state is named '{}'", Object().Path(), name);
    return state;
}

std::size_t Animator::Current() const {
    return m_current ? *m_current : IndexOf(Hash(m_start)).value_or(0);
}

Animator::StateInfo Animator::State() const {
    if (!m_states || m_states->list.empty())
        return {};
    const AnimationStates::State& state = m_states->list[Current()];
    const float length = state.clip->length;
    return {state.name, state.hash, length > 0 ? m_time / length : 1, length};
}

void Animator::Play(std::string_view name, float normalisedTime) {
    if (Require(name))
        Play(Hash(name), normalisedTime);
}

void Animator::Play(int hash, float normalisedTime) {
    if (const std::optional<std::size_t> state = IndexOf(hash))
        Enter(*state, std::max(normalisedTime, 0.0f) * m_states->list[*state].clip->length, 0);
}

void Animator::CrossFade(std::string_view name, float normalisedDuration) {
    const std::optional<std::size_t> state = Require(name);
    if (state && !(*state == Current() && Clip().loop))
        Enter(*state, 0, normalisedDuration * m_states->list[*state].clip->length);
}

void Animator::Enter(std::size_t state, float seconds, float fadeSeconds) {
    m_current = state;
    m_time = seconds;
    m_fadeLength = m_fadeLeft = fadeSeconds;
    m_poser.BeginFade();
    ++m_entries;
}

void Animator::Advance(float seconds) {
    if (State().hash < 0)
        return;
    const float before = m_time;
    m_time += seconds * m_speed;
    m_fadeLeft -= seconds * m_speed;
    Pose();
    const AnimationClip& clip = Clip();
    if (SendEvents(before, m_time) && !clip.next.empty() && m_time >= clip.length)
        Enter(*IndexOf(Hash(clip.next)), m_time - clip.length, clip.fade);
}

void Animator::Pose() {
    const AnimationClip& clip = Clip();
    const float weight = m_fadeLeft > 0 ? Math::SmoothStep(1, 0, m_fadeLeft / m_fadeLength) : 1;
    m_poser.Apply(Current(), clip.loop ? Math::Repeat(m_time, clip.length) : std::min(m_time, clip.length), weight);
    if (m_rightHand)
        PullHand();
}

void Animator::PullHand() {
    SolvingIK.Raise();
    if (m_goal.weight <= 0)
        return;
    SolveTwoBoneIK(*m_rightHand, Math::Lerp(m_rightHand->Position(), m_goal.position, m_goal.weight),
                   Object().TransformDirection(m_elbowDirection));
    m_rightHand->SetRotation(Quaternion::Slerp(m_rightHand->Rotation(), m_goal.rotation, m_goal.weight));
}

bool Animator::SendEvents(float from, float to) {
    const AnimationClip& clip = Clip();
    const int entries = m_entries;
    const bool repeats = clip.loop && clip.length > 0;
    for (const AnimationClip::Cue& cue : clip.events) {
        const float laps = repeats ? std::max(std::floor((to - cue.time) / clip.length), 0.0f) : 0;
        const float due = cue.time + laps * clip.length;
        const bool reached = due <= to && (due > from || (from == 0 && to > 0));
        if (reached && !SendAction(Object(), cue.action, cue.argument))
            throw AssetError("nothing takes the animation event '" + cue.action + "'");
        if (m_entries != entries)
            return false;
    }
    return true;
}
