/*
 * Instantiates the scenery of the current level's world once, at start, and zeroes its local
 * position.
 */
#include "game/props/EnvironmentPicker.h"

#include "game/worlds/WorldManager.h"

void EnvironmentPicker::OnStart() {
    const WorldManager::World world = WorldManager::Instance()->GetWorldDataForCurrentLevel();
    if (world && world->worldGameObject)
        world->worldGameObject.Instantiate(Object())->SetLocalPosition({});
}
