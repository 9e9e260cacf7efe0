#pragma once

#include "platform/content/Template.h"

class Texture;

/// The asset of one world.
struct WorldData {
    static void Describe(Fields<WorldData>& fields);

    /// What the settings' world order calls it.
    std::string worldClientID;
    std::string worldName;
    /// Its picture.
    std::shared_ptr<Texture> wordSprite;
    /// Its scenery.
    Template worldGameObject;
};
