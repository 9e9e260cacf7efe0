#pragma once

#include "platform/ui/layout/UIRect.h"

/// Lines up the active children that have a `UIRect`, left to right and top to bottom, centred as a whole. Each gets a
/// slot, within which its anchor applies as it would within a parent.
class Layout : public Component, public SizedContent {
public:
    enum class Direction { ROW, COLUMN, GRID };

    static void Describe(Fields<Layout>& fields);

    /// The child's slot when this object covers `area`; the whole area for a child that is not lined up.
    Rect SlotOf(const SceneObject& child, const Rect& area) const;
    Vector2 ContentSize(Vector2 room) const override;

private:
    struct Slot {
        const SceneObject* child;
        Rect area;
    };

    /// The slots, with the top left corner of the first at the origin.
    std::vector<Slot> Slots(Vector2 room) const;
    Vector2 SlotSize(const UIRect& child, Vector2 inner, int count) const;
    static Vector2 Extent(const std::vector<Slot>& slots);

    Direction m_direction = Direction::COLUMN;
    Vector2 m_spacing;
    /// Kept free at each side.
    Vector2 m_padding;
    /// Of a grid, whose cells are as large as its children.
    int m_columns = 1;
    /// The children of a row or column share its length equally.
    bool m_expand = false;
};
