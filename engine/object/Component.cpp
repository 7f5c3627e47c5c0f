/*
 * Forwards a component's calls to its game object, the object store and the store's routine
 * scheduler. The names and transform come from the object, so those getters need an attached
 * component, while the enable and coroutine calls also cope with a detached one.
 */
#include "engine/object/Component.h"

#include "engine/log/Log.h"
#include "engine/object/ObjectStore.h"
#include "engine/object/Transform.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject->GetTransform(); }

const std::string& Component::GetName() const { return gameObject->GetName(); }

void Component::SetEnabled(bool value) {
    if (ObjectStore* owner = GetStore())
        owner->SetEnabled(*this, value);
    else
        enabled = value;
}

bool Component::IsActiveAndEnabled() const { return enabled && gameObject && gameObject->ActiveInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    // The null test must stay first, since the others read the object.
    if (!gameObject || !gameObject->ActiveInHierarchy() || gameObject->dying) {
        Log::Error("Routine not started: " + (gameObject ? gameObject->GetName() : std::string("?")) +
                   " is inactive");
        return {};
    }
    return GetStore()->Routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    // An empty handle, such as a refused StartCoroutine returns, is ignored.
    if (handle.State() && GetStore()) GetStore()->Routines().Stop(handle.State());
}

void Component::StopAllCoroutines() {
    if (ObjectStore* owner = GetStore()) owner->Routines().StopAllOf(this);
}

} // namespace engine
