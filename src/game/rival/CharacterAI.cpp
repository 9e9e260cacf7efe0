/*
 * Replays a recorded run through the rival's body. When the countdown ends, a run is drawn from
 * the pool and handed to the ghost player on the same object, with which this class registers as
 * controller. Poses then arrive through SetRecordData and recorded actions through TriggerEvent,
 * with positions shifted by one offset from the player's track to the rival's. RubberbandingValue
 * sets the pace, and a death of the player can set the replay back.
 */
#include "game/rival/CharacterAI.h"

#include "game/flow/GameManager.h"
#include "game/flow/RaceTuning.h"
#include "game/foam/Weapon.h"
#include "game/glue/GameSaveKeys.h"
#include "game/levels/Level.h"
#include "game/rival/DynamicDifficultyHandler.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/ghost/GhostManager.h"
#include "gameplay/progress/GameProgressManager.h"
#include "gameplay/routines/CoroutineUtils.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/math/Random.h"

using namespace NuGameplay;

namespace {

/// The slowest that the rival replays its run, as a share of the recorded speed.
constexpr float MIN_PLAYBACK_SPEED = 0.25f;
// At levels 0 and 1 the rival keeps its own look, whatever the draw.
constexpr int LEVELS_BEFORE_COSMETICS = 2;

} // namespace

void CharacterAI::Describe(Fields<CharacterAI>& fields) {
    fields.Add("chanceForNoCosmetic", &CharacterAI::m_chanceForNoCosmetic);
}

void CharacterAI::OnCreate() {
    GameplayEvents::CountdownFinishedEvent.Add(this, &CharacterAI::OnCountdownFinished);
    GameplayEvents::RacerDiedEvent.Add(this, &CharacterAI::OnRacerDied);
    UnlockManager::CosmeticEquipped.Add(this, [this](const std::string&) { TryEquippRandomCosmetic(); });
    m_ghostPlayer = GetComponent<GhostPlayer>();
    m_character = GetComponent<Character>();
    m_ghostPlayer->RegisterAiController(this);
    // Measured once, from where the two runners stand now. Both must already be at their starting
    // places, or the whole replay runs beside the rival's track.
    m_positionOffset = Object().Position() - Level::Instance()->GetPlayer()->Object().Position();
    TryEquippRandomCosmetic();
}

void CharacterAI::TryEquippRandomCosmetic() {
    // With the default chance of 35, a draw of 35 returns below and 36 goes on, so 64 draws in 100
    // reach the pick.
    const int draw = Random::Shared().Range(0, 100);
    if (GameProgressManager::CurrentLevel() < LEVELS_BEFORE_COSMETICS || draw <= m_chanceForNoCosmetic)
        return;
    const CosmeticManager& cosmetics = *CosmeticManager::Instance();
    CosmeticManager::Cosmetics candidates = cosmetics.GetAllCosmetics();
    // Leaves out what the player wears, so that the pick cannot match it. If nothing else remains,
    // the rival's look is unchanged.
    std::erase(candidates, cosmetics.GetEquippedCosmetic());
    if (!candidates.empty())
        m_character->UpdateCosmeticComponents(
            candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))]->clientID);
}

void CharacterAI::OnCountdownFinished() {
    // Comes before playback, because replayed events and aim go straight to the gun.
    m_character->InitialiseWeapon();
    m_ghostPlayer->StartPlayback(GetDiffiultyAdjustedGhostData());
    m_moving = true;
    m_character->PlayAnimation(Character::ANIM_RUN);
    m_numRewinds = 0;
}

std::shared_ptr<GhostData> CharacterAI::GetDiffiultyAdjustedGhostData() {
    GhostManager& ghosts = *GhostManager::Instance();
    const int count = ghosts.GetNumLoadedRecordings();
    const bool wonLast = Nuvora::GetBool(GameSaveKeys::PLAYER_WON_PREVIOUS);
    // With 5 recordings, count / 2 is 2: a win draws index 0 or 1, a loss 2 to 4. This relies on
    // the pool being ordered from fast to slow.
    return ghosts.GetAndRemoveGhostData(Random::Shared().Range(wonLast ? 0 : count / 2, wonLast ? count / 2 : count));
}

