#include "platform/render/gl/FoamPass.h"

#include <GLES3/gl3.h>
#include <algorithm>

namespace {

constexpr int CASTER_CORNERS = 10;
/// Balls melt together until their centres are this many times the sum of their radii apart.
constexpr float MELTING_REACH = 1.2f;
/// How many balls of the sorted list are looked at for each one's neighbours, so that a heap costs no more than a row.
constexpr size_t SEARCH_WINDOW = 32;

} // namespace

int FoamPass::DrawCasters(const Balls& balls) {
    if (balls.empty())
        return 0;
    std::vector<Sphere> spheres;
    spheres.reserve(balls.size());
    for (const DrawList::Ball& ball : balls)
        spheres.push_back({ball.centre, ball.radius});
    m_caster.Use();
    glBindVertexArray(m_casterArray);
    Gl::Stream(m_buffer, spheres.data(), spheres.size() * sizeof(Sphere));
    Gl::SetAttributes(0, {4}, true);
    glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, CASTER_CORNERS, static_cast<GLsizei>(spheres.size()));
    return 1;
}

int FoamPass::Draw(Balls& balls, const View& view) {
    if (balls.empty())
        return 0;
    std::sort(balls.begin(), balls.end(), [eye = view.position](const DrawList::Ball& a, const DrawList::Ball& b) {
        return (a.centre - eye).SqrMagnitude() > (b.centre - eye).SqrMagnitude();
    });
    m_instances.clear();
    for (const DrawList::Ball& ball : balls) {
        const Material& look = *ball.material;
        const Color shaded = ball.color * look.secondColor;
        Instance instance{
            {ball.centre, ball.radius}, ball.color.WithAlpha(look.gloss), {shaded.r, shaded.g, shaded.b}, {}};
        instance.neighbours.fill({view.position, 1e-3f});
        m_instances.push_back(instance);
    }
    FindNeighbours();

    m_foam.Use();
    glBindVertexArray(m_foamArray);
    Gl::Stream(m_buffer, m_instances.data(), m_instances.size() * sizeof(Instance));
    Gl::SetAttributes(0, {4, 4, 3, 4, 4, 4, 4}, true);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(m_instances.size()));
    return 1;
}

void FoamPass::FindNeighbours() {
    // For each slot, the gap to its neighbour as a share of the reach; the closest ones are kept.
    std::array<float, NEIGHBOURS> empty;
    empty.fill(1);
    std::vector gaps(m_instances.size(), empty);
    const auto offer = [&](size_t to, size_t from, float gap) {
        const auto worst = std::max_element(gaps[to].begin(), gaps[to].end());
        if (gap >= *worst)
            return;
        *worst = gap;
        m_instances[to].neighbours[worst - gaps[to].begin()] = m_instances[from].sphere;
    };
    for (size_t a = 0; a < m_instances.size(); ++a) {
        for (size_t b = a + 1; b < std::min(a + SEARCH_WINDOW, m_instances.size()); ++b) {
            const Sphere &first = m_instances[a].sphere, &second = m_instances[b].sphere;
            const float reach = (first.radius + second.radius) * MELTING_REACH;
            const float gap = (first.centre - second.centre).SqrMagnitude() / (reach * reach);
            if (gap >= 1)
                continue;
            offer(a, b, gap);
            offer(b, a, gap);
        }
    }
}
