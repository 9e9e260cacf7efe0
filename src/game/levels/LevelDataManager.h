#pragma once

#include "core/scene/MonoSingleton.h"
#include "server/records/Level.h"

/// A level record kept as an asset, written with the back end's keys.
struct LevelData {
    static void Describe(Fields<LevelData>& fields);
    void OnLoaded();

    std::shared_ptr<GameRequests::Level> level;

private:
    Json m_record;
};

/// A list of levels that needs no back end.
class LevelDataManager : public NuCore::Utils::MonoSingleton<LevelDataManager> {
public:
    static void Describe(Fields<LevelDataManager>& fields);

    std::vector<std::shared_ptr<GameRequests::Level>> GetLevels() const;

private:
    void Init() override {}

    std::vector<std::shared_ptr<LevelData>> m_levels;
};
