#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

class Renderer;
class RigidBody;
class Template;
class Weapon;
struct Material;
namespace NuCore::UI {
class UIAnimator;
}

/// The visible body of a runner, the player's or the rival's: its model, animations, ragdoll and progress.
class Character : public Component {
public:
    static constexpr const char* ANIM_RUN = "Run";
    static constexpr const char* ANIM_UMOTIONCLIMB = "UmotionClimb";
    static constexpr const char* ANIM_UMOTIONIDLE = "UmotionIdle_01";
    static constexpr const char* ANIM_IDLE = ANIM_UMOTIONIDLE;
    static constexpr const char* ANIM_UMOTIONFALL = "Character_Fall";
    static constexpr const char* ANIM_UMOTIONJUMP = "Character_Jump";
    static constexpr const char* ANIM_UMOTIONLAND = "Character_Land";
    static constexpr const char* ANIM_UMOTIONCELEBRATION = "UmotionCelebration";
    static constexpr float CELEBRATION_PLAYER_ANGLE = 160;

    static void Describe(Fields<Character>& fields);

    Handle<Weapon> GetWeapon() const { return m_weapon; }
    /// Empty until a cosmetic has been put on.
    const std::string& EquippedCosmeticID() const { return m_equippedCosmeticID; }
    /// Readies the gun for a race.
    void InitialiseWeapon();
    /// Swaps the model, which carries on the old one's animation. An unknown id changes nothing.
    void UpdateCosmeticComponents(const std::string& cosmeticId);

    void PlayAnimation(const std::string& anim, float crossfade = 0.25f);
    void ChangeAnimationSpeed(float newSpeed);
    /// Hands the limbs to physics, or back to the animator.
    void Ragdoll(bool ragdoll);
    /// Limp: the ragdoll moves the body, and the runner's own place means nothing to the eye.
    bool IsRagdoll() const { return m_isRagdoll; }
    /// Changes the velocity of every limb by `direction` times `strength`.
    void ApplyForceToRagdoll(Vector3 direction, float strength);
    /// Keeps the right hand on the gun, or lets it go.
    void EnableIK() { m_isIKActive = true; }
    void DisableIK() { m_isIKActive = false; }
    /// Turns to the camera and cheers; outside the bonus stage, after a moment to come to a stop.
    Routine StartCelebrationAnim(bool isInMinigame);
    void Celebrate(bool isInMinigame) { StartRoutine(StartCelebrationAnim(isInMinigame)); }

    /// These three are good from the end of the countdown.
    float DistanceLeftToGo() const;
    /// 0 at the start, and 1 at the finish and past it.
    float GetPlayerProgress() const;
    bool HasCrossedLine() const;

    /// Gives the model the turbo look, or its own again.
    void TurboActivated();
    void TurboDeactivated();

private:
    struct OwnLook {
        Handle<Renderer> renderer;
        std::shared_ptr<Material> material;
    };

    void OnCreate() override;
    void OnStart() override;
    void SwapModel(const Template& model);
    Routine PickUpModel();
    void SolveIK();
    void ShowTurbo(bool turbo);

    bool m_isIKActive = false;
    Handle<SceneObject> m_IKweaponTransform;
    Handle<Weapon> m_weapon;
    Handle<SceneObject> m_cosmeticHolder;
    std::shared_ptr<Material> m_turboMaterial;
    Handle<SceneObject> m_turboParticle;
    std::vector<OwnLook> m_originalMaterials;
    float m_distanceToDestinationAtStart = 0;
    Vector3 m_finishLineDestination;
    std::string m_equippedCosmeticID;
    Handle<NuCore::UI::UIAnimator> m_uiAnimator;
    std::vector<Handle<RigidBody>> m_rigidBodies;
    bool m_hasTurbo = false;
    bool m_holdsGunAloft = false;
    bool m_isRagdoll = false;
};

/// The body as the player's runner carries it.
class HeroController : public Character {};
