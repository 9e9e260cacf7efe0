/*
 * Simulates particles on the CPU and draws each as a camera-facing quad. OnLateFrame moves the
 * living ones and then, while emitting, adds the burst and whatever the rate owes; Submit later
 * only reads them. Positions are stored in world space, so particles already in the air do not
 * follow the object. Play restarts the clock and the burst, and disabling the component removes
 * its particles at once.
 */
#include "platform/render/effects/ParticleEmitter.h"

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/effects/BallPicture.h"
#include "platform/scene/Time.h"

namespace {

constexpr float GRAVITY = 9.81f;
constexpr std::size_t MOST_PARTICLES = 1000;
/// The share of its life after which a particle with no size curve shrinks.
constexpr float SHRINK_FROM = 0.7f;

} // namespace

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
    fields.Base<Renderer>()
        .Add("playOnEnable", &ParticleEmitter::m_playOnEnable)
        .Add("rate", &ParticleEmitter::m_rate)
        .Add("burst", &ParticleEmitter::m_burst)
        .Add("duration", &ParticleEmitter::m_duration)
        .Add("unscaledTime", &ParticleEmitter::m_unscaledTime)
        .Add("lifetime", &ParticleEmitter::m_lifetime)
        .Add("speed", &ParticleEmitter::m_speed)
        .Add("size", &ParticleEmitter::m_size)
        .Add("spin", &ParticleEmitter::m_spin)
        .Add("coneAngle", &ParticleEmitter::m_coneAngle)
        .Add("area", &ParticleEmitter::m_area)
        .Add("gravity", &ParticleEmitter::m_gravity)
        .Add("drag", &ParticleEmitter::m_drag)
        .Add("colors", &ParticleEmitter::m_colors)
        .Add("sizeCurve", &ParticleEmitter::m_sizeCurve)
        .Add("alphaCurve", &ParticleEmitter::m_alphaCurve)
        .Action("Play", &ParticleEmitter::Play)
        .Action("Stop", &ParticleEmitter::Stop);
}

void ParticleEmitter::Play() {
    // A call while already emitting changes nothing, so it neither repeats the burst nor extends
    // the duration.
    if (std::exchange(m_emitting, true))
        return;
    m_elapsed = 0;
    m_burstDue = true;
}

void ParticleEmitter::PlayWithChildren() {
    for (const auto& emitter : Object().GetComponentsInChildren<ParticleEmitter>())
        emitter->Play();
}

void ParticleEmitter::StopWithChildren() {
    for (const auto& emitter : Object().GetComponentsInChildren<ParticleEmitter>())
        emitter->Stop();
}

void ParticleEmitter::OnEnable() {
    static Random s_seeds;
    Renderer::OnEnable();
    // Seeded from one shared generator, so that emitters enabled together do not all throw the
    // same pattern.
    m_random.Seed(s_seeds.Next());
    if (m_playOnEnable)
        Play();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    Stop();
    m_particles.clear();
}

void ParticleEmitter::OnLateFrame() {
    const float seconds = m_unscaledTime ? std::min(Time::RealDelta(), Time::MAX_DELTA) : Time::Delta();
    // Moves before emitting, because Emit already places new particles part of the way through
    // this frame; moving them too would count that time twice.
    Move(seconds);
    if (!m_emitting)
        return;
    if (std::exchange(m_burstDue, false))
        for (int i = 0; i < m_burst; ++i)
            Emit(0);
    // Bounded, because at a huge time scale taking 1 off would no longer change the number.
    m_owed = std::min(m_owed + m_rate * seconds, static_cast<float>(MOST_PARTICLES));
    // The fraction carries over: at 50 a second and frames of 0.03 seconds, 1.5 are owed, one is
    // emitted, and the 0.5 left makes it two in the next frame.
    for (; m_owed >= 1; m_owed -= 1)
        Emit(seconds);
    m_elapsed += seconds;
    // With no rate there is only the burst, which is out by now. A duration of 0 or less sets no
    // end.
    if (m_rate <= 0 || (m_duration > 0 && m_elapsed >= m_duration))
        Stop();
}

void ParticleEmitter::Move(float seconds) {
    // Held at 0, since a strong drag over a long frame would otherwise reverse the velocity. A
    // drag of 5 over 0.02 seconds keeps 0.9 of it.
    const float kept = std::max(1 - m_drag * seconds, 0.0f);
    for (Particle& particle : m_particles) {
        particle.velocity *= kept;
        particle.velocity.y -= GRAVITY * m_gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::Emit(float window) {
    const float lifetime = Draw(m_lifetime), size = Draw(m_size);
    // Written as negations so that NaN is refused as well. Beyond the cap, new particles are
    // dropped rather than old ones replaced.
    if (m_particles.size() >= MOST_PARTICLES || !(lifetime > 0) || !(size > 0))
        return;
    // Draws the cosine of the angle rather than the angle itself, which would crowd directions
    // around the axis. An angle of 0 gives straight ahead along z, and 90 the whole half sphere.
    const float ahead = Draw({std::cos(m_coneAngle * Math::DEG_TO_RAD), 1});
    // Rounding may take the difference just below 0, which the square root must not see.
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f)), around = Draw({0, 2 * Math::PI});
    const Vector3 direction{aside * std::cos(around), aside * std::sin(around), ahead};
    const Vector3 velocity = Object().TransformDirection(direction) * Draw(m_speed);
    const Vector3 offset = Vector3::Scale(m_area, {Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})});
    // A random age within the frame, with the position advanced to match, spreads a stream out
    // instead of releasing it in clumps: at speed 10 and 0.02 seconds, up to 0.2 units.
    const float age = Draw({0, std::min(window, lifetime)}), spin = Draw(m_spin) * Math::DEG_TO_RAD;
    const Color color =
        m_colors.empty() ? Color::WHITE : m_colors[m_random.Range(0, static_cast<int>(m_colors.size()))];
    // Only spinning particles start at a random angle; the others stay upright.
    m_particles.push_back({Object().TransformPoint(offset) + velocity * age, velocity, color, size,
                           spin != 0 ? around : 0, spin, age, lifetime});
}

void ParticleEmitter::Submit(DrawList& list) const {
    if (m_particles.empty())
        return;
    const QuadStyle style{Look().picture ? Look().picture : BallPicture()};
    const Color tint = DrawColor();
    const View& view = list.view;
    for (const Particle& particle : m_particles) {
        // The size serves as the radius: a turned square's corners reach about 0.71 of it, which
        // leaves room for a size curve up to about 1.41.
        if (!view.Sees(particle.position, particle.size))
            continue;
        const float life = particle.age / particle.lifetime;
        // Without a curve, growth is 1 at 0.7 of the life and 0 at its end, passing 0.5 at 0.85.
        const float growth =
            m_sizeCurve.Keys().empty() ? Math::InverseLerp(1, SHRINK_FROM, life) : m_sizeCurve.Evaluate(life);
        // Cosine and sine scaled to half the side; the two vectors below use them to turn the
        // camera's right and up together, so the quad stays square.
        const Vector2 turn = Vector2{std::cos(particle.angle), std::sin(particle.angle)} * (particle.size * growth / 2);
        Color color = particle.color * tint;
        if (!m_alphaCurve.Keys().empty())
            color.a *= Math::Clamp01(m_alphaCurve.Evaluate(life));
        list.quads.AddPicture(particle.position, view.right * turn.x + view.up * turn.y,
                              view.up * turn.x - view.right * turn.y, color, style);
    }
}
