#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerEventKind.h"

#include <map>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class InputState;
class UiSystem;

// An element under a screen point.
struct UiHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

// Turns pointer input into events on the UI, once a frame in step 3: the
// mouse's left button (pointer -1) and every touch (its finger id), each
// tracked on its own, so several fingers work at once.
//
// A press goes to the first object, from the topmost element under the
// pointer upward, with a down handler (or else a click handler); its release
// goes to that same object wherever the pointer is then. A press that moves
// the drag threshold or more begins a drag on the object with a drag handler:
// begin-drag, then drag on each move, end-drag on release; the pressed object
// (when it is not the dragged one) gets its release at once, and no click
// follows. A release over the same click handler that the press found,
// without a drag, is a click.
class EventSystem {
public:
    explicit EventSystem(UiSystem& ui);

    // Pixels; 10 by default.
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float pixels) { dragThreshold = pixels; }

    // Every raycast target under the point, topmost first: canvases from the
    // highest sorting order, within one the last drawn first. Elements
    // inside groups that do not block raycasts, and outside masks, are passed.
    void RaycastAll(Vector2 screenPoint, std::vector<UiHit>& hits) const;
    // The object of the topmost element under the point, or null.
    GameObject* RaycastTop(Vector2 screenPoint) const;
    bool IsPointerOverElement(Vector2 screenPoint) const { return RaycastTop(screenPoint) != nullptr; }
    // For a pointer that is down (or the mouse, at its position).
    bool IsPointerOverElement(int pointerId) const;

    GameObject* Selected() const { return selected.Get(); }
    // Tells the selectables of the old and new object (OnDeselect, OnSelect).
    void SetSelected(GameObject* object);

    // One frame of pointer input.
    void Process(const InputState& input);

    // The object, from start upward, with an enabled handler for the event.
    static GameObject* FindHandler(GameObject* start, PointerEventKind kind);
    // Calls the event on every enabled handler of the object; false when it
    // has none. A handler that throws is logged, and the others still run.
    static bool Execute(GameObject* target, PointerEventKind kind, PointerEventData& data);

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        Ref<GameObject> clickTarget;
    };
    void Press(Pointer& pointer, Vector2 position);
    void Move(Pointer& pointer, Vector2 position);
    void Release(Pointer& pointer, Vector2 position, bool canceled);
    Pointer& PointerFor(int id);

    UiSystem& ui;
    float dragThreshold = 10.0f;
    std::map<int, Pointer> pointers;
    Ref<GameObject> selected;
    Vector2 mousePosition;
};

} // namespace engine
