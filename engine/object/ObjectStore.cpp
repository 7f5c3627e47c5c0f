/*
 * Keeps the objects of one runtime and drives their lifecycle. Creation, activation, enabling and
 * reparenting all end in PropagateActive or UpdateLive, which compare the wanted state with the
 * stored one and run callbacks only on a change. A component that becomes live waits in
 * pendingStart until RunStarts, then joins the per-frame lists ordered by scene and creation.
 * Destruction is queued as links by RequestDestroy and carried out by FlushDestroys. Callbacks can
 * re-enter nearly any of this, so flags are set before a callback runs and read again after it.
 */
#include "engine/object/ObjectStore.h"

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/GuardedCall.h"
#include "engine/object/Transform.h"
#include "engine/object/ObjectScenes.h"
#include "engine/object/SceneData.h"
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A known key has its system replaced, or its entry erased when the system is null. Null for an
// unknown key changes nothing.
void SystemTable::Put(const void* key, void* system) {
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->key == key) {
            if (system) it->system = system;
            else entries.erase(it);
            // Returning at once matters after the erase, which invalidates the iterator the loop
            // would go on with.
            return;
        }
    if (system) entries.push_back({key, system});
}

namespace {

// Lists a parent before its children, depth first. DestroyTrees relies on this order and walks the
// list backwards to free children before their parents.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}

// A divisor of (nearly) zero gives 0 instead of infinity or NaN, so a parent flattened on one axis
// yields a local scale of 0 there.
float SafeDivide(float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; }

// The index is the item's place in the finished list, because it is counted after the item is
// taken out: moving A to 2 in A B C D leaves B C D, then gives B C A D. A negative index means the
// front, one past the end means the back, and an item not in the list changes nothing.
template <class T>
void MoveWithin(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
}

// Needs the list sorted by instance id already. CreateGameObject may simply append because ids
// only rise, but an object arriving from another scene can be older than those present and must be
// placed by search.
void InsertByCreation(std::vector<GameObject*>& objects, GameObject* object) {
    auto it = std::lower_bound(objects.begin(), objects.end(), object, [](const GameObject* a, const GameObject* b) {
        return a->GetInstanceId() < b->GetInstanceId();
    });
    objects.insert(it, object);
}

} // namespace

ObjectStore::ObjectStore(RoutineScheduler& routines_) : routines(routines_) {}

// Walks up to the root, so a count on any transform also tells of changes below it. Null is
// accepted and does nothing, which callers use for roots without a parent.
void ObjectStore::MarkStructureChanged(Transform* transform) {
    for (; transform; transform = transform->parent) ++transform->structureCount;
}

// Gives back only the references held by unflushed destroy requests. It frees no objects;
// DestroyEverything does that and has to run while the scenes still exist.
ObjectStore::~ObjectStore() {
    for (ObjectLink* link : pendingDestroy) ObjectLink::Release(link);
}

// ---------------------------------------------------------------- creation

GameObject* ObjectStore::CreateGameObject(std::string name, Transform* parent) {
    ++structureVersion;
    auto* object = new GameObject(std::move(name));
    object->store = this;
    object->instanceId = NextInstanceId();
    auto* transform = new Transform();
    object->AttachComponent(transform, ComponentType::Of<Transform>());
    // A child always joins its parent's scene. Only a root looks at the build scene, and after
    // that at the scene for new objects.
    SceneData* scene = parent ? parent->GetGameObject().scene
                              : (buildScene ? buildScene : scenes->SceneForNewObjects());
    object->scene = scene;
    if (parent) {
        transform->parent = parent;
        parent->children.push_back(transform);
        MarkStructureChanged(parent);
    } else {
        scene->roots.push_back(object);
    }
    scene->objects.push_back(object);
    // While activation is held, the object is only noted; held therefore stays in creation order,
    // parents before children made under them.
    if (holdDepth > 0) {
        object->pendingActivation = true;
        held.push_back(object);
    } else {
        PropagateActive(*object);
    }
    return object;
}

