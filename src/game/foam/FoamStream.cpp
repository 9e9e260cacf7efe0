/*
 * Simulates the foam jet as a ring of points that fly freely under gravity, then draws them as a
 * line with a chain of emitters along it. Init sizes the ring and must run before firing has any
 * effect. Each Fire advances the points, rebuilds the line from the nozzle outward, adds emitters
 * if the line needs more, and lays them along it. Obstacles do not stop the points themselves;
 * they cut the spray and supply the hit in GetPartileVectors.
 */
#include "game/foam/FoamStream.h"

#include "game/glue/ProjectCosmeticData.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/physics/Physics.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/render/effects/ParticleEmitter.h"
#include "platform/scene/Time.h"

namespace {

/// The jet runs this many times faster than the game's clock, so it stays lively in slow motion.
constexpr int JET_SPEED = 30;
constexpr float POINT_INTERVAL = 0.05f;
constexpr float MAX_STREAM_LENGTH = 20;
/// Line points to an emitter.
constexpr int POINT_DIVISION = 2;
constexpr float BASE_PARTICLE_SPEED = 5;
constexpr float SPEED_OFFSET = 1.5f;
/// The spray grows coarser and wider with each emitter.
constexpr float PARTICLE_BASE_SIZE = 0.025f;
constexpr float PARTICLE_SIZE_OFFSET = 0.05f;
constexpr float MAX_PARTICLE_SIZE = 0.75f;
constexpr float ANGLE_OFFSET = 0.55f;
constexpr float MAX_ANGLE = 15;

} // namespace

void FoamStream::Describe(Fields<FoamStream>& fields) {
    fields.Add("lineRenderer", &FoamStream::m_lineRenderer)
        .Add("timeStep", &FoamStream::m_timeStep)
        .Add("maxTime", &FoamStream::m_maxTime)
        .Add("particlePrefab", &FoamStream::m_particlePrefab)
        .Add("partcileSpeed", &FoamStream::m_partcileSpeed)
        .Add("rayLayerMask", &FoamStream::m_rayLayerMask);
}

void FoamStream::Init(const std::string& cosmeticID) {
    // One slot for each time step and one more: 3 seconds at 0.5 make 7. The step must not be 0.
    m_points.assign(static_cast<std::size_t>(m_maxTime / m_timeStep) + 1, {});
    m_spawnTimer = 0;
    m_cosmeticID = cosmeticID;
    Reset();
}

void FoamStream::Reset() {
    m_currentHead = 0;
    m_numPoints = 0;
    // Forgotten so that the next jet does not blend in from the aim of the last one.
    m_lastStartVelocity.reset();
    m_line.clear();
    m_lineRenderer->Clear();
}

void FoamStream::Fire(Vector3 startPos, Vector3 velocity) {
    Refresh(startPos, velocity, true);
    AdjustParticleAmount();
    UpdateParticlePositionsAndDirections();
}

void FoamStream::Refresh(Vector3 startPos, Vector3 startVelocity, bool addPoint) {
    if (m_points.empty())
        return;
    // Stores the new velocity and takes out the old. The first call after a Reset has no old one
    // and uses the new for both, so nothing is blended.
    const Vector3 lastVelocity = std::exchange(m_lastStartVelocity, startVelocity).value_or(startVelocity);
    const float delta = Time::Delta();
    // A frame of 0.02 seconds moves the jet by 0.6, enough for about 12 new points at the interval
    // of 0.05.
    for (int step = 0; step < JET_SPEED; ++step) {
        if (addPoint && (m_spawnTimer += delta) >= POINT_INTERVAL) {
            // Sweeps from the last aim to the present one over the steps, with step 15 halfway, so
            // a quick turn bends the jet instead of breaking it.
            AddPoint(startPos, Math::Lerp(lastVelocity, startVelocity, static_cast<float>(step) / JET_SPEED));
            // Subtracting keeps the remainder, so the spacing of the points stays even from frame
            // to frame.
            m_spawnTimer -= POINT_INTERVAL;
        }
        // The filled slots are the first ones, because Reset puts the head back to 0 and the count
        // stops growing only when the ring is full.
        for (Point& point : std::span(m_points).first(m_numPoints)) {
            point.position += point.velocity * delta;
            point.velocity += Physics::GRAVITY * delta;
        }
    }
    RebuildLine();
}

void FoamStream::AddPoint(Vector3 startPos, Vector3 startVelocity) {
    // Once the ring is full, the head stands on the oldest point, which is overwritten.
    m_points.at(m_currentHead) = {startPos, startVelocity};
    m_currentHead = (m_currentHead + 1) % m_points.size();
    m_numPoints = std::min(m_numPoints + 1, m_points.size());
}

