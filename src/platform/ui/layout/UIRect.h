#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

/// Where an object lies within its parent on a canvas, in canvas units with +y up. An object without one covers its
/// parent. The object's own local position, rotation and scale apply on top, about the pivot, so clips and code move
/// it relative to where it is laid out; with the default anchor and `pos`, its local position is simply its offset
/// from the parent's centre.
class UIRect : public Component {
public:
    /// A point or an edge of the parent, or all of it. `SCREEN` is the whole screen, whatever the parent.
    enum class Anchor {
        CENTER,
        TOP,
        BOTTOM,
        LEFT,
        RIGHT,
        TOP_LEFT,
        TOP_RIGHT,
        BOTTOM_LEFT,
        BOTTOM_RIGHT,
        FILL,
        FILL_X,
        FILL_Y,
        FILL_TOP,
        FILL_BOTTOM,
        SCREEN,
    };
    /// Which side follows the object's text or `Layout`. The authored size on that side is then added as a margin.
    enum class Fit { NONE, WIDTH, HEIGHT };

    static void Describe(Fields<UIRect>& fields);

    Anchor GetAnchor() const { return m_anchor; }
    void SetAnchor(Anchor anchor) { m_anchor = anchor; }
    /// From the anchor to the pivot.
    Vector2 AnchoredPosition() const { return m_pos; }
    void SetAnchoredPosition(Vector2 position) { m_pos = position; }
    /// On an axis along which the anchor stretches, this is added to the parent's size.
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size) { m_size = size; }
    /// 0..1 from the bottom left.
    Vector2 Pivot() const { return m_pivot; }
    /// Whether the parent's `Layout` passes it over.
    bool IsFloating() const { return m_floating || m_anchor == Anchor::SCREEN; }

    /// Its size, and its area, within a parent of that size or area.
    Vector2 SizeWithin(Vector2 parentSize) const;
    Rect AreaWithin(const Rect& parent) const;

private:
    Anchor m_anchor = Anchor::CENTER;
    Vector2 m_pos;
    Vector2 m_size;
    Vector2 m_pivot{0.5f, 0.5f};
    Fit m_fit = Fit::NONE;
    bool m_floating = false;
};

/// A component whose content has a size of its own, which a `UIRect` can fit.
class SizedContent {
public:
    virtual ~SizedContent() = default;
    /// The room that the content takes when it has `room`; an axis that is being fitted is unlimited.
    virtual Vector2 ContentSize(Vector2 room) const = 0;
};
