/*
 * Tracks one state per pointer and turns each frame's mouse and touch input into calls on UI
 * components. Process feeds Press, Move and Release; these raycast for the top element, let
 * FindHandler climb to an object that wants the event, and call it through Execute. Press fixes
 * the targets that the later steps use, so a gesture stays with the objects it began on. Handlers
 * can change or destroy objects at any point, so targets are held as Ref and tested again before
 * use.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

#include <exception>

namespace engine {

EventSystem::EventSystem(UiSystem& ui_) : ui(ui_) {}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<UiHit>& hits) const {
    hits.clear();
    const std::vector<Canvas*>& canvases = ui.Canvases();
    // The highest canvas is last in the list, so walking backwards puts its hits first. RaycastTop
    // relies on this order when it takes the front one.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) (*it)->Raycast(screenPoint, hits);
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    std::vector<UiHit> hits;
    RaycastAll(screenPoint, hits);
    return hits.empty() ? nullptr : &hits.front().graphic->GetGameObject();
}

bool EventSystem::IsPointerOverElement(int pointerId) const {
    if (pointerId == PointerEventData::kMousePointer) return IsPointerOverElement(mousePosition);
    auto it = pointers.find(pointerId);
    // A touch counts only while it is down, because its entry stays in the map after release with
    // an old position.
    return it != pointers.end() && it->second.pressed && IsPointerOverElement(it->second.data.position);
}

void EventSystem::SetSelected(GameObject* object) {
    if (selected.Get() == object) return;
    Ref<GameObject> previous = selected;
    // Changed before the callbacks run, so a handler that asks for the selection sees the new one.
    selected = object;
    if (previous)
        for (Selectable* s : previous->GetComponents<Selectable>()) s->OnDeselect();
    // An OnDeselect handler may have selected something else; OnSelect must then not go to this
    // object.
    if (object && selected.Get() == object)
        for (Selectable* s : object->GetComponents<Selectable>()) s->OnSelect();
}

GameObject* EventSystem::FindHandler(GameObject* start, PointerEventKind kind) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent()) {
        // Disabled handlers are passed over, so the search can go on to an ancestor. The nearest
        // match wins.
        for (Component* component : t->GetGameObject().Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component);
            if (handler && handler->IsActiveAndEnabled() && Handles(handler->HandledPointerEvents(), kind))
                return &t->GetGameObject();
        }
    }
    return nullptr;
}

bool EventSystem::Execute(GameObject* target, PointerEventKind kind, PointerEventData& data) {
    if (!target) return false;
    // Gathered before any call, since a handler may add or remove components and upset a loop over
    // the live list.
    std::vector<Ref<PointerHandler>> handlers;
    for (Component* component : target->Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component);
        if (handler && handler->IsActiveAndEnabled() && Handles(handler->HandledPointerEvents(), kind))
            handlers.emplace_back(handler);
    }
    for (const Ref<PointerHandler>& ref : handlers) {
        PointerHandler* handler = ref.Get();
        // An earlier handler may have destroyed or disabled this one.
        if (!handler || !handler->IsActiveAndEnabled()) continue;
        try {
            switch (kind) {
            case PointerEventKind::Down: handler->OnPointerDown(data); break;
            case PointerEventKind::Up: handler->OnPointerUp(data); break;
            case PointerEventKind::Click: handler->OnPointerClick(data); break;
            case PointerEventKind::InitializePotentialDrag: handler->OnInitializePotentialDrag(data); break;
            case PointerEventKind::BeginDrag: handler->OnBeginDrag(data); break;
            case PointerEventKind::Drag: handler->OnDrag(data); break;
            case PointerEventKind::EndDrag: handler->OnEndDrag(data); break;
            }
        } catch (const std::exception& e) {
            Log::Error("Exception in a pointer handler (" + handler->Type().DisplayName() + ") on " +
                       handler->GetName() + ": " + e.what());
        }
    }
    return !handlers.empty();
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    // Creates the entry on first use. Map entries keep their address, so the reference stays good
    // when other pointers are added.
    Pointer& pointer = pointers[id];
    pointer.data.pointerId = id;
    return pointer;
}

void EventSystem::Process(const InputState& input) {
    mousePosition = input.MousePosition();
    Pointer& mouse = PointerFor(PointerEventData::kMousePointer);
    if (input.GetMouseButtonDown(0)) {
        // A new press while the old one is still down means its release was not seen. The old one
        // ends as cancelled at its last position, so its handlers get their up and end-drag but no
        // click.
        if (mouse.pressed) Release(mouse, mouse.data.position, true);
        Press(mouse, mousePosition);
    } else if (mouse.pressed) {
        Move(mouse, mousePosition);
    }
    // Not an else branch: a button pressed and released within one frame gets both steps and can
    // still click.
    if (input.GetMouseButtonUp(0) && mouse.pressed) Release(mouse, mousePosition, false);

    const std::vector<Touch> touches = input.Touches();
    for (const Touch& touch : touches) {
        Pointer& pointer = PointerFor(touch.fingerId);
        switch (touch.phase) {
        case TouchPhase::Began:
            if (pointer.pressed) Release(pointer, pointer.data.position, true);
            Press(pointer, touch.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Touches whose start was not seen here have no targets and are ignored.
            if (pointer.pressed) Move(pointer, touch.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (pointer.pressed) Release(pointer, touch.position, touch.phase == TouchPhase::Canceled);
            break;
        }
    }
}

void EventSystem::Press(Pointer& pointer, Vector2 position) {
    PointerEventData& data = pointer.data;
    const int id = data.pointerId;
    // Clears what the last gesture left behind; only the id carries over.
    data = PointerEventData{};
    data.pointerId = id;
    data.position = position;
    data.pressPosition = position;
    data.eligibleForClick = true;
    pointer.pressed = true;

    GameObject* hit = RaycastTop(position);
    data.pointerCurrentRaycast = hit;
    GameObject* downTarget = FindHandler(hit, PointerEventKind::Down);
    // Done before the down handlers run, so one of them can select its own object. A press on
    // empty space finds no target and clears the selection too.
    if (Selected() && Selected() != downTarget) SetSelected(nullptr);
    if (downTarget) Execute(downTarget, PointerEventKind::Down, data);
    // Looked up after the down handlers, so it reflects whatever they enabled or disabled.
    GameObject* clickTarget = FindHandler(hit, PointerEventKind::Click);
    data.pointerPress = downTarget ? downTarget : clickTarget;
    pointer.clickTarget = clickTarget;
    GameObject* dragTarget = FindHandler(hit, PointerEventKind::Drag);
    data.pointerDrag = dragTarget;
    // Sent on the press itself, before it is known whether the pointer will travel far enough to
    // drag.
    if (dragTarget) Execute(dragTarget, PointerEventKind::InitializePotentialDrag, data);
}

void EventSystem::Move(Pointer& pointer, Vector2 position) {
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    if (data.delta == Vector2{}) return;
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    // Measured from the press position, so a slow drag of many small moves also counts. Squares
    // save the root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and starts the
    // drag.
    if (!data.dragging && (position - data.pressPosition).SqrMagnitude() >= dragThreshold * dragThreshold) {
        data.dragging = true;
        data.eligibleForClick = false;
        Execute(drag, PointerEventKind::BeginDrag, data);
        GameObject* press = data.pointerPress.Get();
        if (press && press != drag) {
            Execute(press, PointerEventKind::Up, data);
            // Cleared so that Release does not send a second up event.
            data.pointerPress = nullptr;
        }
    }
    // Tested again because the begin-drag handler may have destroyed the target. The first drag
    // event follows begin-drag in the same call.
    if (data.dragging && data.pointerDrag) Execute(data.pointerDrag.Get(), PointerEventKind::Drag, data);
}

void EventSystem::Release(Pointer& pointer, Vector2 position, bool canceled) {
    // Applies the last stretch of movement first: it may still turn the press into a drag, and the
    // final drag event must come before end-drag.
    Move(pointer, position);
    PointerEventData& data = pointer.data;
    data.delta = {};
    GameObject* hit = RaycastTop(position);
    data.pointerCurrentRaycast = hit;
    Ref<GameObject> press = data.pointerPress;
    if (press) Execute(press.Get(), PointerEventKind::Up, data);
    GameObject* clickHere = FindHandler(hit, PointerEventKind::Click);
    // Compares the handler objects, not the elements hit, so pressing a button's label and letting
    // go over its icon is still a click. The order is up, click, end-drag.
    if (!canceled && data.eligibleForClick && press && pointer.clickTarget && clickHere == pointer.clickTarget.Get())
        Execute(clickHere, PointerEventKind::Click, data);
    if (data.dragging && data.pointerDrag) Execute(data.pointerDrag.Get(), PointerEventKind::EndDrag, data);
    pointer.pressed = false;
    pointer.clickTarget = nullptr;
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
}

} // namespace engine
