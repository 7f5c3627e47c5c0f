#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace game {

// One entry of a button's press or release list. Two entries made from the
// same method of the same object are equal (whatever arguments they pass),
// so binding a method twice lists it once. An entry made from a plain
// function is equal only to its own copies. An entry whose target is an
// engine object reads as empty once that object is destroyed.
class ButtonCallback {
public:
    ButtonCallback() = default;
    explicit ButtonCallback(std::function<void()> function);

    template <class T, class... Params, class... Args>
    static ButtonCallback Of(T* target, void (T::*method)(Params...), Args&&... args);

    // Has a function, and its target (when it is an engine object) still exists.
    explicit operator bool() const;
    void operator()() const;
    bool operator==(const ButtonCallback& other) const;

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    std::function<void()> call;
    std::function<bool()> alive;
    const void* target = nullptr;
    const std::type_info* targetType = nullptr;
    MethodBytes method{};
    uint64_t anonymousId = 0;
};

template <class T, class... Params, class... Args>
ButtonCallback ButtonCallback::Of(T* target, void (T::*method)(Params...), Args&&... args) {
    static_assert(sizeof(method) <= sizeof(MethodBytes), "a method pointer larger than expected");
    ButtonCallback callback;
    callback.target = target;
    callback.targetType = &typeid(T);
    std::memcpy(callback.method.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        engine::Ref<T> ref(target);
        callback.alive = [ref] { return static_cast<bool>(ref); };
        callback.call = [ref, method, ... bound = std::forward<Args>(args)] {
            if (T* object = ref.Get()) (object->*method)(bound...);
        };
    } else {
        callback.call = [target, method, ... bound = std::forward<Args>(args)] { (target->*method)(bound...); };
    }
    return callback;
}

} // namespace game
