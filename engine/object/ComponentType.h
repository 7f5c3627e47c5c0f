#pragma once

#include "engine/serial/CloneFields.h"
#include "engine/serial/JsonValue.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;
class ReadContext;
class WriteContext;

// Which per-frame callbacks a component type overrides.
enum class CallbackKind : uint8_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

// What the engine knows of a component type: how to make, clone and (once
// registered by name, see ComponentRegistry) load and save it.
struct ComponentType {
    std::string name;
    const std::type_info* typeInfo = nullptr;
    Component* (*create)() = nullptr;
    void (*copyFields)(Component& destination, const Component& source) = nullptr;
    void (*fixupClone)(Component& clone, const CloneMap& map) = nullptr;
    // Set by registration.
    void (*readFields)(Component& component, const JsonValue& fields, ReadContext& context) = nullptr;
    void (*writeFields)(const Component& component, JsonValue& fields, WriteContext& context) = nullptr;
    uint8_t callbacks = 0;
    bool hasStart = false;

    bool Has(CallbackKind kind) const { return (callbacks >> static_cast<int>(kind)) & 1; }
    // The registered name, or the compiler's name for an unregistered type.
    std::string DisplayName() const { return name.empty() ? (typeInfo ? typeInfo->name() : "?") : name; }

    template <class T>
    static ComponentType& Of();
};

namespace detail {
// A type overrides a callback when its member pointer no longer has
// Component's type. Inaccessible or overloaded callbacks count as overridden.
#define OFFROAD_OVERRIDES(NAME)                                                         \
    template <class T>                                                                  \
    constexpr bool Overrides##NAME() {                                                  \
        if constexpr (requires { &T::NAME; })                                           \
            return !std::is_same_v<decltype(&T::NAME), void (Component::*)()>;          \
        else                                                                            \
            return true;                                                                \
    }
OFFROAD_OVERRIDES(Update)
OFFROAD_OVERRIDES(FixedUpdate)
OFFROAD_OVERRIDES(LateUpdate)
OFFROAD_OVERRIDES(Start)
#undef OFFROAD_OVERRIDES
} // namespace detail

template <class T>
ComponentType& ComponentType::Of() {
    static ComponentType type = [] {
        ComponentType t;
        t.typeInfo = &typeid(T);
        if constexpr (std::is_default_constructible_v<T>) t.create = []() -> Component* { return new T(); };
        t.copyFields = [](Component& destination, const Component& source) {
            CloneFields::Copy(static_cast<T&>(destination), static_cast<const T&>(source));
        };
        t.fixupClone = [](Component& clone, const CloneMap& map) { CloneFields::Fixup(static_cast<T&>(clone), map); };
        t.callbacks = static_cast<uint8_t>((detail::OverridesUpdate<T>() ? 1 : 0) |
                                           (detail::OverridesFixedUpdate<T>() ? 2 : 0) |
                                           (detail::OverridesLateUpdate<T>() ? 4 : 0));
        t.hasStart = detail::OverridesStart<T>();
        return t;
    }();
    return type;
}

} // namespace engine
