/*
 * Draws text in the scene: Submit builds a pose that turns ems into world units, gives up early
 * when the view cannot see it, and otherwise breaks and paints the letters afresh.
 */
#include "platform/ui/WorldText.h"

#include "platform/content/Fields.h"
#include "platform/render/DrawList.h"

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Base<Renderer>()
        .Add("text", &WorldText::m_text)
        .Add("size", &WorldText::m_size)
        .Add("facesCamera", &WorldText::m_facesCamera)
        .Add("lettering", &WorldText::m_lettering);
}

// The culling radius counts bytes, which in UTF-8 are never fewer than the characters, so it errs
// on the large side.
void WorldText::Submit(DrawList& list) const {
    Affine pose = Object().DrawTransform() * Affine::From({}, {}, Vector3::ONE * m_size);
    if (m_facesCamera) {
        // Taking over just the directions keeps the object's scale.
        pose.right = list.view.right * pose.right.Magnitude();
        pose.up = list.view.up * pose.up.Magnitude();
    }
    // No character reaches further than an em.
    if (!list.view.Sees(pose.origin, (pose.right + pose.up).Magnitude() * static_cast<float>(m_text.size())))
        return;
    const TextBlock block = TextBlock::Break(ReadLetters(m_text, true), INFINITY, m_lettering.Spacing());
    m_lettering.Paint(list.quads, block, pose, 0.5f, DrawColor());
}
