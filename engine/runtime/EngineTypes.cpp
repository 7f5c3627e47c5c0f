#include "engine/runtime/EngineTypes.h"

namespace engine {

void RegisterEngineTypes() {
    // The engine's components register here as the subsystems add them.
}

} // namespace engine
