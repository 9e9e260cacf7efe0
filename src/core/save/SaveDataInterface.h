#pragma once

#include "core/save/SaveDataManager.h"
#include "platform/scene/Component.h"

namespace NuCore::Interface {

/// The scene hook from which a game derives to add its own buckets.
class SaveDataInterface : public Component, public SaveData::SaveDataManager::IDelegate {};

} // namespace NuCore::Interface
