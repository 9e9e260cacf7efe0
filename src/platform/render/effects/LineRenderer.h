#pragma once

#include "platform/math/Curve.h"
#include "platform/render/Renderer.h"

#include <span>

/// A round tube, or a row of dots, through a list of points.
class LineRenderer : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    /// In the world, unless the line is authored with `worldSpace` off.
    const std::vector<Vector3>& Points() const { return m_points; }
    /// Fewer than two draw nothing.
    void SetPoints(std::span<const Vector3> points) { m_points.assign(points.begin(), points.end()); }
    int PointCount() const { return static_cast<int>(m_points.size()); }
    void Clear() { m_points.clear(); }

    void SetWidth(float width) { m_width = width; }
    /// Multiplies the width, from 0 at the first point to 1 at the last; one with no key leaves it even.
    void SetWidthCurve(Curve curve) { m_widthCurve = std::move(curve); }

protected:
    void Submit(DrawList& list) const override;

private:
    struct Station {
        Vector3 point;
        float distance;
    };

    float RadiusAt(float share) const;
    Color ColorAt(float share) const;
    void SubmitTube(DrawList& list, const std::vector<Station>& path, const std::shared_ptr<Texture>& picture) const;
    void SubmitDots(DrawList& list, const std::vector<Station>& path, const std::shared_ptr<Texture>& picture) const;

    std::vector<Vector3> m_points;
    bool m_worldSpace = true;
    float m_width = 0.1f;
    Curve m_widthCurve;
    /// Multiplies the colour, more and more toward the last point.
    Color m_endColor;
    /// Above 0, dots this far apart are drawn instead of a tube.
    float m_dotSpacing = 0;
    /// Units a second of real time at which the dots travel toward the last point.
    float m_dotSpeed = 0;
};
