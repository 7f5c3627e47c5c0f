#include "game/player/PlayerTypes.h"

#include "engine/object/ComponentRegistry.h"
#include "game/player/PickableObject.h"
#include "game/vehicles/CarTrunkView.h"

namespace game {

void RegisterPlayerTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PickableObject>("PickableObject");
    ComponentRegistry::Register<CarTrunkView>("CarTrunkView");
}

} // namespace game
