/*
 * Pairs component classes with string keys in the engine's ComponentRegistry. The keys are
 * literals, so renaming a class leaves its key unchanged.
 */
#include "game/player/PlayerTypes.h"

#include "engine/object/ComponentRegistry.h"
#include "game/player/DroneMover.h"
#include "game/player/FPSMover.h"
#include "game/player/PickableObject.h"
#include "game/player/PlayerController.h"
#include "game/player/RemappingEventTrigger.h"
#include "game/player/StickManController.h"
#include "game/vehicles/CarTrunkView.h"

namespace game {

// Nothing in this function happens by static initialisation: the pairs are registered only when it
// is called, so it has to run before a lookup by these keys.
void RegisterPlayerTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PickableObject>("PickableObject");
    ComponentRegistry::Register<CarTrunkView>("CarTrunkView");
    ComponentRegistry::Register<FPSMover>("FPSMover");
    ComponentRegistry::Register<DroneMover>("DroneMover");
    ComponentRegistry::Register<StickManController>("StickManController");
    ComponentRegistry::Register<PlayerController>("PlayerController");
    ComponentRegistry::Register<RemappingEventTrigger>("RemappingEventTrigger");
    ComponentRegistry::Register<TagPlayer>("TagPlayer");
}

} // namespace game
