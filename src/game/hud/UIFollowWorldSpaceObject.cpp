/*
 * Projects the target's world position onto the canvas and moves this object there, once at the
 * start and then on each frame while `m_follow` is on. With following off, a target set after the
 * start takes effect only when `SetPosition` is called.
 */
#include "game/hud/UIFollowWorldSpaceObject.h"

#include "core/ui/ScreenManager.h"
#include "gameplay/math/CanvasPositioningExtensions.h"
#include "platform/content/Fields.h"
#include "platform/ui/Canvas.h"

void UIFollowWorldSpaceObject::Describe(Fields<UIFollowWorldSpaceObject>& fields) {
    fields.Add("followTarget", &UIFollowWorldSpaceObject::m_followTarget)
        .Add("canvas", &UIFollowWorldSpaceObject::m_canvas)
        .Add("follow", &UIFollowWorldSpaceObject::m_follow)
        .Add("offset", &UIFollowWorldSpaceObject::m_offset);
}

void UIFollowWorldSpaceObject::OnStart() {
    // A canvas from the fields or from `SetCanvas` wins over the screens' one.
    if (!m_canvas)
        m_canvas = NuUserInterface::ScreenManager::Instance()->GetCanvas();
    SetPosition();
}

void UIFollowWorldSpaceObject::OnFrame() {
    if (m_follow)
        SetPosition();
}

void UIFollowWorldSpaceObject::SetPosition() {
    if (!m_followTarget || !m_canvas)
        return;
    const Vector3 place = CanvasPositioningExtensions::WorldToCanvasPosition(*m_canvas, m_followTarget->Position());
    // The offset is added after the projection, so it is in canvas units and doesn't shrink with
    // the target's distance.
    Object().SetLocalPosition({place.x + m_offset.x, place.y + m_offset.y, 0});
}
