/*
 * Keeps the list of playable levels and turns a level index into a loaded scene. Lists arrive
 * through `GetLevelsSuccess`, at the start and again for a new player, and replace the one in hand
 * without reloading the scene. A load first unloads the old scenes, then waits in `LoadWhenListed`
 * for a list, and finally raises `LevelGenerated` through the scene handler. `m_loadNumber` lets a
 * newer request overtake one that is still under way.
 */
#include "game/levels/LevelManager.h"

#include "core/facade/Nuvora.h"
#include "game/levels/Level.h"
#include "gameplay/math/LoopedIndex.h"
#include "gameplay/progress/GameProgressManager.h"
#include "gameplay/scenes/SceneHandler.h"
#include "platform/content/Fields.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/TypeName.h"
#include "server/ServerEvents.h"
#include "settings/blocks/GameplaySettings.h"

#include <algorithm>

using namespace NuGameplay;

void LevelManager::Describe(Fields<LevelManager>& fields) {
    fields.Add("characterPlayerModel", &LevelManager::m_characterPlayerModel)
        .Add("characterAIModel", &LevelManager::m_characterAIModel)
        .Add("testLevel", &LevelManager::m_testLevel);
}

void LevelManager::Init() {
    NuServer::ServerEvents::NewPlayer.Add(this, [this](const auto&) { FetchLevels(); });
}

void LevelManager::OnStart() {
    FetchLevels();
    LoadNextLevel();
}

void LevelManager::FetchLevels() {
    m_levelServer = std::make_unique<GameRequests::LevelServer>(this);
    m_levelServer->GetLevels();
}

void LevelManager::GetLevelsSuccess(const std::vector<LevelRecord>& levels) {
    std::vector<LevelRecord> playable;
    std::copy_if(levels.begin(), levels.end(), std::back_inserter(playable), [](const LevelRecord& level) {
        // Null records are dropped before their scene name is read.
        return level && Scenes::HasAtTop(level->clientID, TypeName(typeid(Level)));
    });
    if (!playable.empty())
        m_levelDatas = std::move(playable);
}

void LevelManager::LoadNextLevel() {
    LoadLevel(m_testLevel >= 0 ? m_testLevel : GameProgressManager::CurrentLevel());
}

void LevelManager::LoadLevel(int levelToLoad) {
    m_lastLoadedLevel = levelToLoad;
    // Each request keeps its own number. If load 2 is asked for while load 1 is unloading or
    // waiting, load 1 finds 1 != 2 and ends without loading a scene.
    const int loadNumber = ++m_loadNumber;
    SceneHandler::Instance()->UnloadAll(Guard(this, [this, loadNumber] { StartRoutine(LoadWhenListed(loadNumber)); }));
}

Routine LevelManager::LoadWhenListed(int loadNumber) {
    // The object cache answers before the first load; an answer that names no level of this build would otherwise
    // keep the game from every race until the back end sends a better one.
    if (m_levelDatas.empty())
        GetLevelsSuccess(GameRequests::LevelServer::GetBakedLevels());
    // The number is tested here too, so an overtaken load stops waiting even if no list ever
    // comes.
    while (m_levelDatas.empty() && loadNumber == m_loadNumber)
        co_await Wait::NextFrame();
    if (loadNumber != m_loadNumber)
        co_return;
    // The index is worked out only now, against the list in hand, because a list that arrived
    // during the unloading may have another length.
    m_activeLevel = m_levelDatas[GetAdjustedLevelIndex(m_lastLoadedLevel)];
    // The handler gets the real level index, not the adjusted one, along with the scene's name.
    SceneHandler::Instance()->LoadSceneByName(m_lastLoadedLevel, m_activeLevel->clientID, &SendLevelGeneratedEvent);
}

int LevelManager::GetAdjustedLevelIndex(int realLevel) const {
    // The first entry is the tutorial, which has no rival: the repeating tail never reaches back to it.
    const int loop = Nuvora::GetGameSettings()->gameplaySettings->loopXLevels;
    // The size becomes an int before the subtraction, so an empty list gives -1 and not a huge
    // number. With 10 entries and a loop of 20, `others` is 9 and the loop is cut to 9, entries 1
    // to 9; a loop of 5 stays 5. With a single entry there is nothing else to repeat, so the loop
    // is passed on uncut.
    const int others = static_cast<int>(m_levelDatas.size()) - 1;
    return LoopedIndex(realLevel, m_levelDatas.size(), others > 0 ? std::min(loop, others) : loop);
}
