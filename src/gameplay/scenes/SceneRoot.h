#pragma once

#include "platform/scene/Component.h"

namespace NuGameplay {

/// The top object of a content scene. When created, it moves so that its start lies where the scene before it ended.
/// A stage without one cannot be unloaded.
class SceneRoot : public Component {
public:
    static void Describe(Fields<SceneRoot>& fields);

    /// The authored offsets, turned as the root is.
    Vector3 EndPoint() const { return Object().TransformDirection(m_endPosition); }
    Vector3 StartPoint() const { return Object().TransformDirection(m_startPosition); }
    Vector3 EndPointForward() const { return Object().TransformDirection(m_endPointForward); }
    void SetEndPoint(Vector3 offset) { m_endPosition = offset; }
    void SetStartPoint(Vector3 offset) { m_startPosition = offset; }
    void SetEndPointForward(Vector3 direction) { m_endPointForward = direction; }

    /// The same offsets for tools: unturned, and the points in the world.
    Vector3 EndPointEditor() const { return Object().Position() + m_endPosition; }
    Vector3 StartPointEditor() const { return Object().Position() + m_startPosition; }
    Vector3 EndPointForwardEditor() const { return m_endPointForward; }
    void SetEndPointEditor(Vector3 point) { m_endPosition = point - Object().Position(); }
    void SetStartPointEditor(Vector3 point) { m_startPosition = point - Object().Position(); }

private:
    void OnCreate() override;

    Vector3 m_endPosition;
    Vector3 m_startPosition;
    Vector3 m_endPointForward = Vector3::FORWARD;
};

} // namespace NuGameplay
