/*
 * Runs one blob through its states, one step a frame. StartSwelling fixes the body in place and
 * draws random timings, Swell grows and sags it until it is Stopped, and from there it either
 * stays or, in the tutorial, dissolves. An event can also turn a player's blob to Shrink. Swelling
 * and shrinking share m_swellTimer, which counts up in the first and down in the second.
 */
#include "game/foam/Globule.h"

#include "game/camera/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "gameplay/events/GameplayEvents.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/math/Random.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Time.h"

namespace {

constexpr float DISSOLVE_TIME = 0.1f;
constexpr float COLLIDER_LAG = 100;
/// A little inside the visible ball, so that feet sink in.
constexpr float COLLIDER_RADIUS = 0.44f;

} // namespace

void Globule::Describe(Fields<Globule>& fields) {
    fields.Add("rigidBody", &Globule::m_rigidBody)
        .Add("sphereCollider", &Globule::m_sphereCollider)
        .Add("swellDurationMin", &Globule::m_swellDurationMin)
        .Add("swellDurationMax", &Globule::m_swellDurationMax)
        .Add("swellMaxSizeMin", &Globule::m_swellMaxSizeMin)
        .Add("swellMaxSizeMax", &Globule::m_swellMaxSizeMax)
        .Add("swellCurve", &Globule::m_swellCurve)
        .Add("sagCurve", &Globule::m_sagCurve)
        .Add("colliderCurve", &Globule::m_colliderCurve)
        .Add("sagAmount", &Globule::m_sagAmount)
        .Add("sagDuration", &Globule::m_sagDuration)
        .Add("shrinkDuration", &Globule::m_shrinkDuration)
        .Add("meshRenderer", &Globule::m_meshRenderer);
}

void Globule::OnCreate() {
    LevelManager::LevelGenerated.Add(this, &Globule::ResetLevel);
    GameplayEvents::FinishLineEvent.Add(this, [this] { m_levelFinished = true; });
    GameplayEvents::RaceComplete.Add(this, &Globule::ShrinkFoam);
    GameplayEvents::ShrinkFoam.Add(this, &Globule::ShrinkFoam);
    Object().SetLocalScale(Vector3::ZERO);
}

void Globule::Config(int playerIndex, std::shared_ptr<Material> material) {
    const GameManager& game = *GameManager::Instance();
    // True here means that Dissolve will not run: outside the tutorial, and in a minigame, blobs
    // stay.
    m_ftueDissolved = !game.FTUEActive() || game.MinigameActive();
    m_playeIndex = playerIndex;
    if (material)
        m_meshRenderer->SetSharedMaterial(std::move(material));
}

void Globule::StartSwelling() {
    m_swellTimer = 0;
    m_swellDuration = Random::Shared().Range(m_swellDurationMin, m_swellDurationMax);
    m_swellScale = Random::Shared().Range(m_swellMaxSizeMin, m_swellMaxSizeMax);
    m_state = State::Swelling;
    // From here Swell sets the position itself, so physics must not move the body.
    m_rigidBody->SetKinematic(true);
    m_startSwellPosition = Object().Position();
    Placed.Raise(*this);
}

void Globule::ShrinkFoam() {
    // Other runners' blobs ignore the events, and a second event must not refill the timer of a
    // blob already shrinking.
    if (!IsPlayers() || m_state == State::Shrink)
        return;
    m_state = State::Shrink;
    m_swellTimer = m_shrinkDuration;
}

void Globule::SetVelocity(Vector3 velocity) {
    m_rigidBody->SetVelocity(velocity);
}

bool Globule::IsPlayers() const {
    return m_playeIndex == Level::PLAYER_INDEX;
}

void Globule::OnFrame() {
    // Going off screen outranks every state, but once the finish line event has come, blobs are
    // kept wherever the camera looks.
    if (!m_levelFinished && CameraController::Instance()->IsOffScreen(Object().Position()))
        Object().Destroy();
    else if (m_state == State::Swelling)
        Swell();
    else if (m_state == State::Shrink)
        Shrink();
    else if (m_state == State::Stopped && !std::exchange(m_ftueDissolved, true))
        StartRoutine(Dissolve());
}

void Globule::Swell() {
    m_swellTimer += Time::Delta();
    const float sag = m_swellTimer / m_sagDuration;
    SetSize(m_swellTimer / m_swellDuration);
    Object().SetPosition(m_startSwellPosition + Vector3::DOWN * (m_sagCurve.Evaluate(sag) * m_sagAmount));
    // The curve is read in percent of the sag: 0.5 s into a 2 s sag is 0.25, read at 25.
    m_sphereCollider->SetRadius(m_colliderCurve.Evaluate(sag * COLLIDER_LAG) * COLLIDER_RADIUS);
    const bool isTutorial = GameManager::Instance()->FTUEActive();
    // Growth and sag must both run out: with 1 s of swelling and 2 s of sagging, the blob stops
    // after 2 s. In the tutorial it stops after 0.1 s.
    if (m_swellTimer > (isTutorial ? DISSOLVE_TIME : std::max(m_swellDuration, m_sagDuration)))
        m_state = State::Stopped;
}

void Globule::Shrink() {
    m_swellTimer -= Time::Delta();
    SetSize(m_swellTimer / m_shrinkDuration);
    if (m_swellTimer <= 0)
        Object().Destroy();
}

void Globule::SetSize(float shareOfSwell) {
    const float size = m_swellCurve.Evaluate(shareOfSwell) * m_swellScale / GameManager::Instance()->CharacterScale();
    Object().SetLocalScale(Vector3::ONE * size);
}

Routine Globule::Dissolve() {
    // The start values are read once; blending from the current ones each frame would compound the
    // shrinking.
    const Vector3 scale = Object().LocalScale();
    const Vector3 position = Object().Position();
    const float radius = m_sphereCollider->Radius();
    for (float timer = 0; timer < DISSOLVE_TIME;) {
        timer += Time::Delta();
        const float t = timer / DISSOLVE_TIME;
        Object().SetLocalScale(Math::Lerp(scale, Vector3::ZERO, t));
        Object().SetPosition(Math::Lerp(position, m_startSwellPosition, t));
        m_sphereCollider->SetRadius(Math::Lerp(radius, 0.0f, t));
        co_await Wait::NextFrame();
    }
    Object().Destroy();
}