void FoamStream::RebuildLine() {
    m_line.clear();
    float length = 0;
    for (std::size_t age = 1; age <= m_numPoints && length < MAX_STREAM_LENGTH; ++age) {
        // Age 1 is the newest point. Adding the size first keeps the unsigned index from wrapping
        // below 0: with 10 slots and the head at 0, age 1 gives slot 9.
        const Vector3 position = m_points[(m_currentHead + m_points.size() - age) % m_points.size()].position;
        if (!m_line.empty())
            length += Vector3::Distance(m_line.back(), position);
        m_line.push_back(position);
    }
    m_lineRenderer->SetPoints(m_line);
}

void FoamStream::AdjustParticleAmount() {
    // Emitters are kept and reused, so this only ever adds. Signed sizes matter for an empty line,
    // where the unsigned count minus 1 would be huge. A line of 10 points needs 4 emitters, just
    // as many as the loop that places them visits.
    while (std::ssize(m_particleSystems) < (std::ssize(m_line) - 1) / POINT_DIVISION) {
        const auto emitter = m_particlePrefab.Instantiate(Object())->GetComponent<ParticleEmitter>();
        if (const auto cosmetic = ProjectCosmeticData::Find(m_cosmeticID); cosmetic && cosmetic->foamStreamMaterial)
            emitter->SetSharedMaterial(cosmetic->foamStreamMaterial);
        emitter->SetSpeed(BASE_PARTICLE_SPEED - SPEED_OFFSET, BASE_PARTICLE_SPEED + SPEED_OFFSET);
        m_particleSystems.push_back(emitter);
    }
}

void FoamStream::UpdateParticlePositionsAndDirections() {
    Vector3 previous = Object().Position();
    bool isCut = false;
    for (int i = 0; i < std::ssize(m_line) / POINT_DIVISION - 1; ++i) {
        ParticleEmitter& emitter = *m_particleSystems[i];
        if (isCut) {
            emitter.Stop();
            continue;
        }
        const Vector3 from = m_line[static_cast<std::size_t>(i) * POINT_DIVISION];
        const Vector3 to = m_line[static_cast<std::size_t>(i) * POINT_DIVISION + 1];
        // Each cast starts where the last one ended, at first from the object, so the gaps between
        // emitters are tested too. The emitter that meets the obstacle still plays; those after it
        // stop.
        isCut = Physics::Linecast(std::exchange(previous, to), to, m_rayLayerMask).has_value();
        emitter.Object().SetPosition(from);
        emitter.Object().SetForward(to - from);
        // A particle lives as long as it takes to cross its own segment: length 1 at speed 5 gives
        // 0.2 seconds.
        const float lifetime = Vector3::Distance(from, to) / m_partcileSpeed;
        const auto rank = static_cast<float>(i + 1);
        emitter.SetLifetime(lifetime, lifetime);
        // The first emitter gets sizes 0 to 0.075, as its lower bound would be negative; the
        // twentieth gets 0.45 to 0.55. The cone below reaches its limit at the twenty-eighth.
        emitter.SetSize(Math::Clamp(PARTICLE_BASE_SIZE * rank - PARTICLE_SIZE_OFFSET, 0.0f, MAX_PARTICLE_SIZE),
                        std::min(PARTICLE_BASE_SIZE * rank + PARTICLE_SIZE_OFFSET, MAX_PARTICLE_SIZE));
        emitter.SetConeAngle(std::min(ANGLE_OFFSET * rank, MAX_ANGLE));
        emitter.Play();
    }
}

void FoamStream::Stop() {
    // The line vanishes at once, while the emitters are stopped over the following frames.
    Reset();
    StartRoutine(StopUsingParticles());
}

Routine FoamStream::StopUsingParticles() {
    for (std::size_t i = 0; i < m_particleSystems.size(); ++i) {
        m_particleSystems[i]->Stop();
        // Waits after the first emitter and then after every third, which spreads the work over
        // several frames.
        if (i % 3 == 0)
            co_await Wait::NextFrame();
    }
}

// Follows the line from the object outward and returns the point and normal of the first hit.
// Without a hit both vectors are default ones, so the caller has to recognise that case.
std::pair<Vector3, Vector3> FoamStream::GetPartileVectors() const {
    Vector3 previous = Object().Position();
    for (const Vector3 point : m_line)
        if (const auto hit = Physics::Linecast(std::exchange(previous, point), point, m_rayLayerMask))
            return {hit->point, hit->normal};
    return {};
}
