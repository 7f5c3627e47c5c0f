#pragma once

namespace engine {

// Logs that there is no engine runtime and aborts.
[[noreturn]] void AbortWithoutRuntime();

// The instance of T that the current runtime installed. Only the user-facing
// static facades (Time, Input, Physics, SceneManager, GameObject::Create and
// the like) read it, so that a layer's facade needs nothing above its layer;
// inside the engine an object reaches its world through its owner, and a
// component the system it joins through its store (SystemOf).
template <class T>
class Installed {
public:
    static T* Get() { return instance; }
    // Aborts with an error when there is no runtime.
    static T& Require() {
        if (!instance) AbortWithoutRuntime();
        return *instance;
    }
    static void Set(T* value) { instance = value; }

private:
    static inline T* instance = nullptr;
};

} // namespace engine