void ObjectStore::Attach(GameObject& object, Component* component, const ComponentType& type) {
    ++structureVersion;
    component->store = this;
    // An id given earlier is kept, since 0 means none was assigned yet.
    if (component->instanceId == 0) component->instanceId = NextInstanceId();
    component->gameObject = &object;
    component->type = &type;
    object.components.push_back(component);
    MarkStructureChanged(object.transform);
    // On an inactive or held object the component just waits: PropagateActive runs its Awake when
    // the object first becomes active.
    if (object.activeInHierarchy) {
        // Set before the call, so an Awake that switches its object off and on again does not run
        // a second time.
        component->awoken = true;
        GuardedCall(*component, "Awake", [&] { component->Awake(); });
        UpdateLive(*component);
    }
}

void ObjectStore::HoldActivation() { ++holdDepth; }

void ObjectStore::ReleaseActivation() {
    // Only the outermost release goes on: with two holds, the first release lowers the depth to 1
    // and returns. A release without a hold is ignored.
    if (holdDepth == 0 || --holdDepth > 0) return;
    std::vector<GameObject*> waiting;
    // The list is emptied before any callback runs, so a callback that holds and releases again
    // works on its own batch.
    waiting.swap(held);
    std::vector<ObjectLink*> links;
    links.reserve(waiting.size());
    for (GameObject* object : waiting) {
        // The flags of the whole batch are cleared before the first activation, because activating
        // a parent descends into its children and would stop at one still marked pending. A child
        // reached that way finds its state unchanged when its own turn comes.
        object->pendingActivation = false;
        links.push_back(static_cast<Object*>(object)->link);
        ObjectLink::Acquire(links.back());
    }
    // A callback may destroy objects made in the same batch: go by link.
    for (ObjectLink* link : links) {
        if (link->target) PropagateActive(*static_cast<GameObject*>(link->target));
        ObjectLink::Release(link);
    }
}

// ---------------------------------------------------------------- activation

void ObjectStore::PropagateActive(GameObject& object) {
    if (object.pendingActivation || object.dying) return;
    const Transform* parent = object.transform->Parent();
    bool active = object.activeSelf && (!parent || parent->GetGameObject().activeInHierarchy);
    // Without a change here the children cannot be affected by this object either, so the walk
    // ends. This also ends repeated calls from callbacks.
    if (active == object.activeInHierarchy) return;
    object.activeInHierarchy = active;
    // Indexes: callbacks may add components.
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component* c = object.components[i];
        if (active) {
            // An Awake or OnEnable earlier in this loop may have deactivated the object. That
            // nested call has already dealt with the components, so waking the rest here would be
            // wrong.
            if (!object.activeInHierarchy) break;
            if (!c->awoken) {
                c->awoken = true;
                GuardedCall(*c, "Awake", [&] { c->Awake(); });
            }
            UpdateLive(*c);
        } else {
            UpdateLive(*c);
            // Stopped after UpdateLive so that routines begun in OnDisable end too. Components
            // that were already disabled also lose their routines here.
            routines.StopAllOf(c);
        }
    }
    // A copy, because callbacks may add, remove or reorder children during the walk.
    std::vector<Transform*> children = object.transform->Children();
    for (Transform* child : children) PropagateActive(child->GetGameObject());
}

