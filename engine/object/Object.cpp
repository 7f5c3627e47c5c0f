/*
 * Ties each object to its shared link and forwards the static calls to a store: the object's own
 * for copying, destroying and keeping, the installed one for finds.
 */
#include "engine/object/Object.h"

#include "engine/object/GameObject.h"
#include "engine/object/ObjectStore.h"
#include "engine/core/Installed.h"

namespace engine {

// The count starts at 1 for the object's own reference, so balanced holders cannot free the link
// while the object exists.
Object::Object() : link(new ObjectLink{this, 1}) {}

Object::~Object() {
    // The target is cleared first, so links still held elsewhere read null afterwards.
    link->target = nullptr;
    ObjectLink::Release(link);
}

void Object::Destroy(Object* object) {
    if (object && object->store) object->store->RequestDestroy(object);
}

// The copy is made in the original's own store.
GameObject* Object::Instantiate(const GameObject& original) {
    return original.store->Instantiate(original, nullptr, false, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    return original.store->Instantiate(original, parent, instantiateInWorldSpace, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return original.store->Instantiate(original, parent, true, &position, &rotation);
}

void Object::KeepAcrossSceneLoads(GameObject* object) {
    if (object) object->store->KeepAcrossSceneLoads(*object);
}

void Object::CollectComponents(bool includeInactive, std::vector<Component*>& out) {
    Installed<ObjectStore>::Require().CollectComponents(includeInactive, out);
}

} // namespace engine
