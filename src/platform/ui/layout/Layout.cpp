/*
 * Computes slots for an object's children on each request and stores nothing. Slots walks the
 * children from an origin at the top left, with y running negative downwards; Extent measures the
 * result, which ContentSize reports with the padding and SlotOf centres in the area. Child sizes
 * come from UIRect::SizeWithin unless they are expanded, so a child fitted to its own Layout is
 * measured along the way.
 */
#include "platform/ui/layout/Layout.h"

#include "platform/content/Fields.h"

void Layout::Describe(Fields<Layout>& fields) {
    fields.Enum("direction", &Layout::m_direction, {"row", "column", "grid"})
        .Add("spacing", &Layout::m_spacing)
        .Add("padding", &Layout::m_padding)
        .Add("columns", &Layout::m_columns)
        .Add("expand", &Layout::m_expand);
}

// When expanding, one spacing is added before the division and taken off each share: a width of
// 320, a spacing of 10 and three children give 330 / 3 - 10 = 100. Across its direction, a row or
// column gives each slot the full inner size.
Vector2 Layout::SlotSize(const UIRect& child, Vector2 inner, int count) const {
    const Vector2 size =
        m_expand ? (inner + m_spacing) / static_cast<float>(count) - m_spacing : child.SizeWithin(inner);
    return {m_direction == Direction::COLUMN ? inner.x : size.x, m_direction == Direction::ROW ? inner.y : size.y};
}

std::vector<Layout::Slot> Layout::Slots(Vector2 room) const {
    std::vector<const UIRect*> children;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        const Handle<UIRect> rect = child.GetComponent<UIRect>();
        if (child.IsActiveSelf() && rect && !rect->IsFloating())
            children.push_back(rect.Get());
    }
    const int count = static_cast<int>(children.size());
    // A row has as many columns as children and so never wraps.
    const int columns = m_direction == Direction::ROW ? count : m_direction == Direction::GRID ? m_columns : 1;

    std::vector<Slot> slots;
    Vector2 topLeft;
    float bottom = 0;
    for (int i = 0; i < count; ++i) {
        // The next line starts below the lowest slot so far: heights of 30 and 50 with a spacing
        // of 10 put it at -60. A column count below 1 counts as 1, which also avoids a remainder
        // by zero.
        if (i > 0 && i % std::max(columns, 1) == 0)
            topLeft = {0, bottom - m_spacing.y};
        const Vector2 size = SlotSize(*children[i], room - m_padding * 2, count);
        slots.push_back({&children[i]->Object(), {topLeft.x, topLeft.y - size.y, size.x, size.y}});
        topLeft.x += size.x + m_spacing.x;
        bottom = std::min(bottom, topLeft.y - size.y);
    }
    return slots;
}

// A slot's area.y is its lower edge, at or below zero, so its negative is the depth reached. No
// slots give a zero extent.
Vector2 Layout::Extent(const std::vector<Slot>& slots) {
    Vector2 extent;
    for (const Slot& slot : slots)
        extent = {std::max(extent.x, slot.area.Max().x), std::max(extent.y, -slot.area.y)};
    return extent;
}

Vector2 Layout::ContentSize(Vector2 room) const {
    return Extent(Slots(room)) + m_padding * 2;
}

Rect Layout::SlotOf(const SceneObject& child, const Rect& area) const {
    const std::vector<Slot> slots = Slots(area.Size());
    const Vector2 topLeft = area.Centre() + Vector2::Scale(Extent(slots), {-0.5f, 0.5f});
    for (const Slot& slot : slots)
        if (slot.child == &child)
            return Rect::FromCorners(topLeft + slot.area.Min(), topLeft + slot.area.Max());
    // Reached for floating or inactive children and those without a UIRect.
    return area;
}
