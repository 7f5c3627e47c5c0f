#pragma once

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

#include <exception>
#include <string>

namespace engine {

// Runs one callback of a component; an exception is logged with the object
// and the component's type, and the frame goes on.
template <class F>
void GuardedCall(Component& component, const char* callback, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + callback + " of " + component.GetName() + " (" +
                   component.Type().DisplayName() + "): " + e.what());
    } catch (...) {
        Log::Error(std::string("Unknown exception in ") + callback + " of " + component.GetName());
    }
}

} // namespace engine
