#pragma once

#include "engine/object/Object.h"
#include "engine/object/ObjectStore.h"

namespace engine {

// The system of type T (physics, UI, audio, assets...) of the runtime the
// object lives in, or null when that runtime has none (an audio system
// removed, no renderer) or the object is in no store yet. Components reach
// their system this way rather than through the current runtime, so an
// object of one runtime never joins another runtime's system.
template <class T>
T* SystemOf(const Object& object) {
    const ObjectStore* store = object.GetStore();
    return store ? store->Systems().Get<T>() : nullptr;
}

} // namespace engine
