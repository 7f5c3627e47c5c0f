#pragma once

#include "game/util/IReadOnlyReactiveProperty.h"

#include <utility>

namespace game {

// An observable value. Every write notifies, even of an equal value; a
// subscriber that throws stops the rest of that notification (the value is
// already stored). Copies take the value only, never the subscribers.
template <class T>
class ReactiveProperty : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : _value() {}
    // Stored without notifying anyone.
    explicit ReactiveProperty(T other) : _value(std::move(other)) {}
    ReactiveProperty(const ReactiveProperty& other) : IReadOnlyReactiveProperty<T>(), _value(other._value) {}
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const override { return _value; }
    // Stores the value, then raises OnChanged (never OnChangedFromTo).
    void SetValue(T value) {
        _value = std::move(value);
        OnChanged.Invoke(_value);
    }

    // OnChanged with the new value, then OnChangedFromTo with (previous, new).
    void ChangeTo(T newValue) override {
        T previous = _value;
        SetValue(newValue);
        OnChangedFromTo.Invoke(previous, newValue);
    }

    engine::EventToken SubscribeOnChanged(std::function<void(T)> callback) override {
        return OnChanged.Subscribe(std::move(callback));
    }
    void UnsubscribeOnChanged(engine::EventToken token) override { OnChanged.Unsubscribe(token); }
    engine::EventToken SubscribeOnChangedFromTo(std::function<void(T, T)> callback) override {
        return OnChangedFromTo.Subscribe(std::move(callback));
    }
    void UnsubscribeOnChangedFromTo(engine::EventToken token) override { OnChangedFromTo.Unsubscribe(token); }

    engine::Event<T> OnChanged;
    engine::Event<T, T> OnChangedFromTo;

    template <class V>
    void Fields(V& v) {
        v.Field("_value", _value);
    }

protected:
    T _value;
};

} // namespace game
