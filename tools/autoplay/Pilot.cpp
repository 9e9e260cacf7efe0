#include "autoplay/Pilot.h"

#include "game/flow/RaceTuning.h"
#include "game/foam/FoamManager.h"
#include "game/foam/Trajectory.h"
#include "game/foam/Weapon.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/runner/AimController.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "platform/window/Screen.h"

namespace {

constexpr float RAMP_ANGLE = 62;
/// What a ramp rises for each unit along the track, at the least, and how far it runs before it rises at all.
constexpr float RAMP_SLOPE = 0.5f;
constexpr float RAMP_RUN_UP = 1;
/// The aim that throws foam well ahead, and how far off a door it then jams.
constexpr float THROW_ANGLE = 0;
constexpr float THROW_REACH = 5;
constexpr float LOOK_AHEAD = 18;
/// A ledge that the runner gets over by itself.
constexpr float STEP_HEIGHT = 0.4f;
/// The firm ground that a landing needs after it, which is also how far before an edge the foam starts.
constexpr float LANDING_LENGTH = 1.75f;
/// Game seconds without headway after which foam is worth a try.
constexpr double PATIENCE = 0.7;
/// A climber sprays at a wall's face from this far before it, first with this aim. Foam sprayed from nearer piles at
/// the foot, and the runner steps up on it instead of climbing.
constexpr float CLIMB_REACH = 5;
constexpr float CLIMB_ANGLE = 20;
/// A climber whose feet are this close to a wall's top is on it.
constexpr float ON_TOP = 0.2f;
/// Where on the face, above the feet, the next blob is wanted: the runner steps onto what it leans against.
constexpr float FACE_HEIGHT = 1.3f;
/// Degrees of aim for each unit that the foam lands off that spot, and the most for one frame.
constexpr float AIM_GAIN = 20;
constexpr float AIM_STEP = 10;
/// Foam this far short of the face still counts as on it, as blobs pile at its foot.
constexpr float PILE_DEPTH = 0.15f;
/// The share of the tank that it waits for, unless it is spraying already or about to fall.
constexpr float WORTHWHILE_FOAM = 0.3f;

struct AimHints {
    static void Describe(Fields<AimHints>& fields) { fields.Add("hints", &AimHints::hints); }

    std::vector<AimHint> hints;
};

} // namespace

void AimHint::Describe(Fields<AimHint>& fields) {
    fields.Add("fromZ", &AimHint::fromZ)
        .Add("toZ", &AimHint::toZ)
        .Add("spray", &AimHint::spray)
        .Add("angle", &AimHint::angle);
}

void Pilot::Steer() {
    const Handle<CharacterPlayer> runner = Level::Instance() ? Level::Instance()->GetPlayer() : nullptr;
    if (!runner || !runner->GetComponent<AimController>()->CanShoot()) {
        m_runner = nullptr;
        return LetGo();
    }
    // A frozen game waits for a tap, which takes the same finger.
    if (Time::Scale() == 0)
        return LetGo();
    if (runner != m_runner)
        Board(*runner);
    if (const std::optional<float> angle = Decide())
        Hold(*angle);
    else
        LetGo();
}

void Pilot::Board(CharacterPlayer& runner) {
    m_runner = runner;
    m_view.Survey();
    const std::string hints = "AimHints/" + LevelManager::Instance()->GetLevelName();
    m_hints = Resources::Exists(hints) ? LoadAsset<AimHints>(hints)->hints : std::vector<AimHint>();
    m_goalZ = m_bestZ = runner.Object().Position().z;
    m_bestTime = Time::Now();
}

std::optional<float> Pilot::Decide() {
    const float z = m_runner->Object().Position().z;
    const bool isHeldUp = IsHeldUp();
    if (!FoamManager::HasEnoughFoam())
        return std::nullopt;
    for (const AimHint& hint : m_hints)
        if (z >= hint.fromZ && z < hint.toZ &&
            !m_view.HasDisarmedPusher(m_runner->Object().Position(), hint.fromZ, hint.toZ))
            return hint.spray ? std::optional(hint.angle) : std::nullopt;
    if (const auto door = m_view.DoorAhead(m_runner->Object().Position(), THROW_REACH))
        return door->isOpen ? std::optional(THROW_ANGLE) : std::nullopt;
    const Vector3 feet = m_runner->Object().Position();
    Slices slices = m_view.Ahead(feet, LOOK_AHEAD);
    bool endsAtWall = false;
    if (m_climbsWalls) {
        if (m_runner->GetPlayerState() == CharacterPlayer::State::CLIMBING)
            return m_isWallBare ? std::nullopt : std::optional(FaceAim());
        // Foam at the foot pushes the runner back or lifts it off the face; it sprays on until it is on top.
        m_isAtWall = m_isAtWall && feet.z > m_wallFaceZ - CLIMB_REACH && feet.y < m_wallTop - ON_TOP;
        if (m_isAtWall)
            return FaceAim();
        if (const std::optional<CourseView::Wall> wall = CourseView::WallAhead(feet, LOOK_AHEAD)) {
            m_isWallBare = wall->isBare;
            m_wallFaceZ = feet.z + wall->distance;
            m_wallTop = wall->top;
            if (wall->distance < CLIMB_REACH) {
                m_isAtWall = !wall->isBare;
                return wall->isBare ? std::nullopt : std::optional(FaceAim());
            }
            // The run-up to the wall needs no ramp.
            slices.resize(std::min(slices.size(), static_cast<std::size_t>(wall->distance / CourseView::SLICE_LENGTH)));
            endsAtWall = true;
        }
    }
    const bool wantsFoam = NeedsRamp(slices, endsAtWall) || isHeldUp;
    return wantsFoam && (!isHeldUp || HasFoamToSpare()) ? std::optional(RAMP_ANGLE) : std::nullopt;
}