void CharacterAI::SetRecordData(Vector3 position, Quaternion rotation, const MetadataList* metadata) {
    Object().SetPosition(position + m_positionOffset);
    Object().SetRotation(rotation);
    if (!metadata)
        return;
    // This key carries the gun's aim; the body's turn comes in as `rotation`. Without such an
    // entry the gun keeps its last aim.
    const auto isAim = [](const auto& entry) { return entry.key == ROTATION; };
    if (const auto aim = std::find_if(metadata->begin(), metadata->end(), isAim); aim != metadata->end())
        m_character->GetWeapon()->SetAimTrajectory(aim->floatValue);
}

void CharacterAI::TriggerEvent(int recordedEvent, const MetadataList& metadata) {
    Weapon& weapon = *m_character->GetWeapon();
    switch (recordedEvent) {
    case START_SHOOTING:
        weapon.TryFireSequence(false, 0);
        break;
    case END_SHOOTING:
        return weapon.StopFiring();
    case RUN:
        return m_character->PlayAnimation(Character::ANIM_RUN);
    case CLIMB:
        return m_character->PlayAnimation(Character::ANIM_UMOTIONCLIMB);
    case IDLE:
        return m_character->PlayAnimation(Character::ANIM_UMOTIONIDLE);
    case PLACE_GLOBULE:
        for (const auto& entry : metadata)
            if (entry.key == GLOBULE_POS)
                weapon.InstantiateGlobule(entry.vector3Value + m_positionOffset);
        break;
    case DIE:
        m_moving = false;
        m_character->Ragdoll(true);
        StartRoutine(DeathTime());
        break;
    // Only announces the rival, hence false for isPlayer. DeathTime puts the body back on its feet
    // by its own timer.
    case RESURRECT:
        return GameplayEvents::SendRacerDiedEvent(false);
    default:
        break;
    }
}

Routine CharacterAI::DeathTime() {
    m_character->DisableIK();
    m_character->GetWeapon()->FakePistol(true);
    co_await Wait::Seconds(CharacterPlayer::DEATH_TIME);
    m_moving = true;
    m_character->Ragdoll(false);
    m_character->EnableIK();
    m_character->GetWeapon()->FakePistol(false);
}

void CharacterAI::Finish() {
    m_character->GetWeapon()->StopFiring();
    if (GameManager::Instance()->RunnerFinished(true))
        m_character->PlayAnimation(Character::ANIM_UMOTIONIDLE);
    else
        m_character->Celebrate(false);
}

// The floor keeps the replay going forwards: a base of 0.9 with a boost of -1 would give -0.1, and
// yields 0.25 instead.
float CharacterAI::RubberbandingValue() {
    return std::max(MIN_PLAYBACK_SPEED,
                    DynamicDifficultyHandler::Instance()->GetCurrentDynamicDiffValue() + m_rubberBanding);
}

void CharacterAI::OnRacerDied(bool isPlayer) {
    if (isPlayer && DynamicDifficultyHandler::Instance()->IsAiInFront())
        StartRoutine(CoroutineUtils::WaitFrames(1, [this] { Rewind(); }));
}

// The count goes up before the power is taken, so even the first rewind is reduced. With a decay
// amount of 50 and 3000 ms, the first is 1500 ms and the second 750 ms.
void CharacterAI::Rewind() {
    const auto settings = RaceTuning()->rubberBandingSettings;
    const double share = std::max(std::pow(settings->rewindDecayAmount / 100.0, ++m_numRewinds), 0.0);
    const int milliseconds = Math::RoundToInt(share * static_cast<double>(settings->playerDiedGhostRewindMS));
    m_ghostPlayer->Rewind(static_cast<float>(milliseconds) / 1000);
}
