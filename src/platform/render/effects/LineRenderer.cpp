/*
 * Builds a path of stations from the authored points, each with its distance from the start, and
 * draws it as camera-facing quads. Submit makes the path and passes it to SubmitDots when a dot
 * spacing is set, otherwise to SubmitTube. Both turn distance into a share of the whole length,
 * from which RadiusAt and ColorAt give the look at that place.
 */
#include "platform/render/effects/LineRenderer.h"

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/effects/BallPicture.h"
#include "platform/scene/Time.h"

namespace {

constexpr int MOST_DOTS = 1000;

} // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Base<Renderer>()
        .Add("points", &LineRenderer::m_points)
        .Add("worldSpace", &LineRenderer::m_worldSpace)
        .Add("width", &LineRenderer::m_width)
        .Add("widthCurve", &LineRenderer::m_widthCurve)
        .Add("endColor", &LineRenderer::m_endColor)
        .Add("dotSpacing", &LineRenderer::m_dotSpacing)
        .Add("dotSpeed", &LineRenderer::m_dotSpeed);
}

float LineRenderer::RadiusAt(float share) const {
    return m_width / 2 * (m_widthCurve.Keys().empty() ? 1 : m_widthCurve.Evaluate(share));
}

Color LineRenderer::ColorAt(float share) const {
    return DrawColor() * Math::Lerp(Color::WHITE, m_endColor, share);
}

void LineRenderer::Submit(DrawList& list) const {
    const Affine pose = m_worldSpace ? Affine() : Object().DrawTransform();
    std::vector<Station> path;
    for (const Vector3 local : m_points) {
        const Vector3 point = pose.TransformPoint(local);
        if (path.empty())
            path.push_back({point, 0});
        else if (const float step = Vector3::Distance(point, path.back().point); step > 1e-4f)
            path.push_back({point, path.back().distance + step});
    }
    if (path.size() < 2)
        return;
    const std::shared_ptr<Texture>& picture = Look().picture ? Look().picture : BallPicture();
    if (m_dotSpacing > 0)
        SubmitDots(list, path, picture);
    else
        SubmitTube(list, path, picture);
}

// The picture's middle column is drawn along the line, and its two halves round off the ends.
void LineRenderer::SubmitTube(DrawList& list, const std::vector<Station>& path,
                              const std::shared_ptr<Texture>& picture) const {
    const QuadStyle style{picture};
    std::optional<std::array<QuadCorner, 2>> previous;
    const auto addRung = [&](Vector3 point, Vector3 side, float u, Color color) {
        const std::array<QuadCorner, 2> rung{{{point + side, {u, 0}, color}, {point - side, {u, 1}, color}}};
        // The corners run along one edge and back along the other, to go round the outline. The
        // first rung has no predecessor and is only remembered.
        if (previous)
            list.quads.Add({(*previous)[0], rung[0], rung[1], (*previous)[1]}, style);
        previous = rung;
    };
    const std::size_t last = path.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vector3 point = path[i].point;
        const float share = path[i].distance / path[last].distance, radius = RadiusAt(share);
        // The direction runs from the previous station to the next, so that a joint is halfway
        // between its two segments; an end uses its one neighbour.
        const Vector3 along = (path[std::min(i + 1, last)].point - path[i ? i - 1 : 0].point).Normalized();
        // At right angles to both the line and the ray from the camera, which turns the strip's
        // flat face to the viewer.
        const Vector3 side = Vector3::Cross(point - list.view.position, along).Normalized() * radius;
        const Color color = ColorAt(share);
        // Each end gets an extra rung one radius beyond it, so a path of two points makes three
        // quads: u from 0 to 0.5, then 0.5 throughout, then 0.5 to 1.
        if (i == 0)
            addRung(point - along * radius, side, 0, color);
        addRung(point, side, 0.5f, color);
        if (i == last)
            addRung(point + along * radius, side, 1, color);
    }
}

void LineRenderer::SubmitDots(DrawList& list, const std::vector<Station>& path,
                              const std::shared_ptr<Texture>& picture) const {
    const QuadStyle style{picture};
    const float length = path.back().distance;
    // The first dot's offset wraps at the spacing, so the row seems to flow endlessly: at speed 2
    // and spacing 0.5, after 1.1 seconds the dots are at 0.2, 0.7, 1.2 and so on.
    auto distance = static_cast<float>(std::fmod(Time::RealNow() * std::abs(m_dotSpeed), m_dotSpacing));
    std::size_t next = 1;
    for (int dots = 0; distance <= length && dots < MOST_DOTS; distance += m_dotSpacing, ++dots) {
        // Distances only grow, so one walk along the path serves all dots. It cannot pass the end,
        // because the loop keeps distance within the last station's.
        while (path[next].distance < distance)
            ++next;
        const Station &from = path[next - 1], &to = path[next];
        const Vector3 point = Math::Lerp(from.point, to.point, Math::InverseLerp(from.distance, to.distance, distance));
        const float radius = RadiusAt(distance / length);
        list.quads.AddPicture(point, list.view.right * radius, list.view.up * radius, ColorAt(distance / length),
                              style);
    }
}
