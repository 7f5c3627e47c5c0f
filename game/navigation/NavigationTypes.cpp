/*
 * Makes the navigation components known to the engine's component registry by name.
 */
#include "game/navigation/NavigationTypes.h"

#include "game/navigation/NavigationPointMapNode.h"
#include "game/navigation/NavigationSplineController.h"
#include "game/navigation/NavigationSplinePath.h"
#include "game/navigation/NavigationSplinePointMarker.h"

#include "engine/object/ComponentRegistry.h"

namespace game {

void RegisterNavigationTypes() {
    using engine::ComponentRegistry;
    // The name is a separate string, so renaming the class in C++ does not change the name it is
    // registered under.
    ComponentRegistry::Register<NavigationSplineController>("NavigationSplineController");
    ComponentRegistry::Register<NavigationPointMapNode>("NavigationPointMapNode");
    ComponentRegistry::Register<NavigationSplinePath>("NavigationSplinePath");
    ComponentRegistry::Register<NavigationSplinePointMarker>("NavigationSplinePointMarker");
}

} // namespace game
