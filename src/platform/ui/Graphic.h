#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class QuadList;
struct Placement;

/// Something drawn in its object's rectangle on a canvas.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    /// Whether it keeps presses from whatever lies under it. They go to the nearest control above it in the tree.
    bool Blocks() const { return m_blocks; }
    void SetBlocks(bool blocks) { m_blocks = blocks; }

    virtual void Draw(QuadList& quads, const Placement& placement) const = 0;

private:
    Color m_color;
    bool m_blocks = false;
};
