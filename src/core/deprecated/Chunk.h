#pragma once

#include "platform/scene/Component.h"

namespace NuGameplayDeprecated {

/// A piece of level from when levels were chains of chunks, kept for scenes that still carry one.
class Chunk : public Component {
public:
    static void Describe(Fields<Chunk>& fields);

    /// From the chunk's origin to where the next one attaches, along the world's axes.
    Vector3 EndPoint() const { return Object().TransformDirection(m_endPoint); }
    Vector3 EndPointForward() const { return Object().TransformDirection(m_endPointForward); }
    /// In the chunk's own frame.
    void SetEndPoint(Vector3 endPoint) { m_endPoint = endPoint; }

    /// Destroys the chunk's whole object.
    void HandleCleanChunks() { Object().Destroy(); }

private:
    Vector3 m_endPoint;
    Vector3 m_endPointForward = Vector3::FORWARD;
    /// Old scenes set these two for an editor's guide lines; the game never draws them.
    Vector3 m_helperLinesOffset;
    bool m_drawGizmos = true;
};

} // namespace NuGameplayDeprecated
