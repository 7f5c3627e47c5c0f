/*
 * Registers the two debug panel components under strings equal to their class names, so a renamed
 * class needs its string checked too.
 */
#include "game/debug/DebugTypes.h"

#include "engine/object/ComponentRegistry.h"
#include "game/debug/DebugGameManagerPanel.h"
#include "game/debug/DebugVehiclePanelComponents.h"

namespace game {

void RegisterDebugTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<DebugVehiclePanelComponents>("DebugVehiclePanelComponents");
    ComponentRegistry::Register<DebugGameManagerPanel>("DebugGameManagerPanel");
}

} // namespace game
