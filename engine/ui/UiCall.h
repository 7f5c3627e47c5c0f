#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {

// A method call bound in a scene file: a component (by its scene id), the
// name of a method registered with UiMethods, and an argument for methods
// that take one. A call whose target is gone does nothing.
struct UiCall {
    Ref<Component> target;
    std::string method;
    float argument = 0.0f;

    void Invoke() const;

    template <class V>
    void Fields(V& v) {
        v.Field("target", target);
        v.Field("method", method);
        v.Field("argument", argument);
    }
};

} // namespace engine
