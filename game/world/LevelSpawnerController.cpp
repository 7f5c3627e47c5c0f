/*
 * Reads the map id from the settings, 1 by default, and replaces whatever sits under the container
 * with a new instance of that map's template.
 */
#include "game/world/LevelSpawnerController.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/data/SettingsTable.h"
#include "engine/log/Log.h"

#include <string>

namespace game {

LevelSpawnerController::LevelSpawnerController(engine::Ref<engine::Transform> container,
                                               std::vector<engine::Ref<engine::GameObject>> maps)
    : container(std::move(container)), maps(std::move(maps)) {}

void LevelSpawnerController::Initialize() { LoadMap(SettingsTable::GetInt("TargetLocation", 1)); }

void LevelSpawnerController::LoadMap(int32_t mapId) {
    if (mapId < 1 || mapId > static_cast<int32_t>(maps.size())) {
        engine::Log::Error("Invalid map id " + std::to_string(mapId));
        return;
    }
    const engine::GameObject* map = maps[static_cast<size_t>(mapId - 1)].Get();
    // Checked before anything is destroyed, so an empty template slot leaves the current map in
    // place.
    if (!container || !map) return;
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once.
    for (int i = container->ChildCount() - 1; i >= 0; --i)
        engine::Object::Destroy(&container->GetChild(i)->GetGameObject());
    engine::Object::Instantiate(*map, container.Get());
}

} // namespace game
