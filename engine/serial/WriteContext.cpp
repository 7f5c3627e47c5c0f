/*
 * Chooses the id for an object reference, with -1 standing for a null object or one absent from
 * the map.
 */
#include "engine/serial/WriteContext.h"

#include "engine/object/Object.h"

namespace engine {

int64_t WriteContext::IdOf(const Object* object) const {
    if (!object) return -1;
    if (!ids) return static_cast<int64_t>(object->GetInstanceId());
    auto it = ids->find(object);
    return it == ids->end() ? -1 : it->second;
}

} // namespace engine
