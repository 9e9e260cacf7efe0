#pragma once

#include "core/scene/SimpleSingleton.h"

#include <vector>

class Character;
class CharacterAI;
class CharacterPlayer;
class EndLevelPlatforms;
class Template;
class Track;

/// The root of a level's scene. It puts the player on the track and, after the first level, the rival on a copy of it.
class Level : public SimpleSingleton<Level> {
public:
    static constexpr int PLAYER_INDEX = 0;
    static constexpr int AI_INDEX = 1;

    static void Describe(Fields<Level>& fields);

    int CharacterCount() const { return static_cast<int>(m_characters.size()); }
    /// How much of the way that runner has come, 0..1.
    float CharacterProgress(int n) const;
    Handle<CharacterPlayer> GetPlayer() const { return m_player; }
    /// Empty on the first level.
    Handle<CharacterAI> GetAI() const { return m_ai; }
    /// The finish.
    Handle<SceneObject> Destination() const { return m_destination; }
    Handle<SceneObject> MinigameDestination() const;

    /// Destroys the runners.
    void ResetLevel();

private:
    void OnCreate() override;
    void OnStart() override;
    Handle<SceneObject> SpawnRunner(const Template& model, const Track& track);

    Handle<SceneObject> m_destination;
    Handle<Track> m_track;
    /// How far toward -x the rival's track lies.
    float m_distanceBetweenTracks = 20;
    Handle<EndLevelPlatforms> m_endLevelPlatforms;
    std::vector<Handle<Character>> m_characters;
    Handle<CharacterPlayer> m_player;
    Handle<CharacterAI> m_ai;
};
