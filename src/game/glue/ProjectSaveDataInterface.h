#pragma once

#include "core/save/SaveDataInterface.h"

/// The saved values of the meta features.
struct BucketGameplaySubmodule : NuCore::SaveData::BucketBase {
    BucketGameplaySubmodule();
};

/// The saved values of the race.
struct BucketGameplay : NuCore::SaveData::BucketBase {
    BucketGameplay();
};

/// Hands the game's two buckets to the save store as it starts.
class ProjectSaveDataInterface : public NuCore::Interface::SaveDataInterface {
public:
    void CreateProjectBuckets(NuCore::SaveData::BucketList& bucketsToAdd) override;
};
