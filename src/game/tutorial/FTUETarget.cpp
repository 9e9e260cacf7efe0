/*
 * Slows the runner along a stretch of track until enough foam triggers are hit. The countdown's
 * end supplies the player, and each frame then sets the slow motion from the runner's position.
 * Trigger hits come in separately and, at the required share, end the slowing and the overlay.
 */
#include "game/tutorial/FTUETarget.h"

#include "game/levels/Level.h"
#include "game/runner/CharacterPlayer.h"
#include "game/tutorial/FTUEFoamTrigger.h"
#include "gameplay/events/GameplayEvents.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"

void FTUETarget::Describe(Fields<FTUETarget>& fields) {
    fields.Add("slowMoStartPos", &FTUETarget::m_slowMoStartPos)
        .Add("slowMoEndPos", &FTUETarget::m_slowMoEndPos)
        .Add("targetHitColliderPercent", &FTUETarget::m_targetHitColliderPercent);
}

void FTUETarget::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(this, [this] { m_player = Level::Instance()->GetPlayer(); });
}

void FTUETarget::OnStart() {
    for (const Handle<FTUEFoamTrigger>& trigger : Object().GetComponentsInChildren<FTUEFoamTrigger>()) {
        trigger->Configure(this);
        // Counted here because the completion share divides by it.
        ++m_foamTriggerCount;
    }
}

void FTUETarget::OnFrame() {
    if (m_player && !m_hasCompletedTarget)
        CheckPlayerPositionForSlowMO();
}

void FTUETarget::CheckPlayerPositionForSlowMO() {
    if (m_player->Object().Position().z <= m_slowMoStartPos->Position().z) {
        // Its own foam or a fall can carry the runner back behind the start, and it must not stay held there.
        if (std::exchange(m_isSlowing, false))
            m_player->UseSlowMotion(0);
        return;
    }
    m_isSlowing = true;
    ApplySlowMotion();
    // The overlay is requested once, even if the runner falls back and enters again.
    if (!std::exchange(m_hasTriggeredFTUEEvent, true))
        GameplayEvents::SendActivateFTUEEvent();
}

void FTUETarget::ApplySlowMotion() {
    const float start = m_slowMoStartPos->Position().z;
    // With the start at z 10 and the end at 20, a runner at 15 gives 0.5; past 20 it stays 1.
    m_player->UseSlowMotion(
        Math::Clamp01((m_player->Object().Position().z - start) / (m_slowMoEndPos->Position().z - start)));
}

void FTUETarget::FoamTriggerHit() {
    ++m_hitColliders;
    CheckCompletedFTUETarget();
}

void FTUETarget::CheckCompletedFTUETarget() {
    // The required share is a fraction: 2 hits of 4 triggers give 0.5, which meets a setting of
    // 0.5.
    const float share = static_cast<float>(m_hitColliders) / static_cast<float>(m_foamTriggerCount);
    if (!m_hasCompletedTarget && m_targetHitColliderPercent <= share)
        SetComplete();
}

void FTUETarget::SetComplete() {
    // Stops OnFrame from slowing the runner again.
    m_hasCompletedTarget = true;
    if (m_player)
        m_player->StopSlowMotion();
    GameplayEvents::SendDeactivateFTUEEvent();
}
