#pragma once

#include "gameplay/ghost/GhostPlayer.h"

class Character;

/// The rival: a runner that replays a recorded run on its own track, at a speed that keeps the race close.
class CharacterAI : public Component, public NuGameplay::IGhostPlayerInterface {
public:
    /// The event bits and the metadata keys of the game's recorded runs.
    enum GhostEvent { START_SHOOTING, END_SHOOTING, RUN, CLIMB, PLACE_GLOBULE, DIE, RESURRECT, IDLE };
    enum GhostMetadata { ROTATION, GLOBULE_POS, CHECK_POINT };

    using MetadataList = std::vector<NuGameplay::GhostMetadata>;

    static void Describe(Fields<CharacterAI>& fields);

    Handle<Character> GetCharacter() const { return m_character; }
    /// Added to the playback speed; -1..1.
    void ApplyRubberBanding(float value) { m_rubberBanding = value; }
    /// Takes a run out of the level's pool: a fast one after a win, a slow one after a loss. None when it is empty.
    static std::shared_ptr<NuGameplay::GhostData> GetDiffiultyAdjustedGhostData();
    /// Sets the run back, by less each time.
    void Rewind();

    void SetRecordData(Vector3 position, Quaternion rotation, const MetadataList* metadata) override;
    void TriggerEvent(int recordedEvent, const MetadataList& metadata) override;
    void Finish() override;
    bool IsMoving() override { return m_moving; }
    float RubberbandingValue() override;

private:
    void OnCreate() override;
    void OnCountdownFinished();
    void OnRacerDied(bool isPlayer);
    void TryEquippRandomCosmetic();
    Routine DeathTime();

    /// Draws from 0 to 99 up to this one keep the rival's own look.
    int m_chanceForNoCosmetic = 35;
    /// From the player's track, on which the runs were recorded, to the rival's.
    Vector3 m_positionOffset;
    Handle<Character> m_character;
    Handle<NuGameplay::GhostPlayer> m_ghostPlayer;
    bool m_moving = false;
    float m_rubberBanding = 0;
    int m_numRewinds = 0;
};
