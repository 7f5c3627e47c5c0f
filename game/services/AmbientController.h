#pragma once

#include "engine/object/Ref.h"
#include "game/core/BaseController.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

class AudioManager;
class GameWorld;

// Keeps the ambient base loop running and eases its volume toward the
// environment volume. The sound manager leaves this loop's volume alone, so
// this is the only thing that sets it.
class AmbientController : public BaseController {
public:
    GameWorld* gameWorld = nullptr;
    AudioManager* audioManager = nullptr;
    engine::Ref<engine::AudioSource> baseLoopSource;
    // Gusts are configured but never played.
    engine::Ref<engine::AudioSource> gustLoopSource;
    std::vector<std::string> gustOneShotIds;
    float nextGustTime = 0.0f;

    void Initialize() override;
    void Execute() override;
    // The loop stops with every other sound when the player leaves the world.
    void Dispose() override {}

    // Share of the way to the target volume covered at each call.
    static constexpr float EaseRate = 0.1f;
};

} // namespace game
