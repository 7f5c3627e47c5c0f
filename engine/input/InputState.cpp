/*
 * Turns device events into what one frame reads. Feeding calls update button and touch records as
 * they arrive, and EndFrame clears the per-frame parts. A release that arrives in the same frame
 * as its press is put off, in releasePending for buttons and in pendingEnds for fingers, and
 * EndFrame then makes it visible to the next frame.
 */
#include "engine/input/InputState.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

void InputState::Press(Button& button, bool down) {
    if (down) {
        // A press that follows a put-off release cancels it: down, up, down within one frame reads
        // as one press that is still held.
        if (button.releasePending) {
            button.releasePending = false;
        } else if (!button.held) {
            // Reached only when the button is not held, so key repeats from a backend do not set
            // down again.
            button.held = true;
            button.down = true;
        }
    } else if (button.held && !button.releasePending) {
        // down is still set, so the press belongs to this frame. Releasing now would make held
        // false before the frame could read it.
        if (button.down) {
            button.releasePending = true;
        } else {
            button.held = false;
            button.up = true;
        }
    }
}

void InputState::EndFrame(Button& button) {
    button.down = false;
    button.up = false;
    // Must follow the clearing of up above, or the put-off release would be wiped before the next
    // frame reads it.
    if (button.releasePending) {
        button.releasePending = false;
        button.held = false;
        button.up = true;
    }
}

InputState::Button* InputState::KeyButton(Key key) {
    const auto index = static_cast<size_t>(key);
    return key != Key::None && index < keys.size() ? &keys[index] : nullptr;
}

const InputState::Button* InputState::KeyButton(Key key) const {
    return const_cast<InputState*>(this)->KeyButton(key);
}

void InputState::SetKey(Key key, bool down) {
    if (Button* button = KeyButton(key)) Press(*button, down);
}

void InputState::AddText(std::string_view utf8) { text.append(utf8); }

// The movement is worked out from the old position before the other overload replaces it. From
// (10, 5) to (14, 5) adds (4, 0).
void InputState::SetMousePosition(Vector2 position) { SetMousePosition(position, position - mousePosition); }

void InputState::SetMousePosition(Vector2 position, Vector2 moved) {
    mouseDelta += moved;
    mousePosition = position;
}

void InputState::SetMouseButton(int button, bool down) {
    if (button >= 0 && button < kMouseButtons) Press(mouseButtons[button], down);
}

void InputState::AddMouseWheel(Vector2 notches) { wheel += notches; }

// Skips finished entries, because a finger id can be in the list twice in one frame: once ended
// and once begun again.
Touch* InputState::FindTouch(int fingerId) {
    for (Touch& touch : touches) {
        if (touch.fingerId == fingerId && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
            return &touch;
    }
    return nullptr;
}

void InputState::BeginTouch(int fingerId, Vector2 position) {
    if (FindTouch(fingerId)) {
        MoveTouch(fingerId, position);
        return;
    }
    // A finger that ended this frame keeps its entry (its release is still to
    // be read); the new one follows it.
    touches.push_back(Touch{fingerId, TouchPhase::Began, position, Vector2{}});
}

void InputState::MoveTouch(int fingerId, Vector2 position) {
    Touch* touch = FindTouch(fingerId);
    if (!touch) return;
    // Adds up, so several moves in one frame give their total.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // A touch that is still Began keeps that phase when it moves, so the frame does not miss its
    // start.
    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
}

void InputState::FinishTouch(int fingerId, TouchPhase phase) {
    Touch* touch = FindTouch(fingerId);
    if (!touch) return;
    // The first end wins: a cancel after a put-off end changes nothing.
    for (const auto& pending : pendingEnds)
        if (pending.first == fingerId) return;
    if (touch->phase == TouchPhase::Began)
        pendingEnds.emplace_back(fingerId, phase);
    else
        touch->phase = phase;
}

void InputState::EndTouch(int fingerId) { FinishTouch(fingerId, TouchPhase::Ended); }

void InputState::CancelTouch(int fingerId) { FinishTouch(fingerId, TouchPhase::Canceled); }

void InputState::ReleaseAll() {
    for (size_t i = 0; i < keys.size(); ++i) Press(keys[i], false);
    for (Button& button : mouseButtons) Press(button, false);
    std::vector<int> live;
    for (const Touch& touch : touches) live.push_back(touch.fingerId);
    // Ids of fingers already finished are harmless here, since FinishTouch finds no live entry for
    // them.
    for (int id : live) CancelTouch(id);
}

void InputState::EndFrame() {
    for (Button& key : keys) EndFrame(key);
    for (Button& button : mouseButtons) EndFrame(button);
    text.clear();
    mouseDelta = {};
    wheel = {};
    // Runs before pendingEnds is applied. The other way round, touches ended below would be erased
    // before a frame could read them.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    // Replaces the Stationary phase set just above, so the next frame reads the finger as Ended or
    // Canceled with no movement.
    for (const auto& [fingerId, phase] : pendingEnds)
        if (Touch* touch = FindTouch(fingerId)) touch->phase = phase;
    pendingEnds.clear();
}

bool InputState::GetKey(Key key) const {
    const Button* button = KeyButton(key);
    return button && button->held;
}

bool InputState::GetKeyDown(Key key) const {
    const Button* button = KeyButton(key);
    return button && button->down;
}

bool InputState::GetKeyUp(Key key) const {
    const Button* button = KeyButton(key);
    return button && button->up;
}

// Looks at keys only; mouse buttons and touches do not count.
bool InputState::AnyKey() const {
    return std::any_of(keys.begin(), keys.end(), [](const Button& b) { return b.held; });
}

bool InputState::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && mouseButtons[button].held;
}

bool InputState::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && mouseButtons[button].down;
}

bool InputState::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && mouseButtons[button].up;
}

float InputState::GetAxis(std::string_view name) const {
    // Ten pixels to the right in one frame read as 1.0.
    if (name == "Mouse X") return mouseDelta.x * kMouseAxisPerPixel;
    if (name == "Mouse Y") return mouseDelta.y * kMouseAxisPerPixel;
    if (name == "Mouse ScrollWheel") return wheel.y;
    // insert reports true only for a name not seen before, which limits the log to one warning per
    // name.
    if (warnedAxes.insert(std::string(name)).second) Log::Warning("Input: no axis named \"" + std::string(name) + "\"");
    return 0.0f;
}

const Touch& InputState::GetTouch(int index) const {
    // The default touch reads as finger 0 in phase Began, so check the index against TouchCount
    // first.
    static const Touch none{};
    return index >= 0 && index < TouchCount() ? touches[static_cast<size_t>(index)] : none;
}

} // namespace engine
