#pragma once

#include "engine/object/Ref.h"
#include "game/core/BaseController.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// Places one of several map templates under a container, picked by the
// "TargetLocation" setting. The world host has a slot for it that no build fills.
class LevelSpawnerController : public BaseController {
public:
    LevelSpawnerController(engine::Ref<engine::Transform> container, std::vector<engine::Ref<engine::GameObject>> maps);

    void Initialize() override;
    void Execute() override {}
    void Dispose() override {}

    // Map ids count from 1. An id out of range is logged and changes nothing.
    void LoadMap(int32_t mapId);

private:
    engine::Ref<engine::Transform> container;
    std::vector<engine::Ref<engine::GameObject>> maps;
};

} // namespace game
