#pragma once

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;
struct SceneData;

// An object in a scene: name, active flag, layer (0..31), tag, a transform
// (always its first component) and components.
class GameObject final : public Object {
public:
    // A new active root object in the active scene (or, while a scene is being
    // built, in that scene).
    static GameObject* Create(std::string name = "GameObject");
    // The first active object with that name, or with that path ("a/b/c",
    // from a root), in the loaded scenes; nullptr when there is none.
    static GameObject* Find(std::string_view nameOrPath);
    // Active objects with that tag, in find order.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Transform& GetTransform() const { return *transform; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    int GetLayer() const { return layer; }
    // 0..31; other values are refused with an error.
    void SetLayer(int value);
    const std::string& GetTag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }

    Scene GetScene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Default-constructs a component of a registered or known type.
    Component* AddComponent(const ComponentType& type);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then the parents; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    // Self first, then the children depth first; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // All components, the transform first.
    const std::vector<Component*>& Components() const { return components; }

private:
    friend class Component;
    friend class ObjectStore;
    friend class SceneSystem;
    friend class Transform;

    explicit GameObject(std::string name);
    void AttachComponent(Component* component, const ComponentType& type);
    // Calls visit(object, context) for self and the subtree (pre-order), or
    // self and the parents, until it returns true.
    using Visitor = bool (*)(const GameObject& object, void* context);
    bool VisitSubtree(bool includeInactive, Visitor visit, void* context) const;
    bool VisitParents(bool includeInactive, Visitor visit, void* context) const;
    template <class F>
    bool VisitSubtree(bool includeInactive, F& visit) const {
        return VisitSubtree(includeInactive, [](const GameObject& o, void* c) { return (*static_cast<F*>(c))(o); }, &visit);
    }
    template <class F>
    bool VisitParents(bool includeInactive, F& visit) const {
        return VisitParents(includeInactive, [](const GameObject& o, void* c) { return (*static_cast<F*>(c))(o); }, &visit);
    }
    // Every T on the objects the walk visits.
    template <class T>
    std::vector<T*> CollectAll(bool includeInactive, bool downwards) const;

    std::string name;
    std::string tag = "Untagged";
    Transform* transform = nullptr;
    std::vector<Component*> components;
    SceneData* scene = nullptr;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    // Made while activation is held back (scene build, Instantiate).
    bool pendingActivation = false;
    bool dying = false;
};

} // namespace engine

namespace engine {

namespace detail {
// The first component that is a T, or every one of them, in list order.
template <class T>
T* FirstOfType(const std::vector<Component*>& components) {
    for (Component* c : components)
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}
template <class T>
void AppendOfType(const std::vector<Component*>& components, std::vector<T*>& out) {
    for (Component* c : components)
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
}
} // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every object has exactly one Transform");
    T* component = new T(std::forward<Args>(args)...);
    AttachComponent(component, ComponentType::Of<T>());
    return component;
}

template <class T>
T* GameObject::GetComponent() const {
    return detail::FirstOfType<T>(components);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    detail::AppendOfType(components, out);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    auto visit = [&](const GameObject& go) { return (found = go.GetComponent<T>()) != nullptr; };
    VisitParents(includeInactive, visit);
    return found;
}

template <class T>
std::vector<T*> GameObject::CollectAll(bool includeInactive, bool downwards) const {
    std::vector<T*> out;
    auto visit = [&](const GameObject& go) {
        detail::AppendOfType(go.components, out);
        return false;
    };
    if (downwards)
        VisitSubtree(includeInactive, visit);
    else
        VisitParents(includeInactive, visit);
    return out;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    return CollectAll<T>(includeInactive, false);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto visit = [&](const GameObject& go) { return (found = go.GetComponent<T>()) != nullptr; };
    VisitSubtree(includeInactive, visit);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    return CollectAll<T>(includeInactive, true);
}

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject->GetComponentsInChildren<T>(includeInactive);
}

template <class T, class... Rest>
T* Object::Instantiate(const T& original, Rest&&... rest)
    requires std::is_base_of_v<Component, T>
{
    const GameObject& source = original.GetGameObject();
    const auto& sourceComponents = source.Components();
    size_t index = 0;
    while (index < sourceComponents.size() && sourceComponents[index] != &original) ++index;
    GameObject* copy = Instantiate(source, std::forward<Rest>(rest)...);
    if (!copy || index >= copy->Components().size()) return nullptr;
    return dynamic_cast<T*>(copy->Components()[index]);
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<Component*> all;
    CollectComponents(includeInactive, all);
    std::vector<T*> out;
    detail::AppendOfType(all, out);
    return out;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    std::vector<Component*> all;
    CollectComponents(includeInactive, all);
    return detail::FirstOfType<T>(all);
}

} // namespace engine

// Everything that uses a GameObject uses its Transform too.
#include "engine/object/Transform.h"
