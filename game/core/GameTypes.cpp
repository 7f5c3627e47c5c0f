#include "game/core/GameTypes.h"

#include "engine/object/ComponentRegistry.h"
#include "game/ui/MyButton.h"
#include "game/util/DelayedMethodInvoker.h"
#include "game/util/IconsMaker.h"
#include "game/util/ScalePulseAnimator.h"
#include "game/util/UISafeAreaSetter.h"
#include "game/vehicles/CarView.h"

namespace game {

void RegisterGameTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CarView>("CarView");
    ComponentRegistry::Register<MyButton>("MyButton");
    ComponentRegistry::Register<DelayedMethodInvoker>("DelayedMethodInvoker");
    ComponentRegistry::Register<IconsMaker>("IconsMaker");
    ComponentRegistry::Register<ScalePulseAnimator>("ScalePulseAnimator");
    ComponentRegistry::Register<UISafeAreaSetter>("UISafeAreaSetter");
}

} // namespace game
