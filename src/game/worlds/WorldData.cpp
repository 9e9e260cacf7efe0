/*
 * Binds the fields of a world's asset to their names in content. WorldManager finds an asset by
 * its worldClientID.
 */
#include "game/worlds/WorldData.h"

#include "platform/content/Fields.h"
#include "platform/render/Texture.h"

void WorldData::Describe(Fields<WorldData>& fields) {
    fields.Add("worldClientID", &WorldData::worldClientID)
        .Add("worldName", &WorldData::worldName)
        .Add("wordSprite", &WorldData::wordSprite)
        .Add("worldGameObject", &WorldData::worldGameObject);
}
