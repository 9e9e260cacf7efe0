#pragma once

#include "platform/content/Template.h"
#include "platform/math/Curve.h"

class LineRenderer;
struct Material;

namespace NuGameplay {

/// The base of the components that show a path as lines, and the look of those lines.
class LineDrawer : public Component {
public:
    static void Describe(Fields<LineDrawer>& fields);

protected:
    /// A new line under this object: a copy of the template, which may have no line renderer, or else a plain one.
    Handle<LineRenderer> CreateLine() const;

private:
    Template m_lineRenderPrefab;
    std::shared_ptr<Material> m_lineMat;
    Curve m_lineCurve;
};

} // namespace NuGameplay