// The one place where a component turns live or not. Live means enabled, awoken, on an active
// object and not on a dying one; callers change one of these inputs and then call this. Transforms
// are left out and so get no OnEnable or OnDisable.
void ObjectStore::UpdateLive(Component& c) {
    const ComponentType& type = *c.type;
    if (&type == &ComponentType::Of<Transform>()) return;
    bool live = c.enabled && c.awoken && c.gameObject->activeInHierarchy && !c.gameObject->dying;
    if (live == c.live) return;
    // Stored before the callback, so a nested call from OnEnable or OnDisable compares against the
    // new state and does not repeat the same transition.
    c.live = live;
    if (live) {
        GuardedCall(c, "OnEnable", [&] { c.OnEnable(); });
        // OnEnable may have disabled the component or its object again. The nested call has then
        // run OnDisable, and listing the component now would leave a disabled one being updated.
        if (!c.live) return;
        // Start runs once in a component's life: after a later re-enable it goes straight back to
        // the frame lists.
        if (c.started)
            AddToLists(c);
        else
            QueueStart(c);
    } else {
        // Taken off the lists before OnDisable. A pending Start stays queued, and RunStarts skips
        // it if the component is still not live by then.
        RemoveFromLists(c);
        GuardedCall(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void ObjectStore::SetActive(GameObject& object, bool value) {
    if (object.activeSelf == value) return;
    object.activeSelf = value;
    MarkStructureChanged(object.transform);
    PropagateActive(object);
}

// Unlike deactivating the object, disabling a component does not stop its routines here.
void ObjectStore::SetEnabled(Component& c, bool value) {
    if (&c.Type() == &ComponentType::Of<Transform>()) return;
    if (c.enabled == value) return;
    c.enabled = value;
    MarkStructureChanged(c.gameObject->transform);
    UpdateLive(c);
}

void ObjectStore::SetLayer(GameObject& object, int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer must be 0..31, got " + std::to_string(layer) + " for " + object.GetName());
        return;
    }
    if (object.layer == layer) return;
    object.layer = layer;
    object.GetTransform().NotifyObservers();
}

// ---------------------------------------------------------------- callbacks

uint64_t ObjectStore::OrderKey(const Component& c) const {
    uint64_t sceneOrder = c.gameObject->scene ? c.gameObject->scene->loadOrder : 0;
    return (sceneOrder << 40) | (c.GetInstanceId() & ((uint64_t(1) << 40) - 1));
}

void ObjectStore::QueueStart(Component& c) {
    // A slot of 0 or more means the component is already queued, for example when it was disabled
    // and enabled again before its Start.
    if (c.startSlot >= 0) return;
    // With neither Start nor a frame callback there is nothing to wait for, so the component
    // counts as started without taking a slot.
    if (!c.type->hasStart && c.type->callbacks == 0) {
        c.started = true;
        return;
    }
    c.startSlot = static_cast<int>(pendingStart.size());
    pendingStart.push_back(&c);
}

void ObjectStore::AddToLists(Component& c) {
    uint64_t key = OrderKey(c);
    for (int k = 0; k < 3; ++k)
        if (c.type->Has(static_cast<CallbackKind>(k))) lists[k].Add(&c, key);
}

void ObjectStore::RemoveFromLists(Component& c) {
    for (auto& list : lists) list.Remove(&c);
}

// Runs the waiting Starts by index, since a Start may append to the list and reallocate it. A null
// entry belongs to a component freed while it waited.
void ObjectStore::RunStarts() {
    // Components queued by a Start start in the same pass.
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Component* c = pendingStart[i];
        if (!c) continue;
        // The slot is given up before Start runs, so that freeing the component later does not
        // write into a list that has been cleared.
        pendingStart[i] = nullptr;
        c->startSlot = -1;
        // A component disabled while waiting leaves the queue unstarted; UpdateLive queues it
        // again when it next becomes live.
        if (!c->live || c->started) continue;
        c->started = true;
        if (c->type->hasStart) GuardedCall(*c, "Start", [&] { c->Start(); });
        // Start may have disabled its own component, which must then stay off the lists.
        if (c->live) AddToLists(*c);
    }
    pendingStart.clear();
}

template <void (Component::*Callback)()>
void ObjectStore::RunList(CallbackKind kind, const char* name) {
    auto& list = lists[static_cast<int>(kind)];
    list.Prepare();
    list.ForEach([name](Component* c) { GuardedCall(*c, name, [&] { (c->*Callback)(); }); });
}

void ObjectStore::RunFixedUpdate() { RunList<&Component::FixedUpdate>(CallbackKind::FixedUpdate, "FixedUpdate"); }
void ObjectStore::RunUpdate() { RunList<&Component::Update>(CallbackKind::Update, "Update"); }
void ObjectStore::RunLateUpdate() { RunList<&Component::LateUpdate>(CallbackKind::LateUpdate, "LateUpdate"); }

// ---------------------------------------------------------------- hierarchy

void ObjectStore::MoveToScene(GameObject& root, SceneData* scene) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* object : subtree) {
        if (object->scene == scene) continue;
        if (object->scene) std::erase(object->scene->objects, object);
        object->scene = scene;
        InsertByCreation(scene->objects, object);
        for (Component* c : object->components) {
            uint64_t key = OrderKey(*c);
            for (auto& list : lists) list.Rekey(c, key);
        }
    }
}

