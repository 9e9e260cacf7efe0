/*
 * Keeps the playable order of worlds and answers questions about levels from it.
 * PopulateWorldOrder filters the settings' order at start and again whenever the settings are
 * updated. Locate then turns a level index into a world and a stage, and most of the level queries
 * go through it. The order refers to worlds by id, and the matching assets come from m_worldDatas.
 */
#include "game/worlds/WorldManager.h"

#include "core/facade/Nuvora.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "settings/GameSettingsAccess.h"
#include "settings/GameSettingsEvents.h"
#include "settings/blocks/RaceSettings.h"

#include <algorithm>

using NuGameplay::GameProgressManager;

void WorldManager::Describe(Fields<WorldManager>& fields) {
    fields.Add("worldDatas", &WorldManager::m_worldDatas);
}

void WorldManager::OnCreate() {
    MonoSingleton::OnCreate();
    NuGameSettings::GameSettingsEvents::GameSettingsUpdated.Add(this, &WorldManager::PopulateWorldOrder);
}

std::shared_ptr<NuGameSettings::WorldOrderSettings> WorldManager::GetWorldOrderSettings() {
    return Nuvora::GetGameSettings()->crestRiderSettings->worldOrderSettings;
}

void WorldManager::PopulateWorldOrder() {
    // The new order is built aside and moved in only when it has worlds, so an unusable update
    // does not empty the order in use.
    Order order = UsableWorlds(*Nuvora::GetGameSettings());
    if (order.empty())
        order = UsableWorlds(*Darivezu::GameSettings()->GetBuiltInGameSettings());
    if (!order.empty())
        m_currentWorldOrder = std::move(order);
}

// Each world that is kept is non-null, has at least one level and has an asset. The other methods
// rely on this and use the entries without testing them. The list is a copy, so erasing from it
// leaves the settings as they were.
WorldManager::Order WorldManager::UsableWorlds(const NuGameSettings::GameSettings& settings) const {
    const auto& race = settings.crestRiderSettings;
    Order order = race && race->worldOrderSettings ? race->worldOrderSettings->worldOrder : Order{};
    std::erase_if(order, [&](const auto& world) {
        return !world || world->numLevelsInWorld <= 0 || !GetWorldDataFromClientID(world->worldClientID);
    });
    return order;
}

int WorldManager::GetTotalNumberOfWorldLevels() const {
    // Summed in 64 bits, then limited to the range of int, so that large counts cannot overflow.
    std::int64_t total = 0;
    for (const auto& world : m_currentWorldOrder)
        total += world->numLevelsInWorld;
    return Math::Saturate(total);
}

// With worlds of 3 and 5 levels, one pass is 8. Index 12 has one full pass before it, which leaves
// 4; the first world takes off 3, and the result is stage 1 of the second. The world pointer is
// borrowed from the order, so it must not be kept across PopulateWorldOrder.
WorldManager::Place WorldManager::Locate(int index) const {
    int stage = index - GetWorldNumberForLevel(index) * GetTotalNumberOfWorldLevels();
    for (auto world = m_currentWorldOrder.begin(); stage >= 0 && world != m_currentWorldOrder.end(); ++world) {
        if (stage < (*world)->numLevelsInWorld)
            return {world->get(), stage};
        stage -= (*world)->numLevelsInWorld;
    }
    return {};
}

WorldManager::Order::const_iterator WorldManager::FindInOrder(const std::string& worldClientID) const {
    return std::find_if(m_currentWorldOrder.begin(), m_currentWorldOrder.end(),
                        [&](const auto& world) { return world->worldClientID == worldClientID; });
}

WorldManager::World WorldManager::GetWorldDataFromClientID(const std::string& clientID) const {
    // Empty slots in the asset list are skipped, and the first asset with the id is taken.
    const auto found = std::find_if(m_worldDatas.begin(), m_worldDatas.end(),
                                    [&](const World& data) { return data && data->worldClientID == clientID; });
    return found == m_worldDatas.end() ? nullptr : *found;
}

WorldManager::World WorldManager::GetWorldDataFromLevelIndex(int index) const {
    const Place place = Locate(index);
    return place.world ? GetWorldDataFromClientID(place.world->worldClientID) : nullptr;
}

WorldManager::World WorldManager::GetWorldDataForCurrentLevel() const {
    return GetWorldDataFromLevelIndex(GameProgressManager::CurrentLevel());
}

WorldManager::World WorldManager::GetWorldAfterIndex(int index) const {
    const Place place = Locate(index);
    if (!place.world)
        return nullptr;
    // The id comes from a world in the order, so the search cannot fail and stepping past its
    // result is valid. With a single world, the next one is that world again.
    const auto next = std::next(FindInOrder(place.world->worldClientID));
    return GetWorldDataFromClientID(
        (next == m_currentWorldOrder.end() ? m_currentWorldOrder.front() : *next)->worldClientID);
}

int WorldManager::GetStageForCurrentLevel() const {
    return GetStageNumberForLevelIndex(GameProgressManager::CurrentLevel());
}

int WorldManager::GetNumLevelsForWorld(const std::string& worldClientID) const {
    const auto world = FindInOrder(worldClientID);
    // -1 marks an id that is not in the order; 0 cannot occur, as worlds without levels were
    // filtered out.
    return world == m_currentWorldOrder.end() ? -1 : (*world)->numLevelsInWorld;
}

int WorldManager::GetNumStagesForLevelByIndex(int index) const {
    const Place place = Locate(index);
    return place.world ? GetNumLevelsForWorld(place.world->worldClientID) : -1;
}

int WorldManager::GetNumStagesForCurrentLevel() const {
    return GetNumStagesForLevelByIndex(GameProgressManager::CurrentLevel());
}

float WorldManager::GetProgressOfWorldByIndex(int index, bool increaseStageByOne) const {
    const int stages = GetNumStagesForLevelByIndex(index);
    const int done = GetStageNumberForLevelIndex(index) + (increaseStageByOne ? 1 : 0);
    // Stage 1 of 5 gives 0.2, or 0.4 with the increase. Without a world both numbers can be -1,
    // whose quotient would be 1, so the test on the stage count is what yields 0.
    return stages > 0 ? static_cast<float>(done) / static_cast<float>(stages) : 0;
}

int WorldManager::GetWorldNumberForLevel(int level) const {
    const int total = GetTotalNumberOfWorldLevels();
    // Whole division counts the finished passes: with 8 levels in a pass, level 7 gives 0 and
    // level 17 gives 2. An empty order has a total of 0 and must not reach the division.
    return total > 0 ? level / total : 0;
}
