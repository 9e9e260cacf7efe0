/*
 * Makes one quad from the object's pose and the picture's size, and adds it to the draw list if
 * there is a picture and the view sees it.
 */
#include "platform/render/effects/SpriteRenderer.h"

#include "platform/content/Fields.h"
#include "platform/render/DrawList.h"

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<Renderer>()
        .Add("picture", &SpriteRenderer::m_picture)
        .Add("size", &SpriteRenderer::m_size)
        .Add("facesCamera", &SpriteRenderer::m_facesCamera);
}

void SpriteRenderer::Submit(DrawList& list) const {
    const Affine pose = Object().DrawTransform();
    const Vector3 right = (m_facesCamera ? list.view.right * pose.right.Magnitude() : pose.right) * (m_size.x / 2);
    const Vector3 up = (m_facesCamera ? list.view.up * pose.up.Magnitude() : pose.up) * (m_size.y / 2);
    // The radius reaches from the centre to a corner: 3 by 4 units at scale 1 give 2.5.
    if (m_picture && list.view.Sees(pose.origin, (right + up).Magnitude()))
        list.quads.AddPicture(pose.origin, right, up, DrawColor(), {m_picture});
}
