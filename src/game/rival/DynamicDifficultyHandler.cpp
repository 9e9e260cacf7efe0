/*
 * Keeps the rival's pace close to the player's on two scales. A saved base speed moves one step
 * after a race result, and during a race the gap along z becomes a boost that is handed to the
 * rival each frame. The rival adds the two together in RubberbandingValue. The racers are looked
 * up when the countdown ends, and a finish or a restart stops the updates.
 */
#include "game/rival/DynamicDifficultyHandler.h"

#include "game/flow/RaceTuning.h"
#include "game/glue/GameSaveKeys.h"
#include "game/levels/Level.h"
#include "game/rival/CharacterAI.h"
#include "game/runner/CharacterPlayer.h"
#include "gameplay/events/GameplayEvents.h"
#include "platform/math/Math.h"

namespace {

// The distances serve as divisors, so a tuning value of 0 must not get through.
constexpr float MIN_RUBBER_BAND_DISTANCE = 0.1f;
constexpr float MAX_BOOST = 1;

float WithinBounds(float speed) {
    const auto settings = RaceTuning()->dynamicDifficultySettings;
    return Math::Clamp(speed, settings->aiPlaybackSpeedMin, settings->aiPlaybackSpeedMax);
}

} // namespace

void DynamicDifficultyHandler::Init() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &DynamicDifficultyHandler::OnCountdownFinished);
    GameplayEvents::FinishLineEvent.Add(this, &DynamicDifficultyHandler::StopTracking);
    GameplayEvents::RestartedGame.Add(this, &DynamicDifficultyHandler::StopTracking);
}

void DynamicDifficultyHandler::SetupRubberBandingDistances() {
    const auto settings = RaceTuning()->rubberBandingSettings;
    m_rubberBandingForwardDist = std::max(MIN_RUBBER_BAND_DISTANCE, settings->rubberBandingTooFarAheadDistance);
    m_rubberBandingBehindDist = std::max(MIN_RUBBER_BAND_DISTANCE, settings->rubberBandingTooFarBehindDistance);
}

void DynamicDifficultyHandler::OnCountdownFinished() {
    const Level& level = *Level::Instance();
    m_player = level.GetPlayer();
    m_ai = level.GetAI();
    m_canTrackProgress = static_cast<bool>(m_ai);
}

void DynamicDifficultyHandler::OnFrame() {
    if (m_canTrackProgress && m_ai)
        CheckDistanceBetweenRacers();
}

void DynamicDifficultyHandler::CheckDistanceBetweenRacers() {
    // A lead gives a negative boost and a lag a positive one. With both distances at 10, a lead of
    // 5 gives -0.5, and a lag of 20 gives 2, cut to 1.
    const float lead = RivalsLead();
    const float fullAt = lead > 0 ? m_rubberBandingForwardDist : m_rubberBandingBehindDist;
    m_ai->ApplyRubberBanding(Math::Clamp(-lead / fullAt, -MAX_BOOST, MAX_BOOST));
}

float DynamicDifficultyHandler::RivalsLead() const {
    return m_ai->Object().Position().z - m_player->Object().Position().z;
}

bool DynamicDifficultyHandler::IsAiInFront() const {
    return m_ai && m_player && RivalsLead() > 0;
}

float DynamicDifficultyHandler::GetCurrentDynamicDiffValue() const {
    const float initial = RaceTuning()->dynamicDifficultySettings->aiPlaybackSpeedDefault;
    // Bounded on reading too, so a value saved under other tuning limits still comes out within
    // the present ones.
    return WithinBounds(Nuvora::GetFloat(GameSaveKeys::DYNAMIC_DIFF_VALUE, initial));
}

void DynamicDifficultyHandler::AdjustDynamicDifficulty(bool playerWon) {
    const auto settings = RaceTuning()->dynamicDifficultySettings;
    const float change = playerWon ? settings->aiPlaybackSpeedIncrease : -settings->aiPlaybackSpeedDecrease;
    // Bounding the sum stops wins from piling up beyond the maximum, so the next loss lowers the
    // speed at once.
    Nuvora::SetFloat(GameSaveKeys::DYNAMIC_DIFF_VALUE, WithinBounds(GetCurrentDynamicDiffValue() + change));
    Nuvora::Save();
}
