#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

// One pointer (a finger or the mouse) as the event system tracks it from its
// press to its release, and what its handlers receive.
struct PointerEventData {
    // The mouse's left button; touches use their finger id (0 and up).
    static constexpr int kMousePointer = -1;

    int pointerId = kMousePointer;
    // Screen pixels from the bottom left.
    Vector2 position;
    // Movement since the last event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    // The object that took the press; the release goes to it.
    Ref<GameObject> pointerPress;
    // The object that takes the drag, if any.
    Ref<GameObject> pointerDrag;
    // The topmost object under the pointer at this event.
    Ref<GameObject> pointerCurrentRaycast;
    bool dragging = false;
    // Cleared once a drag begins: a release after it is no click.
    bool eligibleForClick = false;
};

} // namespace engine