void ObjectStore::Reparent(Transform& t, Transform* newParent, bool worldPositionStays) {
    if (newParent == t.parent) return;
    ++structureVersion;
    GameObject& object = t.GetGameObject();
    // This would close a loop in the hierarchy, and the upward and downward walks would never end.
    if (newParent && newParent->IsChildOf(t)) {
        Log::Error("Cannot make " + object.GetName() + " a child of itself or of its own child");
        return;
    }
    // The world pose is read while the old parent is still in place, since it is computed from the
    // chain of parents.
    Vector3 position, scale;
    Quaternion rotation;
    if (worldPositionStays) {
        position = t.Position();
        rotation = t.Rotation();
        scale = t.LossyScale();
    }
    // Marked once before and once after the parent changes, so that both the old and the new chain
    // of parents learn of it.
    MarkStructureChanged(&t);
    if (t.parent)
        std::erase(t.parent->children, &t);
    else if (object.scene)
        std::erase(object.scene->roots, &object);
    t.parent = newParent;
    MarkStructureChanged(&t);
    // An object that loses its parent stays in its scene and becomes the last root there.
    SceneData* scene = newParent ? newParent->GetGameObject().scene : object.scene;
    if (newParent)
        newParent->children.push_back(&t);
    else if (scene)
        scene->roots.push_back(&object);
    if (scene && scene != object.scene) MoveToScene(object, scene);
    if (worldPositionStays) {
        if (newParent) {
            t.localPosition = newParent->InverseTransformPoint(position);
            t.localRotation = (Quaternion::Inverse(newParent->Rotation()) * rotation).Normalized();
            Vector3 p = newParent->LossyScale();
            // Divided per axis: a world scale of 6 under a parent scaled by 2 becomes a local
            // scale of 3.
            t.localScale = {SafeDivide(scale.x, p.x), SafeDivide(scale.y, p.y), SafeDivide(scale.z, p.z)};
        } else {
            t.localPosition = position;
            t.localRotation = rotation;
            t.localScale = scale;
        }
    }
    t.MarkChanged();
    // The new parent may be active where the old one was not, or the reverse, so callbacks can run
    // before this returns.
    PropagateActive(object);
}

int ObjectStore::SiblingIndex(const Transform& t) const {
    const GameObject& object = t.GetGameObject();
    if (t.parent) {
        const auto& list = t.parent->children;
        return static_cast<int>(std::find(list.begin(), list.end(), &t) - list.begin());
    }
    if (!object.scene) return 0;
    const auto& roots = object.scene->roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &object) - roots.begin());
}

void ObjectStore::SetSiblingIndex(Transform& t, int index) {
    ++structureVersion;
    MarkStructureChanged(t.parent);
    GameObject& object = t.GetGameObject();
    if (t.parent)
        MoveWithin(t.parent->children, &t, index);
    else if (object.scene)
        MoveWithin(object.scene->roots, &object, index);
}

// Roots only, because a child's scene has to match its parent's. The roots lists are changed here,
// and MoveToScene then takes the whole subtree along.
void ObjectStore::KeepAcrossSceneLoads(GameObject& object) {
    if (object.transform->Parent()) {
        Log::Warning("Only root objects can be kept across scene loads: " + object.GetName());
        return;
    }
    SceneData& persistent = scenes->PersistentScene();
    if (object.scene == &persistent) return;
    if (object.scene) std::erase(object.scene->roots, &object);
    persistent.roots.push_back(&object);
    MoveToScene(object, &persistent);
}

// ---------------------------------------------------------------- cloning

GameObject* ObjectStore::CloneTree(const GameObject& source, Transform* parent, std::vector<Component*>& made,
                                   CloneMap& map) {
    GameObject* copy = CreateGameObject(source.name, parent);
    copy->activeSelf = source.activeSelf;
    copy->layer = source.layer;
    copy->tag = source.tag;
    map[&source] = copy;
    map[source.transform] = copy->transform;
    copy->transform->localPosition = source.transform->localPosition;
    copy->transform->localRotation = source.transform->localRotation;
    copy->transform->localScale = source.transform->localScale;
    // Starts at 1 because component 0 is the Transform, which CreateGameObject attached to the
    // copy already and whose pose was copied above.
    for (size_t i = 1; i < source.components.size(); ++i) {
        const Component* original = source.components[i];
        const ComponentType& type = *original->type;
        // The component is left out of the copy and gets no map entry; the rest of the object is
        // still cloned.
        if (!type.create) {
            Log::Error("Cannot clone component " + type.DisplayName() + " of " + source.name +
                       ": it has no default constructor");
            continue;
        }
        Component* c = type.create();
        c->enabled = original->enabled;
        Attach(*copy, c, type);
        type.copyFields(*c, *original);
        map[original] = c;
        made.push_back(c);
    }
    for (const Transform* child : source.transform->Children())
        CloneTree(child->GetGameObject(), copy->transform, made, map);
    return copy;
}

