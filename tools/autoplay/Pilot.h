#pragma once

#include "autoplay/CourseView.h"
#include "platform/math/Vector2.h"

class CharacterPlayer;

/// A stretch of a level on which the pilot does as it is told, not as it would judge.
/// A level's hints are the list "hints" of the resource "AimHints/<scene name>", if there is one.
/// One whose stretch holds a spring or fan lapses once foam has stuck that down, as it was written for the prop.
struct AimHint {
    static void Describe(Fields<AimHint>& fields);

    float fromZ = 0;
    float toZ = 0;
    bool spray = true;
    /// Degrees below level.
    float angle = 0;
};

/// Races as a good player would, through the pointer alone: it looks ahead, holds to raise a ramp of foam in time
/// to clear what is coming, and lets go as soon as the runner would land safely beyond it.
/// A door it jams while it is open. One that climbs walls does not ramp over a wall: close to it, it sprays at its face
/// to climb it, steering the foam by where the gun's reticle falls.
class Pilot {
public:
    explicit Pilot(bool climbsWalls = false) : m_climbsWalls(climbsWalls) {}

    /// Call it before every frame. It holds the pointer only while the runner can spray.
    void Steer();
    bool IsHolding() const { return m_isHolding; }

private:
    using Slices = std::vector<CourseView::Slice>;

    void Board(CharacterPlayer& runner);
    /// The aim to spray with now; nothing to let go.
    std::optional<float> Decide();
    /// Whether `slices` need a ramp; those that end at a wall need none to reach its foot.
    bool NeedsRamp(const Slices& slices, bool endsAtWall);
    void PickGoal(const Slices& slices);
    bool LandsSafely(const Slices& slices, bool endsAtWall) const;
    /// The aim that puts foam on the face of the wall ahead, at the runner's waist.
    float FaceAim() const;
    bool IsHeldUp();
    bool HasFoamToSpare() const;
    void Hold(float angle);
    void LetGo();

    Handle<CharacterPlayer> m_runner;
    CourseView m_view;
    std::vector<AimHint> m_hints;
    /// Where the obstacle that the ramp is for begins.
    float m_goalZ = 0;
    /// The furthest that the runner has come in this life, and when.
    float m_bestZ = 0;
    double m_bestTime = 0;
    bool m_climbsWalls;
    /// The last wall seen ahead can be climbed without foam.
    bool m_isWallBare = false;
    bool m_isAtWall = false;
    float m_wallFaceZ = 0;
    float m_wallTop = 0;
    bool m_isHolding = false;
};
