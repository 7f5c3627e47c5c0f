#include "game/core/GameTypes.h"

#include "engine/object/ComponentRegistry.h"
#include "game/vehicles/CarView.h"

namespace game {

void RegisterGameTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CarView>("CarView");
}

} // namespace game
