#pragma once

#include "core/scene/MonoSingleton.h"

class Animator;
class Camera;

/// The race camera. It waits in a start pose, flies to the race pose during the countdown, then follows its target.
class CameraController : public NuCore::Utils::MonoSingleton<CameraController> {
public:
    static void Describe(Fields<CameraController>& fields);

    Handle<Camera> GetCamera() const { return m_camera; }
    void SetTarget(Handle<SceneObject> target) { m_target = target; }
    /// Left far enough behind, along the track, never to be seen again.
    bool IsOffScreen(Vector3 pos) const { return pos.z < Object().Position().z - m_visibleRange; }
    /// The camera's place on that orbit round the target. Angles are in degrees. Throws without a target.
    Vector3 GetFollowPos(float yaw, float pitch, float distance) const;

    /// Takes the race pose from the settings.
    void SetCameraValues();
    /// Ends any animated move, and goes back to the orbit of the settings.
    void ResetCamera();
    /// Flies to the race pose, then follows. With `delay` it first waits a moment for a target; without one it stays.
    Routine PanToFollowPos(bool delay);

private:
    void Init() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnLevelGenerated();
    void OnGameStarted();
    void OnRestarted();
    void SnapToRacePos();
    void LookAtCharacterWithOffset();
    Vector3 ToTarget() const;

    float m_yaw = 0;
    float m_pitch = 0;
    float m_distance = 0;
    Handle<Animator> m_animator;
    Handle<Camera> m_camera;
    float m_visibleRange = 10;
    /// The camera follows its target no lower than this.
    float m_yLimit = 0;
    float m_startYaw = 0;
    float m_startPitch = 0;
    float m_startDistance = 10;
    Vector3 m_lookOffset;
    /// Added to the unit direction to the target, so small values turn it far.
    Vector3 m_startLookOffset;
    /// The yaw, pitch and distance that the intro pan bends toward.
    Vector3 m_transitionPosData;
    Vector3 m_transitionLookOffset;
    Handle<SceneObject> m_target;
    /// Yaw, pitch and distance.
    Vector3 m_initialCameraPos;
    bool m_followTarget = false;
    /// The race is under way already, so the level that comes next gets no start pose and no pan.
    bool m_snapOnLoad = false;
    RoutineHandle m_pan;
};
