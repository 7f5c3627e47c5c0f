/*
 * Frees the shared link once its last reference is released.
 */
#include "engine/object/ObjectLink.h"

namespace engine {

void ObjectLink::Release(ObjectLink* link) {
    if (link && --link->refs == 0) delete link;
}

} // namespace engine
