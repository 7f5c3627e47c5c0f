/*
 * Ties the ground paint component classes to the names they are registered under, then has the
 * snow trail program register itself.
 */
#include "game/ground/GroundPaintTypes.h"

#include "engine/object/ComponentRegistry.h"
#include "game/ground/GroundPaint.h"
#include "game/mud/DecalView.h"
#include "game/ground/MudDrawScheduler.h"
#include "game/ground/MudRaycastProxy.h"
#include "game/ground/SnowBuffer.h"
#include "game/ground/SnowController.h"
#include "game/ground/SnowPathDrawer.h"
#include "game/ground/SnowTrailProgram.h"

namespace game {

// The names are spelled out as strings and not derived from the types, so renaming a class here
// leaves its registered name as it was.
void GroundPaintTypes::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<GroundPaint>("GroundPaint");
    ComponentRegistry::Register<SnowBuffer>("SnowBuffer");
    ComponentRegistry::Register<MudRaycastProxy>("MudRaycastProxy");
    ComponentRegistry::Register<DecalView>("DecalView");
    ComponentRegistry::Register<MudDrawScheduler>("MudDrawScheduler");
    ComponentRegistry::Register<SnowController>("SnowController");
    ComponentRegistry::Register<SnowPathDrawer>("SnowPathDrawer");
    SnowTrailProgram::Register();
}

} // namespace game
