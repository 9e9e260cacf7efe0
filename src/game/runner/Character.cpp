/*
 * Presents a runner's body and keeps it consistent while its model is swapped. SwapModel puts a
 * new model under the cosmetic holder, and PickUpModel, a frame later, collects its animator,
 * limbs, renderers and hand solver, on which animation, ragdoll, turbo look and IK then work. The
 * turbo and celebration flags live here and not on the model, so they outlast a swap. Progress is
 * measured along z, against the level's destination.
 */
#include "game/runner/Character.h"

#include "core/ui/UIAnimator.h"
#include "game/foam/Weapon.h"
#include "game/levels/Level.h"
#include "game/utilities/IKDelegate.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "gameplay/events/GameplayEvents.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"

using NuCore::UI::UIAnimator;

void Character::Describe(Fields<Character>& fields) {
    fields.Add("IKweaponTransform", &Character::m_IKweaponTransform)
        .Add("weapon", &Character::m_weapon)
        .Add("cosmeticHolder", &Character::m_cosmeticHolder)
        .Add("turboMaterial", &Character::m_turboMaterial)
        .Add("turboParticle", &Character::m_turboParticle);
}

void Character::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(
        this, [this] { m_finishLineDestination = Level::Instance()->Destination()->Position(); });
}

void Character::OnStart() {
    StartRoutine(PickUpModel());
    // The full length for GetPlayerProgress, so the runner must stand at its start by now.
    m_distanceToDestinationAtStart = std::abs(Level::Instance()->Destination()->Position().z - Object().Position().z);
}

void Character::InitialiseWeapon() {
    m_weapon->Init(*this);
}

void Character::UpdateCosmeticComponents(const std::string& cosmeticId) {
    if (const auto cosmetic = NuGameplay::CosmeticManager::Instance()->GetCosmeticFromClientID(cosmeticId)) {
        SwapModel(cosmetic->model);
        m_equippedCosmeticID = cosmeticId;
    }
}

void Character::SwapModel(const Template& model) {
    // The old model and animator are taken first, because the next steps add a second child to the
    // holder and replace m_uiAnimator.
    const Handle<SceneObject> oldModel = m_cosmeticHolder->ChildCount() > 0 ? &m_cosmeticHolder->Child(0) : nullptr;
    const Handle<Animator> oldAnimator = m_uiAnimator ? m_uiAnimator->GetAnimator() : nullptr;
    m_uiAnimator = model.Instantiate(m_cosmeticHolder)->GetComponentInChildren<UIAnimator>();
    Animator& animator = *m_uiAnimator->GetAnimator();
    if (oldAnimator)
        animator.Play(oldAnimator->State().hash, oldAnimator->State().normalisedTime);
    // A cosmetic is often won while the runner cheers, and the gun must not go with the old hand.
    if (m_holdsGunAloft)
        m_weapon->PositionGunForCelebration(animator.RightHand());
    // Goes only after its pose has been read and the gun moved, and before PickUpModel searches
    // the holder, which must find the new model there.
    if (oldModel)
        oldModel->DestroyNow();
    StartRoutine(PickUpModel());
}

Routine Character::PickUpModel() {
    co_await Wait::NextFrame();
    m_uiAnimator = m_cosmeticHolder->GetComponentInChildren<UIAnimator>();
    m_rigidBodies = m_uiAnimator->Object().GetComponentsInChildren<RigidBody>();
    // Puts the own materials back before they are recorded again. Otherwise a second pick-up of
    // the same model during turbo would store the turbo material as its own.
    ShowTurbo(false);
    m_originalMaterials.clear();
    for (const Handle<Renderer>& renderer : m_cosmeticHolder->GetComponentsInChildren<Renderer>())
        m_originalMaterials.push_back({renderer, renderer->SharedMaterial()});
    // Gives a model swapped in during turbo the turbo look as well.
    ShowTurbo(m_hasTurbo);
    m_cosmeticHolder->GetComponentInChildren<IKDelegate>()->RegisterDelegate(this, &Character::SolveIK);
    // While the runner cheers, the gun follows the hand; IK would pull the hand back to its
    // running pose.
    m_isIKActive = !m_holdsGunAloft;
}

// With IK off, the goal is still set, at weight 0, so the hand is handed back to the animation.
void Character::SolveIK() {
    if (!m_uiAnimator || !m_IKweaponTransform)
        return;
    m_uiAnimator->GetAnimator()->SetRightHandGoal(m_IKweaponTransform->Position(), m_IKweaponTransform->Rotation(),
                                                  m_isIKActive ? 1 : 0);
}

void Character::PlayAnimation(const std::string& anim, float crossfade) {
    if (m_uiAnimator)
        m_uiAnimator->PlayAnimation(anim, {}, 0, false, crossfade);
}

void Character::ChangeAnimationSpeed(float newSpeed) {
    m_uiAnimator->SetAnimatorSpeed(newSpeed);
}

// The animator must be off while physics moves the limbs, or both would drive the same bones. The
// limbs are known only once PickUpModel has run.
void Character::Ragdoll(bool ragdoll) {
    m_isRagdoll = ragdoll;
    for (const Handle<RigidBody>& body : m_rigidBodies)
        if (body)
            body->SetKinematic(!ragdoll);
    m_uiAnimator->GetAnimator()->SetEnabled(!ragdoll);
}

void Character::ApplyForceToRagdoll(Vector3 direction, float strength) {
    for (const Handle<RigidBody>& body : m_rigidBodies)
        if (body)
            body->AddForce(direction * strength, ForceMode::VelocityChange);
}

Routine Character::StartCelebrationAnim(bool isInMinigame) {
    Object().SetRotation(Object().Rotation() * Quaternion::Euler(0, CELEBRATION_PLAYER_ANGLE, 0));
    if (!isInMinigame)
        co_await Wait::Seconds(0.7f);
    // IK has to let go before the gun is put in the hand.
    DisableIK();
    m_holdsGunAloft = true;
    m_weapon->PositionGunForCelebration(m_uiAnimator->GetAnimator()->RightHand());
    PlayAnimation(ANIM_UMOTIONCELEBRATION);
    // Holds back a caller that awaits this routine until the cheer is under way.
    co_await Wait::Seconds(0.3f);
}

float Character::DistanceLeftToGo() const {
    return std::abs(m_finishLineDestination.z - Object().Position().z);
}

float Character::GetPlayerProgress() const {
    // The second test also guards the division. From a start distance of 200 with 50 left, the
    // result below is 0.75.
    if (HasCrossedLine() || m_distanceToDestinationAtStart <= 0)
        return 1;
    return 1 - Math::Clamp01(DistanceLeftToGo() / m_distanceToDestinationAtStart);
}

bool Character::HasCrossedLine() const {
    return Object().Position().z > m_finishLineDestination.z;
}

void Character::TurboActivated() {
    // The flag is stored as well as shown, so that PickUpModel can apply it to a later model.
    ShowTurbo(m_hasTurbo = true);
}

void Character::TurboDeactivated() {
    ShowTurbo(m_hasTurbo = false);
}

void Character::ShowTurbo(bool turbo) {
    for (const OwnLook& look : m_originalMaterials)
        if (look.renderer)
            look.renderer->SetSharedMaterial(turbo ? m_turboMaterial : look.material);
    if (m_turboParticle)
        m_turboParticle->SetActive(turbo);
}
