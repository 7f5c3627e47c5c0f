#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/CallbackList.h"
#include "engine/object/ObjectLink.h"
#include "engine/serial/CloneFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class ObjectScenes;
class RoutineScheduler;
class Transform;
struct ComponentType;
struct SceneData;

// The systems of the runtime a store belongs to, by type: the runtime fills
// it as it makes and removes its systems, and components read it through
// their store (SystemOf in StoreSystems.h), so the object layer needs to
// know none of the system types.
class SystemTable {
public:
    template <class T>
    T* Get() const {
        for (const Entry& entry : entries)
            if (entry.key == Key<T>()) return static_cast<T*>(entry.system);
        return nullptr;
    }
    // Null clears the slot.
    template <class T>
    void Set(T* system) {
        Put(Key<T>(), system);
    }

private:
    struct Entry {
        const void* key;
        void* system;
    };
    template <class T>
    static const void* Key() {
        // One distinct object per type: its address is the key.
        static char tag;
        return &tag;
    }
    void Put(const void* key, void* system);

    std::vector<Entry> entries;
};

// The objects of one runtime and their lifecycle: activation and enabling
// with their callbacks, the per-frame callback lists, Start, hierarchy
// changes, cloning and (deferred) destruction. Game code reaches it through
// GameObject, Component, Transform and Object; each object keeps the store it
// belongs to, so nothing below the runtime needs the current one.
class ObjectStore {
public:
    explicit ObjectStore(RoutineScheduler& routines);
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    uint64_t NextInstanceId() { return ++lastInstanceId; }

    // The scenes that hold the objects; set once by whoever owns both.
    void SetScenes(ObjectScenes& value) { scenes = &value; }
    ObjectScenes& Scenes() const { return *scenes; }
    // The routines of the objects' components.
    RoutineScheduler& Routines() const { return routines; }
    // The runtime's systems, for the components that join one.
    SystemTable& Systems() { return systems; }
    const SystemTable& Systems() const { return systems; }

    // A new object, a root of its scene or the last child of the parent.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    void Attach(GameObject& object, Component* component, const ComponentType& type);
    void SetActive(GameObject& object, bool value);
    void SetEnabled(Component& component, bool value);
    void SetLayer(GameObject& object, int layer);
    void Reparent(Transform& transform, Transform* newParent, bool worldPositionStays);
    int SiblingIndex(const Transform& transform) const;
    void SetSiblingIndex(Transform& transform, int index);
    void KeepAcrossSceneLoads(GameObject& object);
    GameObject* Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace,
                            const Vector3* position, const Quaternion* rotation);
    void RequestDestroy(Object* object);

    // While held, new objects wait: no Awake or OnEnable until the last
    // release, which then activates them in creation order. Scene building
    // and Instantiate use it so that every reference is in place first.
    void HoldActivation();
    void ReleaseActivation();
    // New objects go into this scene instead of the active one (nullptr: off).
    void SetBuildScene(SceneData* scene) { buildScene = scene; }

    // Frame steps.
    void RunFixedUpdate();
    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroys();

    // Immediate destruction with callbacks, for unloading and shutting down.
    void DestroyScene(SceneData& scene);
    void DestroyEverything();

    void CollectComponents(bool includeInactive, std::vector<Component*>& out) const;
    // Rises whenever an object or component is made or freed, or an object
    // changes parent or sibling place: caches of a hierarchy compare it with
    // the value they were built at.
    uint64_t StructureVersion() const { return structureVersion; }

private:
    // Raises the structure count of the transform and of every parent above it.
    static void MarkStructureChanged(Transform* transform);
    void PropagateActive(GameObject& object);
    void UpdateLive(Component& component);
    void QueueStart(Component& component);
    void AddToLists(Component& component);
    void RemoveFromLists(Component& component);
    // Prepares one callback list and calls the callback on each of its components.
    template <void (Component::*Callback)()>
    void RunList(CallbackKind kind, const char* name);
    uint64_t OrderKey(const Component& component) const;
    void MoveToScene(GameObject& object, SceneData* scene);
    void DestroyTrees(const std::vector<GameObject*>& roots, bool wholeScene);
    void DestroyComponent(Component& component);
    void Free(Component& component);
    GameObject* CloneTree(const GameObject& source, Transform* parent, std::vector<Component*>& made, CloneMap& map);

    RoutineScheduler& routines;
    ObjectScenes* scenes = nullptr;
    SystemTable systems;
    uint64_t lastInstanceId = 0;
    uint64_t structureVersion = 0;
    CallbackList lists[3] = {CallbackList(CallbackKind::Update), CallbackList(CallbackKind::FixedUpdate),
                             CallbackList(CallbackKind::LateUpdate)};
    std::vector<Component*> pendingStart;
    std::vector<ObjectLink*> pendingDestroy;
    std::vector<GameObject*> held;
    int holdDepth = 0;
    SceneData* buildScene = nullptr;
};

} // namespace engine
