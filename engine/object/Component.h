#pragma once

#include <cstdint>

#include "engine/object/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"

#include <string>
#include <vector>

namespace engine {

class Collider;
class Collision;
class GameObject;
class Transform;
struct ComponentType;

// Base of everything attached to a game object. Override the callbacks you
// need (keep them public so the engine can tell which ones a type has):
//
//   Awake      once, when the object is first active (even if disabled)
//   OnEnable   each time the component becomes enabled and active
//   Start      once, before the first Update (frame step 4)
//   FixedUpdate, Update, LateUpdate   after Start, while enabled and active
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  when it is freed, if Awake ran
//
// List the fields to load, save and clone in declaration order:
//
//   template <class V> void Fields(V& v) { Base::Fields(v); v.Field("speed", speed); }
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const;
    // The object's name.
    const std::string& GetName() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Shortcuts to the object's component queries.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Starts a routine owned by this component: it runs at once up to its
    // first wait. It stops when the object is deactivated or the component is
    // destroyed (disabling the component does not stop it). On an inactive
    // object nothing starts: an error is logged and the handle is empty.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    const ComponentType& Type() const { return *type; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Called by the physics components.
    virtual void OnTriggerEnter(Collider& /*other*/) { ignoredContactMessages |= 1u << 0; }
    virtual void OnTriggerStay(Collider& /*other*/) { ignoredContactMessages |= 1u << 1; }
    virtual void OnTriggerExit(Collider& /*other*/) { ignoredContactMessages |= 1u << 2; }
    virtual void OnCollisionEnter(const Collision& /*collision*/) { ignoredContactMessages |= 1u << 3; }
    virtual void OnCollisionStay(const Collision& /*collision*/) { ignoredContactMessages |= 1u << 4; }
    virtual void OnCollisionExit(const Collision& /*collision*/) { ignoredContactMessages |= 1u << 5; }
    // Whether this component's class leaves that message (bit: trigger enter, stay,
    // exit, collision enter, stay, exit) to the empty default above: the default
    // notes it when it first runs, and the physics system calls it no more (a resting
    // crate's every-step stay goes to no one).
    bool IgnoresContactMessage(int bit) const { return (ignoredContactMessages >> bit) & 1u; }

    template <class V>
    void Fields(V& /*v*/) {}

protected:
    Component() = default;

private:
    friend class ObjectStore;
    friend class GameObject;
    friend class CallbackList;
    friend class RoutineScheduler;

    GameObject* gameObject = nullptr;
    const ComponentType* type = nullptr;
    int runningRoutines = 0;
    int listSlot[3] = {-1, -1, -1};
    int startSlot = -1;
    bool enabled = true;
    uint8_t ignoredContactMessages = 0;
    bool awoken = false;
    bool started = false;
    // Enabled and active as last reported through OnEnable / OnDisable.
    bool live = false;
};

} // namespace engine

// The template members are defined with GameObject.
#include "engine/object/GameObject.h"
