// The hide-all-HUD gesture: a double tap in the bottom-left corner hides
// every element of the interface, a single tap there brings it back.
#include "game/hud/UIController.h"

#include "engine/device/DeviceInfo.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/TextCase.h"
#include "game/ui/ColorPingPong.h"
#include "game/ui/DashboardUIComponents.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Straight-line distance between two screen points, in the same pixels as the limits it is
// compared with.
float Distance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The tap limits scale with the shorter screen side, so turning the screen doesn't change them:
// 1920 by 1080 and 1080 by 1920 both give 1080.
float SmallerSide() { return static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height())); }

// Climbs from the second transform to the root, so a transform counts as its own ancestor and a
// null start gives false.
bool IsAncestorOrSelf(const engine::Transform* ancestor, const engine::Transform* of) {
    for (const engine::Transform* t = of; t; t = t->Parent())
        if (t == ancestor) return true;
    return false;
}

// The search starts at the object itself, so a canvas counts as being under a canvas.
bool UnderCanvas(const engine::Transform& transform) {
    for (const engine::Transform* t = &transform; t; t = t->Parent())
        if (t->GetGameObject().GetComponent<engine::Canvas>()) return true;
    return false;
}

// Works on its own copy of the text. The lambda takes unsigned char because std::tolower is
// undefined for negative values, which a plain char may hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

bool UIController::IsMobileTouchDevice() { return engine::DeviceInfo::IsMobile() || engine::DeviceInfo::TouchSupported(); }

// How far a finger may end from where it came down and still count as a tap. The limit for the gap
// between two taps is separate, below.
float UIController::GetUiToggleMaxTapMovementPx() {
    return (IsMobileTouchDevice() ? UiToggleSingleTapMaxMovementFactorMobile : UiToggleSingleTapMaxMovementFactor) * SmallerSide();
}

// The pixel minimum is a floor: on a small screen, where the scaled factor would fall below it,
// the second tap still gets that much room.
float UIController::GetUiToggleMaxTapDistancePx() {
    const float factor = IsMobileTouchDevice() ? UiToggleDoubleTapMaxDistanceFactorMobile : UiToggleDoubleTapMaxDistanceFactor;
    return std::max(UiToggleDoubleTapMinDistancePx, factor * SmallerSide());
}

float UIController::GetUiToggleSingleTapMaxDuration() {
    return IsMobileTouchDevice() ? UiToggleSingleTapMaxDurationMobile : UiToggleSingleTapMaxDuration;
}

float UIController::GetUiToggleDoubleTapMaxTime() {
    return IsMobileTouchDevice() ? UiToggleDoubleTapMaxTimeMobile : UiToggleDoubleTapMaxTime;
}

// Both edges are inclusive and y grows upwards from the bottom of the screen. Negative
// coordinates, outside the screen, are refused.
bool UIController::IsBottomLeftCornerTap(float x, float y) {
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    return x >= 0.0f && x <= UiToggleCornerWidthFactor * w && y >= 0.0f && y <= UiToggleCornerHeightFactor * h;
}

// The tap is handled before the hidden state is enforced, so a tap that brings the interface back
// clears _uiHidden and enforcement is skipped in that same frame.
void UIController::ExecuteGlobalUiStateFrame() {
    if (engine::Input::TouchCount() > 0 || engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonUp(0))
        HandleBottomLeftUiToggleTap();
    if (_uiHidden) EnforceHiddenUiStateIfNeeded();
}

// Reports at most one tap per call. With no touches, a mouse press counts at once; a finger counts
// only on release, when its time and movement can be checked against the start stored in
// _uiToggleTouchStartByFingerId. The position is reset first, so it holds no old value when the
// result is false.
bool UIController::TryGetUiToggleTap(engine::Vector2& position) {
    position = engine::Vector2();
    const int count = engine::Input::TouchCount();
    if (count == 0) {
        if (!engine::Input::GetMouseButtonDown(0)) return false;
        position = engine::Input::MousePosition();
        return true;
    }
    // Unscaled time keeps the gesture working while the map panel holds the time scale at zero.
    const float now = engine::Time::UnscaledTime();
    const float maxMove = GetUiToggleMaxTapMovementPx();
    // Starts older than one second are dropped, so a finger whose release was never seen leaves no
    // entry behind. The ids are gathered first and erased afterwards, because erasing inside the
    // loop would invalidate its iterator.
    _uiToggleTouchIdsToRemove.clear();
    for (const auto& [finger, start] : _uiToggleTouchStartByFingerId)
        if (now - start.time > 1.0f) _uiToggleTouchIdsToRemove.push_back(finger);
    for (int finger : _uiToggleTouchIdsToRemove) _uiToggleTouchStartByFingerId.erase(finger);
    for (int i = 0; i < count; ++i) {
        const engine::Touch& touch = engine::Input::GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began) {
            // Assignment rather than insertion: a finger id used again replaces any start still
            // stored for it.
            _uiToggleTouchStartByFingerId[touch.fingerId] = {touch.position, now};
            continue;
        }
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) continue;
        const auto found = _uiToggleTouchStartByFingerId.find(touch.fingerId);
        // A release without a stored start is no tap; its press was either never recorded or
        // already dropped by the one-second sweep.
        if (found == _uiToggleTouchStartByFingerId.end()) continue;
        // Copied before the erase, which would leave a reference into the map dangling.
        const TouchStart start = found->second;
        _uiToggleTouchStartByFingerId.erase(found);
        // Only the end points are compared, so a finger that wanders and returns within the time
        // limit still passes.
        if (now - start.time <= GetUiToggleSingleTapMaxDuration() && Distance(touch.position, start.position) <= maxMove) {
            position = touch.position;
            return true;
        }
    }
    return false;
}

