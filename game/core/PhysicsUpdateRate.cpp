#include "game/core/PhysicsUpdateRate.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <string>

namespace game {

void PhysicsUpdateRate::Start() {
    // 1 / 0 would be an endless step: physics would never run.
    if (updatesPerSecond <= 0) {
        engine::Log::Warning("PhysicsUpdateRate: updatesPerSecond must be above 0, not " +
                             std::to_string(updatesPerSecond) + "; the fixed step is kept");
        return;
    }
    engine::Time::SetFixedDeltaTime(1.0f / static_cast<float>(updatesPerSecond));
}

} // namespace game