GameObject* ObjectStore::Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace,
                                     const Vector3* position, const Quaternion* rotation) {
    if (original.dying) {
        Log::Error("Cannot instantiate " + original.name + ": it is being destroyed");
        return nullptr;
    }
    // Held until the end, so Awake in the copies sees final references, name, pose and parent.
    HoldActivation();
    SceneData* savedBuildScene = buildScene;
    // A copy does not go into a scene being built: its root lands in the scene for new objects,
    // and a given parent then moves it to its own scene.
    buildScene = nullptr;
    std::vector<Component*> made;
    CloneMap map;
    GameObject* copy = CloneTree(original, nullptr, made, map);
    // References are redirected only once the whole tree exists, since a component may refer to an
    // object cloned after it.
    for (Component* c : made) c->type->fixupClone(*c, map);
    copy->name = original.name + "(Clone)";
    Transform& t = *copy->transform;
    if (position || rotation) {
        // The copy is still a root here, so local values are world values. Reparent with the world
        // pose kept then converts them to the parent's space. A missing position or rotation is
        // taken from the original's world pose.
        t.localPosition = position ? *position : original.transform->Position();
        t.localRotation = rotation ? rotation->Normalized() : original.transform->Rotation();
        t.MarkChanged();
        if (parent) Reparent(t, parent, true);
    } else if (parent) {
        if (instantiateInWorldSpace) {
            t.localPosition = original.transform->Position();
            t.localRotation = original.transform->Rotation();
            t.localScale = original.transform->LossyScale();
            t.MarkChanged();
        }
        // Without world space the local pose copied by CloneTree is left as it is and now counts
        // relative to the new parent.
        Reparent(t, parent, instantiateInWorldSpace);
    } else {
        // Position and rotation come from the world pose, while the scale stays the original's
        // local scale.
        t.localPosition = original.transform->Position();
        t.localRotation = original.transform->Rotation();
        t.MarkChanged();
    }
    buildScene = savedBuildScene;
    ReleaseActivation();
    return copy;
}

// ---------------------------------------------------------------- destruction

void ObjectStore::RequestDestroy(Object* object) {
    // A repeated request is ignored, so an object holds at most one place in the queue.
    if (!object || object->destroyRequested) return;
    if (auto* c = dynamic_cast<Component*>(object); c && &c->Type() == &ComponentType::Of<Transform>()) {
        Log::Error("A Transform cannot be destroyed; destroy its object instead: " + c->GetName());
        return;
    }
    object->destroyRequested = true;
    // The queue holds a link rather than the object: if a scene unload frees the object first, the
    // flush finds a null target and only releases the reference.
    ObjectLink::Acquire(object->link);
    pendingDestroy.push_back(object->link);
}

void ObjectStore::FlushDestroys() {
    // Callbacks may ask for more destruction; that goes in the same flush.
    for (int round = 0; round < 64 && !pendingDestroy.empty(); ++round) {
        std::vector<ObjectLink*> batch;
        // Requests made by callbacks go into the emptied list and form the next round. Requests
        // left after 64 rounds wait for the next flush, which keeps callbacks that request without
        // end from blocking the frame.
        batch.swap(pendingDestroy);
        std::vector<GameObject*> roots;
        for (ObjectLink* link : batch) {
            if (Object* target = link->target) {
                if (auto* object = dynamic_cast<GameObject*>(target))
                    roots.push_back(object);
                else if (auto* c = dynamic_cast<Component*>(target))
                    DestroyComponent(*c);
            }
        }
        // Children whose parent goes in the same batch go with it.
        std::erase_if(roots, [&](GameObject* object) {
            for (Transform* p = object->transform->Parent(); p; p = p->Parent())
                if (p->GetGameObject().destroyRequested) return true;
            return false;
        });
        DestroyTrees(roots, false);
        for (ObjectLink* link : batch) ObjectLink::Release(link);
    }
}

void ObjectStore::DestroyComponent(Component& c) {
    // DestroyTrees is already handling this object and frees its components itself.
    if (c.gameObject->dying) return;
    // Clearing the flag makes UpdateLive run OnDisable first, if the component was live.
    c.enabled = false;
    UpdateLive(c);
    routines.StopAllOf(&c);
    if (c.awoken) GuardedCall(c, "OnDestroy", [&] { c.OnDestroy(); });
    // Stopped again because OnDestroy may have started new routines, which must not outlive the
    // component.
    routines.StopAllOf(&c);
    std::erase(c.gameObject->components, &c);
    Free(c);
}

