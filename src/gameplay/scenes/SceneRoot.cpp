/*
 * Places a new scene root where the handler says the next one belongs, then registers it there.
 */
#include "gameplay/scenes/SceneRoot.h"

#include "gameplay/scenes/SceneHandler.h"
#include "platform/content/Fields.h"

namespace NuGameplay {

void SceneRoot::Describe(Fields<SceneRoot>& fields) {
    fields.Add("endPosition", &SceneRoot::m_endPosition)
        .Add("startPosition", &SceneRoot::m_startPosition)
        .Add("endPointForward", &SceneRoot::m_endPointForward);
}

void SceneRoot::OnCreate() {
    const Handle<SceneHandler> handler = SceneHandler::Instance();
    // Turning comes before placing: StartPoint() rotates the authored offset with the object, so
    // the other order would subtract it in the old direction.
    if (handler->IsUsingOrientation())
        Object().SetForward(handler->OrientationForNextRoot());
    Object().SetPosition(handler->PositionForNextRoot() - StartPoint());
    handler->RegisterRoot(*this);
}

} // namespace NuGameplay
