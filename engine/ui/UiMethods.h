#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Methods of components that scene files may call from UI events (see
// UiCall): registered by name, with no argument or one float or bool
// argument (a bool reads the call's argument as argument != 0). A name
// registered for a base type serves derived types too.
class UiMethods {
public:
    template <class T>
    static void Register(std::string name, void (T::*method)()) {
        Add(std::move(name), [method](Component& c, float) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)();
            return t != nullptr;
        });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(float)) {
        Add(std::move(name), [method](Component& c, float argument) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)(argument);
            return t != nullptr;
        });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(bool)) {
        Add(std::move(name), [method](Component& c, float argument) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)(argument != 0.0f);
            return t != nullptr;
        });
    }

    // False, with an error logged once per type and name, when the target's
    // type has no such method.
    static bool Invoke(Component& target, std::string_view name, float argument);

private:
    using Invoker = std::function<bool(Component&, float)>;
    static void Add(std::string name, Invoker invoker);
};

} // namespace engine
