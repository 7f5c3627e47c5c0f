#pragma once

#include "engine/math/Quaternion.h"
#include "engine/object/ObjectLink.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class ObjectStore;
class Transform;

// Base of everything that lives in a runtime's object store: game objects and
// their components. Objects are made by GameObject::Create and AddComponent,
// never by new; they are freed by Destroy (at the end of the frame), when
// their scene unloads, or when the runtime goes away. Keep a Ref, not a
// pointer, to an object that may be destroyed while you hold it.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique within the runtime, increasing in creation order (given when the
    // object joins its store: a component when it is added to its object).
    uint64_t GetInstanceId() const { return instanceId; }
    // The store the object lives in (nullptr for a component not yet added):
    // the engine reaches an object's world through it.
    ObjectStore* GetStore() const { return store; }
    // True from the Destroy call until the object is freed.
    bool IsDestroyRequested() const { return destroyRequested; }

    // Deferred: the object (a game object with its children, or a component)
    // goes at the end of this frame. A null object, or a component never
    // added to an object, is ignored.
    static void Destroy(Object* object);

    // Deep copy of the object and its children, components cloned through
    // their field lists; references between the copied objects point at the
    // copies. The copy of the root is named "<name>(Clone)". Without a parent
    // it is a root of the active scene at the original's world pose; with one,
    // it keeps its local pose under the parent unless instantiateInWorldSpace.
    static GameObject* Instantiate(const GameObject& original);
    static GameObject* Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // The same for a component: copies its whole object and returns the copy's
    // matching component.
    template <class T, class... Rest>
    static T* Instantiate(const T& original, Rest&&... rest)
        requires std::is_base_of_v<Component, T>;

    // Every component of type T in the loaded scenes (the kept-across-loads
    // objects included), in scene load order, then object creation order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

    // Moves a root object (with its children) into the scene that survives
    // scene loads. Child objects are left where they are, with a warning.
    static void KeepAcrossSceneLoads(GameObject* object);

protected:
    Object();

private:
    friend class ObjectStore;
    template <class>
    friend class Ref;

    static void CollectComponents(bool includeInactive, std::vector<Component*>& out);

    ObjectLink* link;
    ObjectStore* store = nullptr;
    uint64_t instanceId = 0;
    bool destroyRequested = false;
};

} // namespace engine
