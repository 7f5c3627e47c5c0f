#include "engine/object/Object.h"

#include "engine/object/GameObject.h"
#include "engine/object/ObjectStore.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Object::Object() : link(new ObjectLink{this, 1}), instanceId(Runtime::Current().Objects().NextInstanceId()) {}

Object::~Object() {
    link->target = nullptr;
    ObjectLink::Release(link);
}

void Object::Destroy(Object* object) {
    if (object) Runtime::Current().Objects().RequestDestroy(object);
}

GameObject* Object::Instantiate(const GameObject& original) {
    return Runtime::Current().Objects().Instantiate(original, nullptr, false, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    return Runtime::Current().Objects().Instantiate(original, parent, instantiateInWorldSpace, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Runtime::Current().Objects().Instantiate(original, parent, true, &position, &rotation);
}

void Object::KeepAcrossSceneLoads(GameObject* object) {
    if (object) Runtime::Current().Objects().KeepAcrossSceneLoads(*object);
}

void Object::CollectComponents(bool includeInactive, std::vector<Component*>& out) {
    Runtime::Current().Objects().CollectComponents(includeInactive, out);
}

} // namespace engine
