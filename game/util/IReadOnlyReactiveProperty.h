#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace game {

// Read access to an observable value and its change notifications.
template <class T>
class IReadOnlyReactiveProperty {
public:
    virtual ~IReadOnlyReactiveProperty() = default;

    virtual const T& Value() const = 0;
    // Called with the new value after every write.
    virtual engine::EventToken SubscribeOnChanged(std::function<void(T)> callback) = 0;
    virtual void UnsubscribeOnChanged(engine::EventToken token) = 0;
    // Called with the previous and the new value after every ChangeTo.
    virtual engine::EventToken SubscribeOnChangedFromTo(std::function<void(T, T)> callback) = 0;
    virtual void UnsubscribeOnChangedFromTo(engine::EventToken token) = 0;
    virtual void ChangeTo(T newValue) = 0;
};

} // namespace game