void ObjectStore::Free(Component& c) {
    ++structureVersion;
    // A dying object's parent was told when the object left it.
    if (!c.gameObject->dying) MarkStructureChanged(c.gameObject->transform);
    RemoveFromLists(c);
    if (c.startSlot >= 0) {
        // The slot is blanked, not erased, because other waiting components remember their
        // positions by index.
        pendingStart[static_cast<size_t>(c.startSlot)] = nullptr;
        c.startSlot = -1;
    }
    delete &c;
}

// Works in passes over the whole set: mark, disable, OnDestroy, detach, free. During OnDestroy the
// other objects of the trees therefore still exist. With wholeScene the scene's own lists are left
// alone, as DestroyScene clears them afterwards.
void ObjectStore::DestroyTrees(const std::vector<GameObject*>& roots, bool wholeScene) {
    std::vector<GameObject*> objects;
    for (GameObject* root : roots)
        if (!root->dying) CollectSubtree(*root, objects);
    // Marked before the first callback, so UpdateLive turns the components off and activation
    // changes made by callbacks no longer reach these objects.
    for (GameObject* object : objects) object->dying = true;
    for (GameObject* object : objects) {
        for (size_t i = 0; i < object->components.size(); ++i) {
            Component* c = object->components[i];
            UpdateLive(*c);
            routines.StopAllOf(c);
        }
    }
    for (GameObject* object : objects) {
        for (size_t i = 0; i < object->components.size(); ++i) {
            Component* c = object->components[i];
            // A component that never had its Awake gets no OnDestroy either.
            if (c->awoken) GuardedCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
            routines.StopAllOf(c);
        }
    }
    // Objects made under the dying ones during the callbacks go too.
    objects.clear();
    for (GameObject* root : roots) CollectSubtree(*root, objects);
    for (GameObject* object : objects) object->dying = true;

    std::vector<SceneData*> scenes;
    for (GameObject* root : roots) {
        if (Transform* parent = root->transform->Parent()) {
            std::erase(parent->children, root->transform);
            MarkStructureChanged(parent);
        }
        else if (root->scene && !wholeScene)
            std::erase(root->scene->roots, root);
    }
    if (!wholeScene) {
        for (GameObject* object : objects)
            if (object->scene && std::find(scenes.begin(), scenes.end(), object->scene) == scenes.end())
                scenes.push_back(object->scene);
        for (SceneData* scene : scenes)
            std::erase_if(scene->objects, [](const GameObject* o) { return o->dying; });
    }
    // Backwards, so children are freed before the parents they point to.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject* object = *it;
        for (Component* c : object->components) Free(*c);
        object->components.clear();
        delete object;
    }
}

void ObjectStore::DestroyScene(SceneData& scene) {
    // A copy, because callbacks may change the scene's roots during destruction.
    std::vector<GameObject*> roots = scene.roots;
    DestroyTrees(roots, true);
    scene.roots.clear();
    scene.objects.clear();
}

void ObjectStore::DestroyEverything() {
    // Callbacks may create new objects while others go, so the scenes are swept until a round
    // finds no roots, at most 8 times.
    for (int round = 0; round < 8; ++round) {
        bool any = false;
        for (SceneData* scene : scenes->AllInLoadOrder()) {
            if (scene->roots.empty()) continue;
            any = true;
            DestroyScene(*scene);
        }
        FlushDestroys();
        if (!any) break;
    }
    // Requests still queued are dropped by giving back their link references.
    for (ObjectLink* link : pendingDestroy) ObjectLink::Release(link);
    pendingDestroy.clear();
}

// ---------------------------------------------------------------- finds

void ObjectStore::CollectComponents(bool includeInactive, std::vector<Component*>& out) const {
    for (SceneData* scene : scenes->AllInLoadOrder()) {
        if (scene->state != SceneState::Loaded) continue;
        for (GameObject* object : scene->objects) {
            if (object->dying || object->pendingActivation) continue;
            if (!includeInactive && !object->activeInHierarchy) continue;
            for (Component* c : object->components) out.push_back(c);
        }
    }
}

} // namespace engine
