#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/worlds/WorldData.h"

namespace NuGameSettings {
class GameSettings;
struct World;
struct WorldOrderSettings;
} // namespace NuGameSettings

/// Maps a level index to its world and to its stage within that world. The settings give the order of the worlds,
/// which starts again when it runs out. A level that no world holds has no world, and a stage and stage count of -1.
class WorldManager : public NuCore::Utils::MonoSingleton<WorldManager> {
public:
    using World = std::shared_ptr<const WorldData>;

    static void Describe(Fields<WorldManager>& fields);

    /// Takes over the settings' order, without the worlds that have no asset or no levels. When that leaves none, the
    /// built-in order is used in the same way, and when even that leaves none, the previous order stays.
    void PopulateWorldOrder();
    static std::shared_ptr<NuGameSettings::WorldOrderSettings> GetWorldOrderSettings();
    /// The levels in one pass through the order.
    int GetTotalNumberOfWorldLevels() const;

    World GetWorldDataFromClientID(const std::string& clientID) const;
    World GetWorldDataFromLevelIndex(int index) const;
    World GetWorldDataForCurrentLevel() const;
    /// The world that follows the level's own, wrapping to the first.
    World GetWorldAfterIndex(int index) const;

    /// Counts from 0.
    int GetStageNumberForLevelIndex(int index) const { return Locate(index).stage; }
    int GetStageForCurrentLevel() const;
    /// Of the first world in the order with that id.
    int GetNumLevelsForWorld(const std::string& worldClientID) const;
    int GetNumStagesForLevelByIndex(int index) const;
    int GetNumStagesForCurrentLevel() const;
    /// The share of its world's stages that come before the level, or up to and including it; 0 without a world.
    float GetProgressOfWorldByIndex(int index, bool increaseStageByOne) const;
    /// The complete passes through the order before that level.
    int GetWorldNumberForLevel(int level) const;

private:
    using Order = std::vector<std::shared_ptr<NuGameSettings::World>>;
    struct Place {
        const NuGameSettings::World* world = nullptr;
        int stage = -1;
    };

    void Init() override {}
    void OnCreate() override;
    void OnStart() override { PopulateWorldOrder(); }

    Order UsableWorlds(const NuGameSettings::GameSettings& settings) const;
    Place Locate(int index) const;
    Order::const_iterator FindInOrder(const std::string& worldClientID) const;

    std::vector<World> m_worldDatas;
    Order m_currentWorldOrder;
};
