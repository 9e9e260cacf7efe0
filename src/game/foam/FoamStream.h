#pragma once

#include "platform/content/Template.h"
#include "platform/scene/Layers.h"

#include <optional>
#include <vector>

class LineRenderer;
class ParticleEmitter;

/// The jet of a gun, for the eye only: a stream of falling points drawn as a line, with emitters along it.
class FoamStream : public Component {
public:
    static void Describe(Fields<FoamStream>& fields);

    /// Readies it to spray the foam of that cosmetic.
    void Init(const std::string& cosmeticID);
    /// Forgets the points in flight.
    void Reset();
    /// Sprays for one frame.
    void Fire(Vector3 startPos, Vector3 velocity);
    /// Moves the points on by one frame, feeding in new ones if asked, and redraws the line.
    void Refresh(Vector3 startPos, Vector3 startVelocity, bool addPoint);
    /// Ends the line at once, and the emitters over the next frames.
    void Stop();
    /// Puts one point in flight, in place of the oldest when there is no room.
    void AddPoint(Vector3 startPos, Vector3 startVelocity);

    /// Seconds that foam is taken to be on its way.
    static float GlobuleLag() { return 0.02f; }
    /// The point and the normal where the line first meets the level; both zero when it does not.
    std::pair<Vector3, Vector3> GetPartileVectors() const;

private:
    struct Point {
        Vector3 position;
        Vector3 velocity;
    };

    void RebuildLine();
    void AdjustParticleAmount();
    void UpdateParticlePositionsAndDirections();
    Routine StopUsingParticles();

    Handle<LineRenderer> m_lineRenderer;
    /// Their quotient is how many points can be in flight.
    float m_timeStep = 0.05f;
    float m_maxTime = 5;
    Template m_particlePrefab;
    float m_partcileSpeed = 5;
    LayerMask m_rayLayerMask;

    /// A ring; empty until `Init`.
    std::vector<Point> m_points;
    /// Newest first.
    std::vector<Vector3> m_line;
    std::size_t m_currentHead = 0;
    std::size_t m_numPoints = 0;
    float m_spawnTimer = 0;
    /// Nothing until the first refresh after a reset.
    std::optional<Vector3> m_lastStartVelocity;
    std::string m_cosmeticID;
    std::vector<Handle<ParticleEmitter>> m_particleSystems;
};
