/*
 * Enters the zone and objective components of the order system in the engine's component registry,
 * each under a text name. It has to run before anything looks these names up there.
 */
#include "game/orders/OrderTypes.h"

#include "engine/object/ComponentRegistry.h"
#include "game/util/FloatAndFacePlayer.h"
#include "game/orders/CleanCarZoneView.h"
#include "game/orders/OrderObjectiveView.h"
#include "game/orders/RepairCarZoneView.h"
#include "game/orders/SpawnNewCarZoneView.h"
#include "game/orders/TakeOrderZoneView.h"
#include "game/orders/TowingObjectiveView.h"
#include "game/orders/TrunkObjectiveView.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/orders/UnlockableZoneView.h"

namespace game {

void RegisterOrderTypes() {
    using engine::ComponentRegistry;
    // The name is plain text, separate from the class: renaming a class does not change it, and
    // data that uses the old name depends on it staying the same.
    ComponentRegistry::Register<TakeOrderZoneView>("TakeOrderZoneView");
    ComponentRegistry::Register<TurnInOrderZoneView>("TurnInOrderZoneView");
    ComponentRegistry::Register<UnlockableZoneView>("UnlockableZoneView");
    // This class adds nothing to its base, so its own entry is what gives it a separate name.
    ComponentRegistry::Register<CleanCarZoneView>("CleanCarZoneView");
    ComponentRegistry::Register<RepairCarZoneView>("RepairCarZoneView");
    ComponentRegistry::Register<SpawnNewCarZoneView>("SpawnNewCarZoneView");
    ComponentRegistry::Register<OrderObjectiveView>("OrderObjectiveView");
    ComponentRegistry::Register<TrunkObjectiveView>("TrunkObjectiveView");
    ComponentRegistry::Register<TowingObjectiveView>("TowingObjectiveView");
}

} // namespace game
