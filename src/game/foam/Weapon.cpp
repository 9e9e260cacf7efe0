/*
 * Turns the aim into a launch velocity, feeds it to both the jet and the trajectory, and places
 * blobs where the trajectory's reticule lies. TryFireSequence is the per-frame entry: the first
 * call of a spray sets up the arc and the jet, and later calls carry them on. Placing goes through
 * a rate check, a gap-filling row and a limit past the screen's right edge before
 * InstantiateGlobule makes a blob. Init must come first, as it sets the runner whose foam is used.
 */
#include "game/foam/Weapon.h"

#include "game/flow/RaceTuning.h"
#include "game/foam/FoamStream.h"
#include "game/foam/Globule.h"
#include "game/foam/Trajectory.h"
#include "game/glue/ProjectCosmeticData.h"
#include "game/levels/Level.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "platform/window/Screen.h"

namespace {

/// A reticule that jumps this many blob spacings has found another surface, and is not followed by a row.
constexpr int MAX_ROW_LENGTH = 50;
constexpr float TOSS_SPIN = 10;

} // namespace

void Weapon::Describe(Fields<Weapon>& fields) {
    fields.Add("pivotNode", &Weapon::m_pivotNode)
        .Add("fireParticle", &Weapon::m_fireParticle)
        .Add("trajectory", &Weapon::m_trajectory)
        .Add("trajectorySpeed", &Weapon::m_trajectorySpeed)
        .Add("foamStream", &Weapon::m_foamStream)
        .Add("globulePrefab", &Weapon::m_globulePrefab)
        .Add("globulePitch", &Weapon::m_globulePitch)
        .Add("fake", &Weapon::m_fake)
        .Add("real", &Weapon::m_real)
        .Add("celebrationWeaponLocalPos", &Weapon::m_celebrationWeaponLocalPos)
        .Add("celebrationWeaponLocalRot", &Weapon::m_celebrationWeaponLocalRot);
}

void Weapon::Init(Character& controllerParent) {
    // Counting from now makes the first blob wait out a full interval.
    m_lastGlobulePlacedTime = Time::Now();
    m_isShooting = false;
    m_controllerParent = controllerParent;
    m_foamStream->Init(controllerParent.EquippedCosmeticID());
    m_canFire = true;
    m_player = static_cast<bool>(controllerParent.GetComponent<CharacterPlayer>());
}

void Weapon::SetAimTrajectory(float angle) {
    m_trajectoryValue = angle;
    m_pivotNode->SetLocalEulerAngles({angle, 0, 0});
}

Vector3 Weapon::GetReticulePos() const {
    return m_trajectory->GetReticulePos();
}

bool Weapon::TryFireSequence(bool spawnGlobules, float fireRate) {
    if (!m_canFire) {
        m_fireParticle->Stop();
        return false;
    }
    if (!m_isShooting) {
        InitialFire();
        // A new spray must not be joined by a row to where the last one ended.
        m_lastGlobulePos.reset();
        m_fireParticle->Play();
    }
    Fire(false);
    return spawnGlobules && TryPlaceGlobules(fireRate);
}

void Weapon::InitialFire() {
    m_trajectory->StartFiring();
    m_trajectory->Refresh();
    Fire(true);
}

void Weapon::Fire(bool resetFoamStream) {
    m_isShooting = true;
    m_trajectory->Object().SetActive(true);
    const Vector3 velocity = m_pivotNode->Forward() * m_trajectorySpeed;
    if (resetFoamStream)
        m_foamStream->Reset();
    m_foamStream->Fire(m_trajectory->Object().Position(), velocity);
    // Refresh traces from the stored velocity, so it has to be set first; the jet was given the
    // same value.
    m_trajectory->SetInitialVelocity(velocity);
    m_trajectory->Refresh();
}

