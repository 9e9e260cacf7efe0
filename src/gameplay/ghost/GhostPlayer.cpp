/*
 * Playback runs through InternalUpdate, which is called from the physics step or from the late
 * frame, as m_fixedUpdate says. It moves the clock, finds the two recorded frames around it, fires
 * the events of the frames it passed and hands the driven object a blended pose. m_time says where
 * playback is, while m_lastFrame remembers how far events have fired. Reset sets both to zero, at
 * the start and on each GhostReset.
 */
#include "gameplay/ghost/GhostPlayer.h"

#include "gameplay/ghost/GhostManager.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"

namespace NuGameplay {

void GhostPlayer::Describe(Fields<GhostPlayer>& fields) {
    fields.Add("topSpeedModifier", &GhostPlayer::m_topSpeedModifier)
        .Add("lerpTime", &GhostPlayer::m_lerpTime)
        .Add("fixedUpdate", &GhostPlayer::m_fixedUpdate);
}

void GhostPlayer::Rewind(float timeToRewind) {
    // m_lastFrame stays as it is, so frames replayed after a rewind also count as not new and pass
    // null metadata.
    m_time = std::max(0.0f, m_time - timeToRewind);
}

void GhostPlayer::OnCreate() {
    GhostReset.Add(this, &GhostPlayer::Reset);
}

void GhostPlayer::OnPhysicsStep() {
    if (m_fixedUpdate)
        InternalUpdate(Time::Delta());
}

void GhostPlayer::OnLateFrame() {
    if (!m_fixedUpdate)
        InternalUpdate(Time::Delta());
}

void GhostPlayer::Reset() {
    m_time = 0;
    m_lastFrame = 0;
    // The pull onto the path starts from where the object stands at this moment, so it must be in
    // place before the reset.
    m_initialPos = Object().Position();
    m_doRubberBanding = GhostManager::RubberBandingOnPlay();
}

void GhostPlayer::InternalUpdate(float deltaTime) {
    // Held for the whole step, because the driven object may set another run from a callback.
    const std::shared_ptr<const GhostData> run = m_ghostData;
    if (!run || !m_aiController->IsMoving())
        return;
    const float speed = (m_doRubberBanding ? m_aiController->RubberbandingValue() : 1) * m_topSpeedModifier;
    // A negative speed factor can turn the clock back, and the floor of zero keeps the frame index
    // from going negative.
    m_time = std::max(0.0f, m_time + speed * deltaTime);

    // At 10 frames per second, 0.525 seconds give a progress of 5.25: a quarter of the way from
    // frame 5 to frame 6.
    const float progress = m_time * run->frameRate;
    const int reached = Math::ToInt(progress);
    // The last frame has no successor to blend with, so reaching it ends the run. The signed size
    // makes an empty run end here too, as 0 >= -1.
    if (reached >= std::ssize(run->frames) - 1) {
        // Let go of before Finish, so that a run started from inside that call is not wiped out.
        m_ghostData = nullptr;
        m_aiController->Finish();
        return;
    }

    const GhostFrame& from = run->frames[reached];
    const GhostFrame& to = run->frames[reached + 1];
    const bool isNewFrame = m_lastFrame < reached;
    // A long step can pass several frames, and each of them gets its events, in order.
    while (m_lastFrame < reached)
        TriggerEvents(run->frames[++m_lastFrame]);

    const float blend = progress - static_cast<float>(reached);
    Vector3 position = Math::Lerp(from.position, to.position, blend);
    // With a lerp time of 3, the object is halfway between its start and the path at 1.5 seconds.
    // A lerp time of 0 skips this and so never divides by zero.
    if (m_time < m_lerpTime)
        position = Math::Lerp(m_initialPos, position, m_time / m_lerpTime);
    m_aiController->SetRecordData(position, Quaternion::Lerp(from.rotation, to.rotation, blend),
                                  isNewFrame ? &from.metadata : nullptr);
}

void GhostPlayer::TriggerEvents(const GhostFrame& frame) const {
    int event = 0;
    // Bit n stands for event n, so a mask of 5 triggers events 0 and 2. Being unsigned, the mask
    // shifts in zeros and the loop ends even when the top bit is set.
    for (auto mask = static_cast<unsigned>(frame.events); mask != 0; mask >>= 1, ++event)
        if (mask & 1)
            m_aiController->TriggerEvent(event, frame.metadata);
}

} // namespace NuGameplay
