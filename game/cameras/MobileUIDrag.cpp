/*
 * Turns pointer events on the camera's drag area into look input and taps for the world, and
 * answers for other camera code whether a screen point lies in that area. The enabled component
 * publishes its rectangle through a static Ref, which the static tests read. A press, a drag and a
 * click share isDragging, which separates a tap from the end of a drag.
 */
#include "game/cameras/MobileUIDrag.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/StaticReset.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/FirstPersonCameraView.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"

namespace game {

engine::Ref<engine::RectTransform> MobileUIDrag::_cameraDragRect;

bool MobileUIDrag::AreScreenPointsInCameraArea(engine::Vector2 point0, engine::Vector2 point1) {
    engine::RectTransform* area = _cameraDragRect.Get();
    // With no drag area registered, the whole screen counts as camera area.
    if (!area) return true;
    return RectangleContainsScreenPoint(*area, point0) && RectangleContainsScreenPoint(*area, point1);
}

bool MobileUIDrag::RectangleContainsScreenPoint(const engine::RectTransform& rectangle, engine::Vector2 screenPoint) {
    // Screen-space canvases only: world units are screen pixels.
    return rectangle.ContainsScreenPoint(screenPoint);
}

engine::RectTransform* MobileUIDrag::CameraDragRect() { return _cameraDragRect.Get(); }

bool MobileUIDrag::IsFirstPersonActive() const {
    const GameWorld* world = GameWorld::Self;
    const GameManager* host = world ? world->CurrentGameManager.Get() : nullptr;
    const FirstPersonCameraView* view = host ? host->firstPersonCameraView.Get() : nullptr;
    return view && view->GetGameObject().ActiveInHierarchy();
}

void MobileUIDrag::ApplyDragArea(bool firstPersonActive) {
    if (!_rectTransform) return;
    // In first person the left third is left out: on a parent 1200 wide the area runs from 400 to
    // 1200. The zero offsets below make the edges sit exactly on the anchors.
    _rectTransform->SetAnchors({firstPersonActive ? 1.0f / 3.0f : 0.0f, 0.0f}, {1.0f, 1.0f});
    _rectTransform->SetOffsetMin({});
    _rectTransform->SetOffsetMax({});
}

uint32_t MobileUIDrag::HandledPointerEvents() const {
    return engine::PointerEventKind::Down | engine::PointerEventKind::Drag | engine::PointerEventKind::EndDrag |
           engine::PointerEventKind::Click;
}

void MobileUIDrag::OnEnable() {
    engine::StaticReset::Register([] { _cameraDragRect = nullptr; });
    _rectTransform = GetComponent<engine::RectTransform>();
    if (_rectTransform) _cameraDragRect = _rectTransform;
    _lastFirstPersonState = IsFirstPersonActive();
    ApplyDragArea(_lastFirstPersonState);
}

void MobileUIDrag::OnDisable() {
    // Clears the shared Ref only while it is still this one's, so another area that registered
    // since keeps its place.
    if (_rectTransform && _cameraDragRect.Get() == _rectTransform) _cameraDragRect = nullptr;
}

void MobileUIDrag::LateUpdate() {
    const bool firstPerson = IsFirstPersonActive();
    // The anchors are rewritten only when the view mode changes, not each frame.
    if (firstPerson == _lastFirstPersonState) return;
    _lastFirstPersonState = firstPerson;
    ApplyDragArea(firstPerson);
}

void MobileUIDrag::OnPointerDown(engine::PointerEventData& /*data*/) {
    // The toolkit reports no click at the end of a drag, so the flag of the
    // last drag would swallow the next tap: a new press starts clean.
    isDragging = false;
}

void MobileUIDrag::OnDrag(engine::PointerEventData& data) {
    // Two fingers in the area are a pinch, which the follow camera handles.
    if (engine::Input::TouchCount() == 2 &&
        AreScreenPointsInCameraArea(engine::Input::GetTouch(0).position, engine::Input::GetTouch(1).position))
        return;
    // Reached with one finger, with the mouse, or when two touches are not both inside the area.
    GameWorld* world = GameWorld::Self;
    if (!world) return;
    world->RecieveDragInput(data.delta.x, data.delta.y);
    world->StartDrag(data.position);
    isDragging = true;
}

void MobileUIDrag::OnEndDrag(engine::PointerEventData& /*data*/) {
    if (GameWorld::Self) GameWorld::Self->StopDragInput();
}

void MobileUIDrag::OnPointerClick(engine::PointerEventData& data) {
    // A click that follows a drag is swallowed once and clears the flag, so the next one counts as
    // a tap.
    if (isDragging) {
        isDragging = false;
        return;
    }
    if (GameWorld::Self) GameWorld::Self->PointerClick(data.position);
}

} // namespace game