// Turns single taps into the gesture. A visible interface needs two corner taps close in time and
// place; a hidden one needs a single tap. _lastUiToggleTapTime holds the pending first tap, and
// -999 means there is none.
void UIController::HandleBottomLeftUiToggleTap() {
    engine::Vector2 p;
    if (!TryGetUiToggleTap(p)) return;
    if (!IsBottomLeftCornerTap(p.x, p.y)) {
        // A tap outside the corner breaks the pair. At time 10 the next corner tap sees a gap of
        // 1009 seconds and so starts a new pair.
        _lastUiToggleTapTime = -999.0f;
        return;
    }
    const float now = engine::Time::UnscaledTime();
    if (_uiHidden) {
        // Without this reset the tap that restores the interface could also serve as the first
        // half of the next double tap.
        _lastUiToggleTapTime = -999.0f;
        ToggleAllUiAlpha();
        return;
    }
    if (now - _lastUiToggleTapTime <= GetUiToggleDoubleTapMaxTime() &&
        Distance(_lastUiToggleTapScreenPos, p) <= GetUiToggleMaxTapDistancePx()) {
        // The pair is used up here, so a quick third tap isn't joined to the second one.
        _lastUiToggleTapTime = -999.0f;
        ToggleAllUiAlpha();
        return;
    }
    // First tap of a pair, or one too late or too far from the previous tap, which it then
    // replaces as the first.
    _lastUiToggleTapTime = now;
    _lastUiToggleTapScreenPos = p;
}

void UIController::ToggleAllUiAlpha() {
    _uiHidden = !_uiHidden;
    if (_uiHidden) {
        // A fresh record at every hide: what was shown or hidden since the
        // last hide comes back as it was just now, not as it was the first time.
        CacheUiAlphaTargetsIfNeeded();
        // Must follow the recording above; in the other order the zeros written here would be
        // stored as the originals and nothing could be restored.
        ApplyUiAlphaHidden();
        // Zero lies in the past, so the next enforcement runs at once and not after a full
        // interval.
        _uiHiddenEnforceNextTime = 0.0f;
    } else {
        RestoreUiAlpha();
    }
    SetUiHiddenRestoreIconVisible(_uiHidden);
}

// Checks both directions. Children belong to the icon, and ancestors matter because a group faded
// to zero above the icon would take it along. Without an icon nothing is exempt.
bool UIController::IsUiHiddenRestoreIconTransformOrRelated(const engine::Transform* transform) const {
    if (!ui || !ui->img_UiHiddenRestoreCrossIcon || !transform) return false;
    const engine::Transform* icon = &ui->img_UiHiddenRestoreCrossIcon->GetTransform();
    return IsAncestorOrSelf(icon, transform) || IsAncestorOrSelf(transform, icon);
}

// Despite its name it rebuilds everything on each call, so it may only run while the interface is
// still shown. Lists hold the targets; the maps hold their original values by instance id.
void UIController::CacheUiAlphaTargetsIfNeeded() {
    _uiToggleCanvasGroups.clear();
    _uiToggleGraphics.clear();
    _uiTogglePingPongs.clear();
    _uiToggleInteractWithCarTransforms.clear();
    _uiToggleOriginalCanvasGroupAlphaById.clear();
    _uiToggleOriginalGraphicColorById.clear();
    _uiToggleOriginalPingPongOnById.clear();
    _uiToggleOriginalInteractWithCarScaleById.clear();

    for (engine::ElementGroup* group : engine::Object::FindObjectsOfType<engine::ElementGroup>(true)) {
        if (IsUiHiddenRestoreIconTransformOrRelated(&group->GetTransform())) continue;
        _uiToggleCanvasGroups.push_back(group);
        _uiToggleOriginalCanvasGroupAlphaById.emplace(group->GetInstanceId(), group->Alpha());
    }
    for (engine::Graphic* graphic : engine::Object::FindObjectsOfType<engine::Graphic>(true)) {
        if (IsUiHiddenRestoreIconTransformOrRelated(&graphic->GetTransform())) continue;
        _uiToggleGraphics.push_back(graphic);
        _uiToggleOriginalGraphicColorById.emplace(graphic->GetInstanceId(), graphic->GetColor());
    }
    for (ColorPingPong* pulse : engine::Object::FindObjectsOfType<ColorPingPong>(true)) {
        if (IsUiHiddenRestoreIconTransformOrRelated(&pulse->GetTransform())) continue;
        _uiTogglePingPongs.push_back(pulse);
        _uiToggleOriginalPingPongOnById.emplace(pulse->GetInstanceId(), pulse->isOn);
    }
    // These are found by name: after lowering, it must contain both "interact" and "car", as
    // "btn_interactWithCar" does. The match is on substrings, so "InteractCard" would qualify too;
    // the canvas test keeps objects outside the interface from being shrunk.
    for (engine::RectTransform* rect : engine::Object::FindObjectsOfType<engine::RectTransform>(true)) {
        const std::string name = Lower(rect->GetGameObject().GetName());
        if (name.find("interact") == std::string::npos || name.find("car") == std::string::npos) continue;
        if (!UnderCanvas(rect->GetTransform())) continue;
        _uiToggleInteractWithCarTransforms.push_back(&rect->GetTransform());
        // Keyed by the transform's id, not the rect's, because RestoreUiAlpha looks it up through
        // the transform.
        _uiToggleOriginalInteractWithCarScaleById.emplace(rect->GetTransform().GetInstanceId(), rect->GetTransform().LocalScale());
    }
}

