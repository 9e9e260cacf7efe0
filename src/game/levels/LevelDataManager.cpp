/*
 * Parses each level asset's stored record into the same type that the server's answers use, and
 * hands the results out as a list.
 */
#include "game/levels/LevelDataManager.h"

#include "platform/content/Fields.h"

void LevelData::Describe(Fields<LevelData>& fields) {
    fields.Add("level", &LevelData::m_record);
}

void LevelData::OnLoaded() {
    // `level` is null until this has run, so the assets must be loaded before `GetLevels` is
    // called.
    level = std::make_shared<GameRequests::Level>();
    level->ParseResponse(m_record.AsTable());
}

void LevelDataManager::Describe(Fields<LevelDataManager>& fields) {
    fields.Add("levels", &LevelDataManager::m_levels);
}

// The vector is new but its records are shared with the assets, so a change to a record shows in
// both.
std::vector<std::shared_ptr<GameRequests::Level>> LevelDataManager::GetLevels() const {
    std::vector<std::shared_ptr<GameRequests::Level>> levels;
    for (const std::shared_ptr<LevelData>& data : m_levels)
        levels.push_back(data->level);
    return levels;
}
