/*
 * Looks up the target at each call and dispatches by method name.
 */
#include "engine/ui/UiCall.h"

#include "engine/ui/UiMethods.h"

namespace engine {

void UiCall::Invoke() const {
    if (Component* component = target.Get()) UiMethods::Invoke(*component, method, argument);
}

} // namespace engine
