#pragma once

#include "gameplay/ghost/GhostData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace NuGameplay {

/// What a `GhostPlayer` drives. A component implements it.
class IGhostPlayerInterface {
public:
    virtual ~IGhostPlayerInterface() = default;

    /// The pose to take now. `metadata` is that of the frame just reached; null when the step reached no new one.
    virtual void SetRecordData(Vector3 position, Quaternion rotation, const std::vector<GhostMetadata>* metadata) = 0;
    /// One recorded event, with the metadata of its frame.
    virtual void TriggerEvent(int recordedEvent, const std::vector<GhostMetadata>& metadata) = 0;
    /// The run has ended.
    virtual void Finish() = 0;
    /// Playback stands still while this is false.
    virtual bool IsMoving() = 0;
    /// The factor on the playback speed.
    virtual float RubberbandingValue() = 0;
};

/// Replays a run on a clock of its own. It moves nothing itself: poses and events go to the driven object.
class GhostPlayer : public Component {
public:
    /// Sends every player back to the start of its run.
    static inline Event<> GhostReset;
    static void SendGhostResetEvent() { GhostReset.Raise(); }

    static void Describe(Fields<GhostPlayer>& fields);

    /// Plays the run from wherever the clock stands.
    void StartPlayback(std::shared_ptr<const GhostData> ghostData) { m_ghostData = std::move(ghostData); }
    void RegisterAiController(Handle<IGhostPlayerInterface> ai) { m_aiController = ai; }
    /// Moves the clock back. Events that have fired do not fire again.
    void Rewind(float timeToRewind);
    /// Seconds over which the object is pulled from where it started onto the recorded path.
    float LerpTime() const { return m_lerpTime; }

private:
    void OnCreate() override;
    void OnStart() override { Reset(); }
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void Reset();
    void InternalUpdate(float deltaTime);
    void TriggerEvents(const GhostFrame& frame) const;

    Handle<IGhostPlayerInterface> m_aiController;
    std::shared_ptr<const GhostData> m_ghostData;
    Vector3 m_initialPos;
    float m_time = 0;
    int m_lastFrame = 0;
    float m_topSpeedModifier = 1;
    float m_lerpTime = 3;
    bool m_fixedUpdate = true;
    bool m_doRubberBanding = false;
};

} // namespace NuGameplay
