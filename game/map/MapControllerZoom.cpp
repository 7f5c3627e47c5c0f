// Zoom of the map content by the wheel and by a pinch, about the pointer;
// panning is the scroll view's own dragging.
#include <algorithm>
#include <cmath>

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollView.h"
#include "game/data/GameConfig.h"
#include "game/map/MapController.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

// Scales the content so that the spot under the given screen point stays under it. Changes below
// 0.0001 are ignored, which spares the transform needless writes.
void MapController::ApplyZoomAroundScreenPoint(Vector2 q, float z) {
    if (!ui || !ui->contentRect) return;
    if (std::fabs(z - Zoom()) < 0.0001f) return;
    engine::Transform& content = ui->contentRect->GetTransform();
    // The HUD canvas draws over the screen: its world units are screen pixels.
    const Vector3 p{q.x, q.y, 0.0f};
    // The local point must be taken before the scale changes. For content at the origin and the
    // pointer at (100, 50), going from zoom 1 to 2 sends that spot to (200, 100), so the content
    // shifts by (-100, -50).
    const Vector3 local = content.InverseTransformPoint(p);
    content.SetLocalScale({z, z, z});
    content.SetPosition(content.Position() + (p - content.TransformPoint(local)));
}

float MapController::ComputeFitZoomForBounds(float minX, float maxX, float minY, float maxY, const GameConfig& config) const {
    engine::RectTransform* viewport = Viewport();
    if (!viewport) return config.MapUnlockRevealTargetZoom;
    const float vw = std::max(1.0f, viewport->GetRect().width), vh = std::max(1.0f, viewport->GetRect().height);
    // The factor 1.25 leaves a margin, so the bounds fill at most 80 percent of the viewport. For
    // 400 by 400 bounds in a 1000 by 800 viewport the candidates are 2 and 1.6, and the smaller
    // one fits both ways. The floors of 1 avoid dividing by zero for a single point.
    const float z = std::min(vw / (std::max(1.0f, maxX - minX) * 1.25f), vh / (std::max(1.0f, maxY - minY) * 1.25f));
    return std::clamp(z, config.MapZoomMin, config.MapZoomMax);
}

void MapController::HandleZoom() {
    const GameConfig* config = Config();
    if (!config) return;
    float c = Zoom();
    const float wheel = engine::Input::MouseScrollDelta().y;
    if (std::fabs(wheel) > 0.0001f) {
        const float next = map::WheelZoom(c, wheel, config->MapZoomSpeed, config->MapZoomMin, config->MapZoomMax);
        if (std::fabs(next - c) > 0.0001f) ApplyZoomAroundScreenPoint(engine::Input::MousePosition(), next);
        // The zoom is read again because the wheel may just have changed it, and a pinch in the
        // same frame must build on the new value.
        c = Zoom();
    }

    engine::ScrollView* scroll = _contentScrollRect.Get();
    if (engine::Input::TouchCount() == 2) {
        const engine::Touch& t0 = engine::Input::GetTouch(0);
        const engine::Touch& t1 = engine::Input::GetTouch(1);
        // Two fingers would also drag the scroll view, so it is disabled during a pinch. The flag
        // records that this was done here, so only then is it enabled again below.
        if (scroll && !_scrollRectDisabledByPinch) {
            scroll->StopMovement();
            scroll->SetVelocity({});
            scroll->SetEnabled(false);
            _scrollRectDisabledByPinch = true;
        }
        // The tracker lives for one call. Its state is copied in from the members and back out
        // afterwards, so the pinch continues across frames.
        map::PinchTracker tracker;
        tracker.isPinching = _isPinching;
        tracker.lastDistance = _lastPinchDistance;
        tracker.fingerId0 = _lastPinchFingerId0;
        tracker.fingerId1 = _lastPinchFingerId1;
        const std::optional<float> next =
            tracker.Step({t0.fingerId, t0.position, t0.deltaPosition}, {t1.fingerId, t1.position, t1.deltaPosition}, c,
                         config->MapZoomMin, config->MapZoomMax, engine::Screen::Dpi(), engine::Time::UnscaledDeltaTime());
        // Compares the tracker with the members, so it must be worked out before they are
        // overwritten below.
        const bool startedOrStepped = tracker.isPinching && (!_isPinching || next.has_value() ||
                                                             tracker.fingerId0 != _lastPinchFingerId0 ||
                                                             tracker.fingerId1 != _lastPinchFingerId1);
        _isPinching = tracker.isPinching;
        _lastPinchDistance = tracker.lastDistance;
        _lastPinchFingerId0 = tracker.fingerId0;
        _lastPinchFingerId1 = tracker.fingerId1;
        if (next && std::fabs(*next - c) > 0.0001f) ApplyZoomAroundScreenPoint((t0.position + t1.position) * 0.5f, *next);
        // Stops the scroll view again when a pinch starts, changes fingers or zooms, so leftover
        // speed does not carry the content away.
        if (startedOrStepped && scroll) {
            scroll->StopMovement();
            scroll->SetVelocity({});
        }
        return;
    }
    if (scroll && _scrollRectDisabledByPinch) {
        scroll->SetEnabled(true);
        _scrollRectDisabledByPinch = false;
    }
    // Forgetting the distance and fingers makes the next pinch start from a fresh baseline,
    // without a jump from the old one. The value -1 stands for no finger.
    _lastPinchDistance = 0.0f;
    _lastPinchFingerId0 = _lastPinchFingerId1 = -1;
    _isPinching = false;
}

} // namespace game
