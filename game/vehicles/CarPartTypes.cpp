/*
 * Gives the engine's component registry a name for each of the car part types, in one function.
 */
#include "game/vehicles/CarPartTypes.h"

#include "engine/object/ComponentRegistry.h"
#include "game/vehicles/CarCraneView.h"
#include "game/vehicles/CarCustomization.h"
#include "game/vehicles/CarPartOpenable.h"
#include "game/vehicles/CarPreset.h"
#include "game/vehicles/CarSnowCover.h"
#include "game/vehicles/CarView.h"
#include "game/vehicles/CarViewNew.h"
#include "game/vehicles/CraneAttachmentPointView.h"
#include "game/vehicles/LineHelper.h"
#include "game/vehicles/TagEnterVehicleTrigger.h"

namespace game {

// The string is the key handed to the registry and is separate from the C++ class name: renaming a
// class leaves its key as it is, while editing the string changes the key. A further part type
// needs its own line here.
void RegisterCarPartTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CarPartOpenable>("CarPartOpenable");
    ComponentRegistry::Register<CarCraneView>("CarCraneView");
    ComponentRegistry::Register<CraneAttachmentPointView>("CraneAttachmentPointView");
    ComponentRegistry::Register<TagEnterVehicleTrigger>("TagEnterVehicleTrigger");
    ComponentRegistry::Register<LineHelper>("LineHelper");
    ComponentRegistry::Register<CarViewNew>("CarViewNew");
    ComponentRegistry::Register<CarPreset>("CarPreset");
    ComponentRegistry::Register<CarCustomization>("CarCustomization");
    ComponentRegistry::Register<CarSnowCover>("CarSnowCover");
}

} // namespace game
