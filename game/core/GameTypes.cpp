#include "game/core/GameTypes.h"

#include "engine/object/ComponentRegistry.h"
#include "game/vehicles/CarView.h"
#include "game/ui/MyButton.h"

namespace game {

void RegisterGameTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CarView>("CarView");
    ComponentRegistry::Register<MyButton>("MyButton");
}

} // namespace game
