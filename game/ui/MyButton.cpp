/*
 * Turns pointer events into press and release callbacks, with _isDown marking a hold in progress.
 * A press sets it; a release, a cleared interactable flag or a disable ends the hold and runs the
 * release list.
 */
#include "game/ui/MyButton.h"

#include <algorithm>

namespace game {

namespace {
void AddUnique(std::vector<ButtonCallback>& list, const ButtonCallback& callback) {
    if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(callback);
}
void RemoveFirst(std::vector<ButtonCallback>& list, const ButtonCallback& callback) {
    auto it = std::find(list.begin(), list.end(), callback);
    if (it != list.end()) list.erase(it);
}
} // namespace

void MyButton::AddOnDown(const ButtonCallback& callback) { AddUnique(_onDownCallbacks, callback); }
void MyButton::AddOnUp(const ButtonCallback& callback) { AddUnique(_onUpCallbacks, callback); }
void MyButton::RemoveOnDown(const ButtonCallback& callback) { RemoveFirst(_onDownCallbacks, callback); }
void MyButton::RemoveOnUp(const ButtonCallback& callback) { RemoveFirst(_onUpCallbacks, callback); }

void MyButton::ClearSubscriptions() {
    _onDownCallbacks.clear();
    _onUpCallbacks.clear();
}

void MyButton::Dispatch(const std::vector<ButtonCallback>& callbacks) {
    const std::vector<ButtonCallback> snapshot = callbacks;
    for (const ButtonCallback& callback : snapshot) {
        // An empty callback is skipped and the ones after it still run.
        if (callback) callback();
    }
}

void MyButton::OnPointerDown(engine::PointerEventData& data) {
    if (!Interactable()) return;
    lastEventData = data;
    engine::Button::OnPointerDown(data);
    // Set before the dispatch, so a press callback that disables the button already finds a hold
    // to end.
    _isDown = true;
    Dispatch(_onDownCallbacks);
}

void MyButton::OnPointerUp(engine::PointerEventData& data) {
    // A release that ends an accepted press is delivered even when the flag
    // was cleared during the hold; otherwise the hold would never end.
    if (!Interactable() && !_isDown) return;
    lastEventData = data;
    engine::Button::OnPointerUp(data);
    _isDown = false;
    Dispatch(_onUpCallbacks);
}

void MyButton::EndHold() {
    if (!_isDown) return;
    // A copy, because the base handler takes a non-const reference and could otherwise alter
    // lastEventData.
    engine::PointerEventData data = lastEventData;
    engine::Button::OnPointerUp(data);
    // Cleared before the callbacks run: if one of them disables the button, the nested EndHold
    // returns at once instead of running the list again.
    _isDown = false;
    Dispatch(_onUpCallbacks);
}

void MyButton::OnInteractableChanged() {
    if (!Interactable()) EndHold();
}

void MyButton::OnDisable() {
    EndHold();
    engine::Button::OnDisable();
}

void MyButton::OnDestroy() {
    ClearSubscriptions();
    engine::Button::OnDestroy();
}

} // namespace game
