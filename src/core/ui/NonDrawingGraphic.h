#pragma once

#include "platform/ui/Graphic.h"

namespace NuCore::UI {

/// An invisible area that takes presses.
class NonDrawingGraphic : public Graphic {
public:
    NonDrawingGraphic() { SetBlocks(true); }

    void Draw(QuadList&, const Placement&) const override {}
};

} // namespace NuCore::UI