// Nothing is deactivated here; elements turn transparent, pulses stop and the car interaction
// objects shrink to nothing. Each entry is tested because it may be gone since the recording.
void UIController::ApplyUiAlphaHidden() {
    for (const auto& group : _uiToggleCanvasGroups)
        if (group) group->SetAlpha(0.0f);
    for (const auto& graphic : _uiToggleGraphics)
        if (graphic) graphic->SetAlpha(0.0f);
    for (const auto& pulse : _uiTogglePingPongs)
        if (pulse) pulse->Off();
    for (const auto& transform : _uiToggleInteractWithCarTransforms)
        if (transform) transform->SetLocalScale({0.0f, 0.0f, 0.0f});
}

// Writes the recorded values back, skipping targets that no longer exist. Anything created while
// hidden isn't in the lists and stays untouched.
void UIController::RestoreUiAlpha() {
    if (_isDisposing) return;
    for (const auto& group : _uiToggleCanvasGroups) {
        if (!group) continue;
        const auto found = _uiToggleOriginalCanvasGroupAlphaById.find(group->GetInstanceId());
        if (found != _uiToggleOriginalCanvasGroupAlphaById.end()) group->SetAlpha(found->second);
    }
    for (const auto& graphic : _uiToggleGraphics) {
        if (!graphic) continue;
        const auto found = _uiToggleOriginalGraphicColorById.find(graphic->GetInstanceId());
        // The whole colour goes back, not just the alpha, so a tint changed while hidden is
        // overwritten.
        if (found != _uiToggleOriginalGraphicColorById.end()) graphic->SetColor(found->second);
    }
    for (const auto& pulse : _uiTogglePingPongs) {
        if (!pulse) continue;
        const auto found = _uiToggleOriginalPingPongOnById.find(pulse->GetInstanceId());
        if (found == _uiToggleOriginalPingPongOnById.end()) continue;
        if (found->second)
            pulse->On();
        else
            pulse->Off();
    }
    for (const auto& transform : _uiToggleInteractWithCarTransforms) {
        if (!transform) continue;
        const auto found = _uiToggleOriginalInteractWithCarScaleById.find(transform->GetInstanceId());
        if (found != _uiToggleOriginalInteractWithCarScaleById.end()) transform->SetLocalScale(found->second);
    }
}

// Repeats only the scales and pulses, at a fixed interval, in case other code has set them again;
// group and graphic alpha are not written again here.
void UIController::EnforceHiddenUiStateIfNeeded() {
    const float now = engine::Time::UnscaledTime();
    if (now >= _uiHiddenEnforceNextTime) {
        _uiHiddenEnforceNextTime = now + UiHiddenEnforceIntervalSeconds;
        for (const auto& transform : _uiToggleInteractWithCarTransforms)
            if (transform) transform->SetLocalScale({0.0f, 0.0f, 0.0f});
        for (const auto& pulse : _uiTogglePingPongs)
            if (pulse && pulse->isOn) pulse->Off();
    }
    // Outside the interval test, so the restore icon is checked on every call.
    SetUiHiddenRestoreIconVisible(true);
}

// The disposing and null tests come before the object is touched, and a state that already matches
// causes no call, which keeps repeated use cheap.
void UIController::GuardedSetActive(engine::GameObject* object, bool active, bool disposing) {
    if (disposing || !object || object->IsDestroyRequested()) return;
    if (!object->GetScene().IsValid()) return;
    if (object->ActiveSelf() == active) return;
    object->SetActive(active);
}

void UIController::SetUiHiddenRestoreIconVisible(bool visible) {
    engine::Image* icon = ui ? ui->img_UiHiddenRestoreCrossIcon.Get() : nullptr;
    if (!icon) return;
    GuardedSetActive(&icon->GetGameObject(), visible, _isDisposing);
    // Alpha is written only when it is noticeably below one, so the repeated calls while hidden
    // don't set it each time.
    if (visible && icon->Alpha() < 0.999f) icon->SetAlpha(1.0f);
}

} // namespace game
