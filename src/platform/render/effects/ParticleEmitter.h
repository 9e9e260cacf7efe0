#pragma once

#include "platform/math/Curve.h"
#include "platform/math/Random.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"

/// Throws particles along its object's +z; once out they live in the world. They are balls, or the
/// material's picture. A range is (least, most): each particle draws its own value from it.
class ParticleEmitter : public Renderer {
public:
    static void Describe(Fields<ParticleEmitter>& fields);

    /// Starts from the beginning, with the burst; does nothing while it is emitting.
    void Play();
    /// Emits no more. Particles already out live on.
    void Stop() { m_emitting = false; }
    /// The same for every emitter on this object and below it.
    void PlayWithChildren();
    void StopWithChildren();
    bool IsEmitting() const { return m_emitting; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    /// In seconds.
    void SetLifetime(float least, float most) { m_lifetime = {least, most}; }
    /// In units a second.
    void SetSpeed(float least, float most) { m_speed = {least, most}; }
    /// Across, in units.
    void SetSize(float least, float most) { m_size = {least, most}; }
    /// Degrees by which a particle's path may stray from +z; 180 is every way.
    void SetConeAngle(float degrees) { m_coneAngle = degrees; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawList& list) const override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    void OnLateFrame() override;
    void Move(float seconds);
    /// Adds one that was born up to `window` seconds ago, so that a stream shows no frames.
    void Emit(float window);
    float Draw(Vector2 range) { return m_random.Range(range.x, range.y); }

    bool m_playOnEnable = true;
    /// Particles a second, and at once when it starts.
    float m_rate = 20;
    int m_burst = 0;
    /// Seconds after which it stops by itself; 0 for never.
    float m_duration = 0;
    bool m_unscaledTime = false;
    Vector2 m_lifetime{1, 1};
    Vector2 m_speed{2, 2};
    Vector2 m_size{0.2f, 0.2f};
    /// Degrees a second; a particle that spins starts at any angle.
    Vector2 m_spin;
    float m_coneAngle = 20;
    /// The box in which particles are born.
    Vector3 m_area;
    /// Times the world's.
    float m_gravity = 0;
    /// The share of its speed that a particle loses in a second.
    float m_drag = 0;
    /// Each particle takes one of these.
    std::vector<Color> m_colors;
    /// These multiply size and alpha over a life from 0 to 1. With no key, it shrinks away at the end and does not
    /// fade.
    Curve m_sizeCurve;
    Curve m_alphaCurve;

    std::vector<Particle> m_particles;
    Random m_random;
    bool m_emitting = false;
    bool m_burstDue = false;
    float m_elapsed = 0;
    float m_owed = 0;
};