float Pilot::FaceAim() const {
    const Weapon& gun = *m_runner->GetComponent<Character>()->GetWeapon();
    const float aim = gun.GetCurrentTrajectoryValue();
    const Vector3 target = gun.GetReticulePos();
    if (!m_isHolding || target.y == Trajectory::NO_TARGET.y)
        return CLIMB_ANGLE;
    // Foam that falls short of the face raises the aim; foam above the runner's waist, or on top, lowers it.
    const float want = std::min(m_runner->Object().Position().y + FACE_HEIGHT, m_wallTop - ON_TOP - 0.1f);
    const float error = target.z < m_wallFaceZ - PILE_DEPTH ? target.z - m_wallFaceZ : target.y - want;
    return aim + Math::Clamp(error * AIM_GAIN, -AIM_STEP, AIM_STEP);
}

bool Pilot::NeedsRamp(const Slices& slices, bool endsAtWall) {
    PickGoal(slices);
    return !LandsSafely(slices, endsAtWall);
}

void Pilot::PickGoal(const Slices& slices) {
    const Vector3 feet = m_runner->Object().Position();
    if (!m_isHolding)
        m_goalZ = feet.z;
    for (const CourseView::Slice& slice : slices) {
        const float rise = slice.top.value_or(feet.y) - feet.y;
        if (rise > STEP_HEIGHT && rise > (slice.z - feet.z - RAMP_RUN_UP) * RAMP_SLOPE)
            m_goalZ = std::max(m_goalZ, slice.z);
        if (m_goalZ > feet.z)
            return;
    }
}

bool Pilot::LandsSafely(const Slices& slices, bool endsAtWall) const {
    const Vector3 velocity = m_runner->GetComponent<RigidBody>()->Velocity();
    const float seconds = CourseView::SLICE_LENGTH / std::max(velocity.z, 4.0f);
    float height = m_runner->Object().Position().y;
    // What lifts the runner on a ramp stops with the foam.
    float rising = m_isHolding ? std::min(velocity.y, 0.0f) : velocity.y;
    float firmGround = 0;
    for (const CourseView::Slice& slice : slices) {
        rising += Physics::GRAVITY.y * seconds;
        height += rising * seconds;
        if (!slice.top || height > *slice.top) {
            firmGround = 0;
            continue;
        }
        if (!slice.isSafe || *slice.top - height > STEP_HEIGHT - rising * seconds)
            return false;
        height = *slice.top;
        rising = 0;
        if (slice.z >= m_goalZ && (firmGround += CourseView::SLICE_LENGTH) >= LANDING_LENGTH)
            return true;
    }
    return endsAtWall && firmGround > 0;
}

bool Pilot::IsHeldUp() {
    if (const float z = m_runner->Object().Position().z; z > m_bestZ + 0.5f) {
        m_bestZ = z;
        m_bestTime = Time::Now();
    }
    return Time::Now() - m_bestTime > PATIENCE;
}

bool Pilot::HasFoamToSpare() const {
    return m_isHolding || FoamManager::GetFoamLevel() >= WORTHWHILE_FOAM;
}

void Pilot::Hold(float angle) {
    const Vector2 size{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (!std::exchange(m_isHolding, true)) {
        Input::MovePointer(size * 0.5f);
        return Input::PressPointer();
    }
    const auto settings = RaceTuning()->playerCharacterSettings;
    const float aim = m_runner->GetComponent<Character>()->GetWeapon()->GetCurrentTrajectoryValue();
    const float limit = settings->maxControlSpeed * Time::RealDelta();
    const float pixels = Math::Clamp(aim - angle, -limit, limit) / settings->controlSensitivity * size.x;
    Input::MovePointer(Input::PointerPosition() + Vector2{0, pixels});
}

void Pilot::LetGo() {
    if (std::exchange(m_isHolding, false))
        Input::ReleasePointer();
}
