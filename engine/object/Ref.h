#pragma once

#include "engine/object/Object.h"
#include "engine/object/ObjectLink.h"

#include <cstddef>
#include <type_traits>

namespace engine {

// A handle to an object or component that reads as empty once its target has
// been destroyed: every "missing or destroyed" check is `if (!ref)`.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : link(object ? static_cast<const Object*>(object)->link : nullptr) { ObjectLink::Acquire(link); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : link(other.link) { ObjectLink::Acquire(link); }
    Ref(Ref&& other) noexcept : link(other.link) { other.link = nullptr; }
    Ref& operator=(const Ref& other) {
        ObjectLink::Acquire(other.link);
        ObjectLink::Release(link);
        link = other.link;
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            ObjectLink::Release(link);
            link = other.link;
            other.link = nullptr;
        }
        return *this;
    }
    ~Ref() { ObjectLink::Release(link); }

    T* Get() const {
        if (!link || !link->target) return nullptr;
        return static_cast<T*>(const_cast<Object*>(link->target));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset() { *this = Ref(); }

    // Two refs are equal when they point at the same live object (or both at nothing).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const Object*>(Get()) == static_cast<const Object*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    ObjectLink* link = nullptr;
};

} // namespace engine
