#pragma once

#include "core/scene/MonoSingleton.h"
#include "platform/content/Template.h"
#include "platform/scene/Event.h"
#include "server/requests/LevelServer.h"

/// Fetches the list of levels and loads the scene of the one that the player has reached.
class LevelManager : public NuCore::Utils::MonoSingleton<LevelManager>, public GameRequests::LevelServer::IDelegate {
public:
    using LevelRecord = std::shared_ptr<GameRequests::Level>;

    /// A level has been loaded, and its runners stand at the start.
    static inline Event<> LevelGenerated;
    static void SendLevelGeneratedEvent() { LevelGenerated.Raise(); }

    static void Describe(Fields<LevelManager>& fields);

    void FetchLevels();
    /// Loads the player's current level.
    void LoadNextLevel();
    /// Replaces the loaded level, a few frames from now. With no list of levels that can be played it takes the one
    /// that comes with the app, and waits for one only when that has none either.
    void LoadLevel(int levelToLoad);
    /// Loads the last loaded level again.
    void ResetLevel() { LoadLevel(m_lastLoadedLevel); }

    /// The record of the level loaded last; none before the first.
    const LevelRecord& ActiveLevel() const { return m_activeLevel; }
    /// The name of that level's scene; empty before the first.
    std::string GetCurrentLevelClientId() const { return m_activeLevel ? m_activeLevel->clientID : ""; }
    std::string GetLevelName() const { return GetCurrentLevelClientId(); }
    const Template& GetPlayerPrefab() const { return m_characterPlayerModel; }
    const Template& GetAIPrefab() const { return m_characterAIModel; }
    /// The entry of the list that a level index plays: past the end, the last few repeat, but never the first, unless
    /// it is the only one. Throws without a list.
    int GetAdjustedLevelIndex(int realLevel) const;

    /// Keeps the levels that this build has a level scene for. A list with none leaves the one in hand.
    void GetLevelsSuccess(const std::vector<LevelRecord>& levels) override;
    void GetLevelsFail(const JsonTable&) override {}

private:
    void Init() override;
    void OnStart() override;
    Routine LoadWhenListed(int loadNumber);

    Template m_characterPlayerModel;
    Template m_characterAIModel;
    int m_lastLoadedLevel = 0;
    LevelRecord m_activeLevel;
    std::vector<LevelRecord> m_levelDatas;
    std::unique_ptr<GameRequests::LevelServer> m_levelServer;
    /// When 0 or more, the level index that is always loaded.
    int m_testLevel = -1;
    /// Counts the loads asked for, so that only the latest goes ahead.
    int m_loadNumber = 0;
};
