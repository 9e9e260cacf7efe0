/*
 * Builds the race when the scene starts: it copies the track for a rival if there is one, tells
 * the end platforms the spacing, then spawns the runners. `m_characters` holds them in spawn
 * order, and progress is read from it by index. A completed level destroys the runners and empties
 * that list.
 */
#include "game/levels/Level.h"

#include "game/bonus/EndLevelPlatforms.h"
#include "game/levels/LevelManager.h"
#include "game/rival/CharacterAI.h"
#include "game/runner/Character.h"
#include "game/runner/CharacterPlayer.h"
#include "game/utilities/Track.h"
#include "gameplay/events/GameplayEvents.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/content/Fields.h"

void Level::Describe(Fields<Level>& fields) {
    fields.Add("destination", &Level::m_destination)
        .Add("track", &Level::m_track)
        .Add("distanceBetweenTracks", &Level::m_distanceBetweenTracks)
        .Add("endLevelPlatforms", &Level::m_endLevelPlatforms);
}

void Level::OnCreate() {
    SimpleSingleton::OnCreate();
    GameplayEvents::LevelComplete.Add(this, &Level::ResetLevel);
    // A reference set in the fields is kept; the search is only the fallback.
    if (!m_endLevelPlatforms)
        m_endLevelPlatforms = Object().GetComponentInChildren<EndLevelPlatforms>();
}

void Level::OnStart() {
    Handle<Track> rivalTrack;
    // Level indices start at 0, so this is false only on the first level, and `rivalTrack` then
    // stays empty and no rival is spawned.
    if (NuGameplay::GameProgressManager::CurrentLevel() > 0) {
        // With the track at x = 0 and the default distance of 20, the copy stands at x = -20.
        const Vector3 position = m_track->Object().Position() + Vector3::LEFT * m_distanceBetweenTracks;
        rivalTrack = Instantiate(m_track->Object(), position, {}, Object())->GetComponent<Track>();
    }
    if (m_endLevelPlatforms)
        m_endLevelPlatforms->SetDistanceBetweenTracks(m_distanceBetweenTracks);

    const LevelManager& levels = *LevelManager::Instance();
    // The player must be spawned before the rival, because the order of spawning is what makes
    // `PLAYER_INDEX` 0 and `AI_INDEX` 1 true.
    m_player = SpawnRunner(levels.GetPlayerPrefab(), *m_track)->GetComponent<CharacterPlayer>();
    if (rivalTrack)
        m_ai = SpawnRunner(levels.GetAIPrefab(), *rivalTrack)->GetComponent<CharacterAI>();
}

Handle<SceneObject> Level::SpawnRunner(const Template& model, const Track& track) {
    const SceneObject& spawnPoint = *track.SpawnPoint();
    const Handle<SceneObject> runner = model.Instantiate(spawnPoint.Position(), spawnPoint.Rotation(), Object());
    m_characters.push_back(runner->GetComponent<Character>());
    return runner;
}

float Level::CharacterProgress(int n) const {
    // Throws for an index without a runner: 1 on the first level, or any index after `ResetLevel`.
    // A negative one becomes a huge unsigned number and throws too. Check `CharacterCount` first.
    return m_characters.at(static_cast<std::size_t>(n))->GetPlayerProgress();
}

Handle<SceneObject> Level::MinigameDestination() const {
    // Call this only in a level that has end platforms.
    return m_endLevelPlatforms->GetDestination();
}

void Level::ResetLevel() {
    for (const Handle<Character>& character : m_characters)
        character->Object().Destroy();
    m_characters.clear();
}