void Weapon::StopFiring() {
    m_isShooting = false;
    m_trajectory->Object().SetActive(false);
    m_trajectory->StopFiring();
    m_trajectory->Refresh();
    // The jet's last frame: what is in flight moves on, and nothing more leaves the muzzle.
    m_foamStream->Refresh(m_trajectory->Object().Position(), Vector3::ZERO, false);
    m_foamStream->Stop();
    m_fireParticle->Stop();
}

bool Weapon::TryPlaceGlobules(float fireRate) {
    // At 20 blobs a second the wait is 0.05 s. A rate of zero or less places nothing, and is
    // caught before the division.
    if (fireRate <= 0 || Time::Now() - m_lastGlobulePlacedTime < 1 / fireRate)
        return false;
    // The wait restarts even if SpawnGlobule then finds no target or a point past the limit.
    m_lastGlobulePlacedTime = Time::Now();
    return SpawnGlobule();
}

bool Weapon::SpawnGlobule() {
    const Vector3 point = GetReticulePos();
    if (point == Trajectory::NO_TARGET) {
        m_lastGlobulePos.reset();
        return false;
    }
    const float limit = VisibilityLimit(point);
    const auto place = [&](Vector3 position) {
        if (position.z < limit)
            InstantiateGlobule(position);
        return position.z < limit;
    };
    if (const std::optional<Vector3> last = std::exchange(m_lastGlobulePos, point)) {
        // Turns the gap into a number of steps: 1.85 apart at a pitch of 0.5 gives (1.85 + 0.25) /
        // 0.5 = 4.2, so 4, with blobs at 1/4, 1/2 and 3/4 of the way. The end point is placed
        // after the loop, and a count of 0 or 1 adds no others.
        const int count = Math::ToInt((Vector3::Distance(point, *last) + m_globulePitch * 0.5f) / m_globulePitch);
        for (int k = 1; k < count && count < MAX_ROW_LENGTH; ++k)
            place(Math::Lerp(*last, point, static_cast<float>(k) / static_cast<float>(count)));
    }
    // The end point alone decides the result, even if the row before it placed some.
    return place(point);
}

float Weapon::VisibilityLimit(Vector3 point) const {
    const Camera& camera = *Camera::Main();
    // The depth is the distance from camera to point, so the limit is the world z seen at the
    // right edge, level with the point and about as far away.
    const Vector3 rightEdge{static_cast<float>(Screen::Width()), camera.WorldToScreenPoint(point).y,
                            Vector3::Distance(point, camera.Object().Position())};
    return camera.ScreenToWorldPoint(rightEdge).z + RaceTuning()->foamSettings->foamOffScreenBufferLength;
}

void Weapon::InstantiateGlobule(Vector3 position) {
    const Handle<Globule> globule = m_globulePrefab.Instantiate(position, {})->GetComponent<Globule>();
    const auto cosmetic = ProjectCosmeticData::Find(m_controllerParent->EquippedCosmeticID());
    globule->Config(m_player ? Level::PLAYER_INDEX : Level::AI_INDEX, cosmetic ? cosmetic->foamMaterial : nullptr);
    // This raises Placed, so the owner must be set by now for listeners that ask IsPlayers.
    globule->StartSwelling();
}

void Weapon::PositionGunForCelebration(Handle<SceneObject> joint) {
    Object().SetParent(joint);
    Object().SetLocalPosition(m_celebrationWeaponLocalPos);
    Object().SetLocalEulerAngles(m_celebrationWeaponLocalRot);
}

void Weapon::FakePistol(bool on) {
    SceneObject& copy = m_fake->Object();
    copy.SetActive(on);
    m_real->SetActive(!on);
    if (!on)
        return;
    // The copy takes the held gun's pose before the push, so the toss starts from where the gun
    // was.
    copy.SetPosition(m_real->Position());
    copy.SetRotation(m_real->Rotation());
    m_fake->AddForce(Vector3::UP + Vector3::FORWARD, ForceMode::VelocityChange);
    m_fake->AddRelativeTorque(copy.Right() * TOSS_SPIN, ForceMode::VelocityChange);
}
