/*
 * Connects game objects to the object store and the transform tree. Creation, attachment, activity
 * and layer changes go to the store, which the object does not bypass. The subtree and parent
 * walks follow transform links and carry the header's typed component queries. The static searches
 * instead go through the loaded scenes in load order, so the first match depends on that order.
 */
#include "engine/object/GameObject.h"

#include "engine/object/ObjectStore.h"
#include "engine/object/Transform.h"
#include "engine/core/Installed.h"
#include "engine/object/SceneData.h"
#include "engine/object/ObjectScenes.h"

namespace engine {

GameObject::GameObject(std::string name_) : name(std::move(name_)) {}

GameObject* GameObject::Create(std::string name) { return Installed<ObjectStore>::Require().CreateGameObject(std::move(name)); }

void GameObject::AttachComponent(Component* component, const ComponentType& type) {
    // The first component attached must be the Transform: it is cast without a check, and the
    // walks rely on this pointer.
    if (!transform) transform = static_cast<Transform*>(component);
    GetStore()->Attach(*this, component, type);
}

Component* GameObject::AddComponent(const ComponentType& type) {
    // A type without a default constructor has no create function, so the caller gets nullptr and
    // must test for it.
    if (!type.create) return nullptr;
    // A second Transform is refused, as the template overload does at compile time.
    if (&type == &ComponentType::Of<Transform>()) return nullptr;
    Component* component = type.create();
    AttachComponent(component, type);
    return component;
}

bool GameObject::VisitSubtree(bool includeInactive, Visitor visit, void* context) const {
    // Drops the whole branch, not just this object, because nothing below an inactive object is
    // active in the hierarchy.
    if (!includeInactive && !activeInHierarchy) return false;
    if (visit(*this, context)) return true;
    // A true result is passed up through every level, so the first match ends the entire walk.
    for (Transform* child : transform->Children())
        if (child->GetGameObject().VisitSubtree(includeInactive, visit, context)) return true;
    return false;
}

bool GameObject::VisitParents(bool includeInactive, Visitor visit, void* context) const {
    for (const Transform* t = transform; t; t = t->Parent()) {
        const GameObject& object = t->GetGameObject();
        // Skips this object but keeps climbing: an inactive child can still have an active parent.
        if (!includeInactive && !object.activeInHierarchy) continue;
        if (visit(object, context)) return true;
    }
    return false;
}

void GameObject::SetActive(bool value) { GetStore()->SetActive(*this, value); }

void GameObject::SetLayer(int value) { GetStore()->SetLayer(*this, value); }

// GetScene is defined with Scene, in the scene layer.

namespace {
template <class F>
void ForEachActiveObject(F&& visit) {
    // The visitor runs while the scene's object list is being iterated, so it must not add or
    // remove objects. Returning true ends the search across all scenes, not just the current one.
    for (SceneData* scene : Installed<ObjectStore>::Require().Scenes().AllInLoadOrder()) {
        if (scene->state != SceneState::Loaded) continue;
        for (GameObject* object : scene->objects)
            if (object->ActiveInHierarchy() && !object->IsDestroyRequested())
                if (visit(object)) return;
    }
}
} // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.starts_with('/')) nameOrPath.remove_prefix(1);
    size_t slash = nameOrPath.find('/');
    GameObject* found = nullptr;
    if (slash == std::string_view::npos) {
        ForEachActiveObject([&](GameObject* object) {
            if (object->name != nameOrPath) return false;
            found = object;
            return true;
        });
        return found;
    }
    std::string_view rootName = nameOrPath.substr(0, slash);
    // Only the first slash splits here: "Car/Wheel/Rim" gives the root "Car" and the rest
    // "Wheel/Rim", which the root's transform resolves.
    std::string_view rest = nameOrPath.substr(slash + 1);
    for (SceneData* scene : Installed<ObjectStore>::Require().Scenes().AllInLoadOrder()) {
        if (scene->state != SceneState::Loaded) continue;
        for (GameObject* root : scene->roots) {
            if (root->name != rootName) continue;
            Transform* t = root->transform->Find(rest);
            // Roots can share a name, so a failed or inactive match moves on to the next root
            // instead of ending the search.
            if (t && t->GetGameObject().ActiveInHierarchy()) return &t->GetGameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachActiveObject([&](GameObject* object) {
        if (object->tag != tag) return false;
        found = object;
        return true;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    ForEachActiveObject([&](GameObject* object) {
        if (object->tag == tag) found.push_back(object);
        // Returning false keeps the walk going, so every match is collected; with none the vector
        // is empty.
        return false;
    });
    return found;
}

} // namespace engine
