/*
 * Plays clips on an object, in a base layer and further layers above it. `OnCreate` builds the
 * playing layers from the authored fields and enters the animator in `s_animators`, which
 * `AdvanceAll` walks once a frame. `Advance` moves the clocks and poses the layers, then pulls the
 * hand, and only then sends events and follows `next`, so actions see the finished pose. State
 * changes go through `Enter`, whose count in `m_entries` tells `SendEvents` that an action has
 * changed what is playing.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/TwoBoneIK.h"
#include "platform/content/Fields.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace {

std::vector<Handle<Animator>> s_animators;

} // namespace

void Animator::Layer::Describe(Fields<Layer>& fields) {
    fields.Add("states", &Layer::states).Add("start", &Layer::start);
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("states", &Animator::m_states)
        .Add("start", &Animator::m_start)
        .Add("layers", &Animator::m_upperLayers)
        .Add("speed", &Animator::m_speed)
        .Add("unscaled", &Animator::m_unscaled)
        .Add("skeleton", &Animator::m_skeleton)
        .Add("rightHand", &Animator::m_rightHand)
        .Add("elbowDirection", &Animator::m_elbowDirection)
        .Action("FadeTo", &Animator::FadeTo);
}

void Animator::AdvanceAll() {
    std::erase_if(s_animators, [](const Handle<Animator>& animator) { return !animator; });
    // Animators on unscaled time are capped here, so that a long stall does not throw them far
    // ahead.
    const float realDelta = std::min(Time::RealDelta(), Time::MAX_DELTA);
    // By index, because a clip can bring more animators to life.
    for (std::size_t i = 0; i < s_animators.size(); ++i)
        if (Animator* animator = s_animators[i].Get(); animator && animator->IsActiveAndEnabled())
            animator->Protect([&] { animator->Advance(animator->m_unscaled ? realDelta : Time::Delta()); });
}

void Animator::OnCreate() {
    // A copy comes with the layers of what it was copied from.
    m_layers.assign(1, {.states = m_states, .start = m_start});
    for (const Layer& layer : m_upperLayers)
        m_layers.push_back({.states = layer.states, .start = layer.start});
    // Layers are built from the bottom up, and each poser is given the properties that the layers
    // beneath it key.
    std::set<std::string> keyedBelow;
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        Playing& layer = m_layers[i];
        if (!layer.start.empty() && !HasState(layer.start, static_cast<int>(i)))
            throw AssetError(fmt::format("no state of layer {} is named '{}'", i, layer.start));
        if (layer.states) {
            layer.poser = Poser(Object(), *layer.states, keyedBelow);
            layer.poser.AddProperties(keyedBelow);
        }
    }
    if (m_skeleton)
        RememberBones(*m_skeleton);
    // Comes last, so an animator whose set-up threw is never advanced.
    s_animators.emplace_back(this);
}

// Records the bone and everything below it, parents first. Scale is not kept.
void Animator::RememberBones(SceneObject& bone) {
    m_bones.push_back({bone, bone.LocalPosition(), bone.LocalRotation()});
    for (const Handle<SceneObject>& child : bone.Children())
        RememberBones(*child);
}

// Puts the skeleton back to its recorded pose, so bones that the coming clip does not key keep
// nothing from an earlier one.
void Animator::OnEnable() {
    for (const Bone& bone : m_bones) {
        if (bone.object) {
            bone.object->SetLocalPosition(bone.position);
            bone.object->SetLocalRotation(bone.rotation);
        }
    }
}

void Animator::OnDisable() {
    // Switching off only the component keeps its place in the clips; an inactive object starts
    // over.
    if (!Object().IsActiveInHierarchy()) {
        for (Playing& layer : m_layers) {
            // State 0 is only passed through, as `reset` drops it again. The call is there to
            // clear the time and the fade and to raise `m_entries`.
            Enter(layer, 0, 0, 0);
            layer.current.reset();
        }
    }
}

std::vector<std::string> Animator::StateNames() const {
    // From the authored fields, since a sibling's `OnCreate` may ask before this one's has run.
    std::vector<std::string> names;
    const auto add = [&names](const std::shared_ptr<const AnimationStates>& states) {
        for (std::size_t i = 0; states && i < states->list.size(); ++i)
            if (std::find(names.begin(), names.end(), states->list[i].name) == names.end())
                names.push_back(states->list[i].name);
    };
    add(m_states);
    for (const Layer& layer : m_upperLayers)
        add(layer.states);
    return names;
}

// Takes the first state with that hash, and finds nothing in a layer without states.
std::optional<std::size_t> Animator::Playing::IndexOf(int hash) const {
    for (std::size_t i = 0; states && i < states->list.size(); ++i)
        if (states->list[i].hash == hash)
            return i;
    return {};
}

bool Animator::HasState(std::string_view name, int layer) const {
    // From the authored fields, like the names.
    if (layer < 0 || layer >= LayerCount())
        return false;
    // Layer 0 is the animator's own set of states; layer 1 is the first entry of `m_upperLayers`.
    const auto& states = layer == 0 ? m_states : m_upperLayers[layer - 1].states;
    return states &&
           std::ranges::any_of(states->list, [hash = Hash(name)](const auto& state) { return state.hash == hash; });
}

Animator::Playing* Animator::Find(std::string_view name, int layer) {
    if (layer < 0 || layer >= LayerCount()) {
        Log::Warning("{}: the animator has no layer {}", Object().Path(), layer);
        return nullptr;
    }
    if (!HasState(name, layer)) {
        Log::Warning("{}: no animation state of layer {} is named '{}'", Object().Path(), layer, name);
        return nullptr;
    }
    // An animator that has never been active has nothing playing yet, and starts from its start states.
    return layer < static_cast<int>(m_layers.size()) ? &m_layers[layer] : nullptr;
}

Animator::StateInfo Animator::State(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size()) || m_layers[layer].IsEmpty())
        return {};
    const Playing& playing = m_layers[layer];
    const AnimationStates::State& state = playing.states->list[playing.Current()];
    const float length = state.clip->length;
    // The time is not wrapped or capped: 3 seconds into a 2 second clip gives 1.5. A clip without
    // length counts as finished.
    return {state.name, state.hash, length > 0 ? playing.time / length : 1, length};
}

void Animator::Play(std::string_view name, float normalisedTime, int layer) {
    // `Find` is called for its warnings; the overload that takes a hash ignores an unknown state
    // silently.
    if (Find(name, layer))
        Play(Hash(name), normalisedTime, layer);
}

void Animator::Play(int hash, float normalisedTime, int layer) {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size()))
        return;
    Playing& playing = m_layers[layer];
    // 0.5 starts a 2 second clip at 1 second. The state is entered without a fade, and from the
    // new time even if it is already playing.
    if (const std::optional<std::size_t> state = playing.IndexOf(hash))
        Enter(playing, *state, std::max(normalisedTime, 0.0f) * playing.states->list[*state].clip->length, 0);
}

void Animator::CrossFade(std::string_view name, float normalisedDuration, int layer) {
    Playing* playing = Find(name, layer);
    if (!playing)
        return;
    // `Find` has already confirmed the name, so the index exists.
    const std::size_t state = *playing->IndexOf(Hash(name));
    // A loop that is already playing runs on, so asking for it every frame does no harm; a clip
    // that does not loop starts again. The fade is a share of the new clip's length: 0.25 of 2
    // seconds is half a second.
    if (!(state == playing->Current() && playing->Clip().loop))
        Enter(*playing, state, 0, normalisedDuration * playing->states->list[state].clip->length);
}

void Animator::Enter(Playing& layer, std::size_t state, float seconds, float fadeSeconds) {
    layer.current = state;
    layer.time = seconds;
    layer.fadeLength = layer.fadeLeft = fadeSeconds;
    layer.poser.BeginFade();
    ++m_entries;
}

void Animator::Advance(float seconds) {
    // Keeps each layer's time from before the move, because events are sent only after the layers
    // have been posed.
    std::vector<float> before(m_layers.size());
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        Playing& layer = m_layers[i];
        if (layer.IsEmpty())
            continue;
        before[i] = layer.time;
        layer.time += seconds * m_speed;
        layer.fadeLeft -= seconds * m_speed;
        Pose(layer);
    }
    if (m_rightHand && !m_layers[0].IsEmpty())
        PullHand();
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        Playing& layer = m_layers[i];
        if (layer.IsEmpty())
            continue;
        const AnimationClip& clip = layer.Clip();
        // The time beyond the end carries over: at 2.1 seconds of a 2 second clip the next state
        // begins at 0.1. If an action has entered a state, that choice stands and `next` is not
        // followed.
        if (SendEvents(layer, before[i], layer.time) && !clip.next.empty() && layer.time >= clip.length)
            Enter(layer, *layer.IndexOf(Hash(clip.next)), layer.time - clip.length, clip.fade);
    }
}

void Animator::Pose(Playing& layer) {
    const AnimationClip& clip = layer.Clip();
    // Rises from 0 to 1 as the fade runs out: with 0.1 of 0.4 seconds left the weight is about
    // 0.84.
    const float weight = layer.fadeLeft > 0 ? Math::SmoothStep(1, 0, layer.fadeLeft / layer.fadeLength) : 1;
    layer.poser.Apply(layer.Current(),
                      clip.loop ? Math::Repeat(layer.time, clip.length) : std::min(layer.time, clip.length), weight);
}

void Animator::PullHand() {
    // Raised before `m_goal` is read, so a listener can still set the goal for this frame.
    SolvingIK.Raise();
    if (m_goal.weight <= 0)
        return;
    // A weight of 0.5 aims halfway between the animated hand and the goal. The elbow direction is
    // given in the animator's own space.
    SolveTwoBoneIK(*m_rightHand, Math::Lerp(m_rightHand->Position(), m_goal.position, m_goal.weight),
                   Object().TransformDirection(m_elbowDirection));
    // Set after the arm is solved, since turning the bones above carries the hand with them.
    m_rightHand->SetRotation(Quaternion::Slerp(m_rightHand->Rotation(), m_goal.rotation, m_goal.weight));
}

bool Animator::SendEvents(const Playing& layer, float from, float to) {
    const AnimationClip& clip = layer.Clip();
    const int entries = m_entries;
    const bool repeats = clip.loop && clip.length > 0;
    for (const AnimationClip::Cue& cue : clip.events) {
        // Finds the cue's latest turn that is not after `to`. For a cue at 0.5 in a 2 second loop
        // and a move from 4.4 to 4.6, two laps make it due at 4.5. A move across several laps
        // sends it once.
        const float laps = repeats ? std::max(std::floor((to - cue.time) / clip.length), 0.0f) : 0;
        const float due = cue.time + laps * clip.length;
        // `from` itself is left out, so a cue is not sent again by the next frame. The exception
        // at 0 lets a cue at the very start go out.
        const bool reached = due <= to && (due > from || (from == 0 && to > 0));
        if (reached && !SendAction(Object(), cue.action, cue.argument))
            throw AssetError("nothing takes the animation event '" + cue.action + "'");
        // An action may have entered another state, and the remaining cues belong to the clip that
        // was playing before.
        if (m_entries != entries)
            return false;
    }
    return true;
}
