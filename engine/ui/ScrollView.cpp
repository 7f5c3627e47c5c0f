/*
 * Turns pointer drags into content movement and keeps the content moving after the release.
 * Dragging computes each position from the anchors taken at the drag's start, while LateUpdate
 * measures the resulting speed and, once the drag has ended, spends it as inertia or springs the
 * content back. Both paths ask Offset how far a proposed position lies outside the viewport, and
 * the movement type decides what is done with the answer.
 */
#include "engine/ui/ScrollView.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Pulling past an edge moves the content less and less.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Grows with the pull but stays below viewSize: with a view of 100, a pull of 100 gives about
    // 35 and a pull of 200 about 52.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}
} // namespace

RectTransform* ScrollView::Viewport() const {
    return viewport ? viewport.Get() : GetComponent<RectTransform>();
}

uint32_t ScrollView::HandledPointerEvents() const {
    return PointerEventKind::InitializePotentialDrag | PointerEventKind::BeginDrag | PointerEventKind::Drag |
           PointerEventKind::EndDrag;
}

// Pointer positions are measured in the viewport's space, which stays put while the content moves,
// so start and current points can be subtracted.
bool ScrollView::LocalPointer(const PointerEventData& data, Vector2& local) const {
    RectTransform* view = Viewport();
    return view && view->ScreenPointToLocalPoint(data.position, local);
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& /*data*/) { velocity = {}; }

void ScrollView::OnBeginDrag(PointerEventData& data) {
    // Without content or a usable pointer position dragging stays false, and OnDrag then ignores
    // the rest of the gesture.
    if (!content || !LocalPointer(data, pointerStart)) return;
    // The drag starts where the press was, so the threshold's travel is not lost.
    Vector2 pressLocal;
    PointerEventData press = data;
    press.position = data.pressPosition;
    if (LocalPointer(press, pressLocal)) pointerStart = pressLocal;
    contentStart = content->AnchoredPosition();
    dragging = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
    if (!dragging || !content) return;
    Vector2 local;
    if (!LocalPointer(data, local)) return;
    Vector2 position = contentStart + (local - pointerStart);
    // A locked axis keeps its current position, and this comes before Offset so that the delta on
    // that axis is zero.
    if (!horizontal) position.x = content->AnchoredPosition().x;
    if (!vertical) position.y = content->AnchoredPosition().y;
    const Vector2 offset = Offset(position - content->AnchoredPosition());
    if (movementType == ScrollMovement::Elastic) {
        const Vector2 view = Viewport()->Size();
        // Adding the offset alone would put the content at the edge; subtracting the rubber
        // distance leaves it that far past. With a view of 100 and an offset of -100, the position
        // changes by about -65, not the full -100.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.x) - offset.x;
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.y) - offset.y;
    } else if (movementType == ScrollMovement::Clamped) {
        position += offset;
    }
    MoveContentTo(position);
}

void ScrollView::OnEndDrag(PointerEventData& /*data*/) { dragging = false; }

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollView::MoveContentTo(Vector2 position) {
    if (content && position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

Vector2 ScrollView::Offset(Vector2 delta) const {
    RectTransform* view = Viewport();
    if (!content || !view || movementType == ScrollMovement::Unrestricted) return {};
    const Rect viewRect = view->GetRect();
    // The content's corners in the viewport's space.
    const auto corners = content->WorldCorners();
    const Transform& viewTransform = view->GetTransform();
    Vector2 low{Mathf::Infinity, Mathf::Infinity};
    Vector2 high{-Mathf::Infinity, -Mathf::Infinity};
    for (const Vector3& corner : corners) {
        const Vector3 p = viewTransform.InverseTransformPoint(corner);
        low = Vector2::Min(low, {p.x, p.y});
        high = Vector2::Max(high, {p.x, p.y});
    }
    Vector2 offset;
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        // The edges are shifted by delta in numbers only, so a position can be tested before the
        // content is moved there.
        float lo = (axis == 0 ? low.x : low.y) + (axis == 0 ? delta.x : delta.y);
        float hi = (axis == 0 ? high.x : high.y) + (axis == 0 ? delta.x : delta.y);
        const float viewLo = axis == 0 ? viewRect.XMin() : viewRect.YMin();
        const float viewHi = axis == 0 ? viewRect.XMax() : viewRect.YMax();
        // Content smaller than the viewport counts as filling it around its pivot.
        const float excess = (viewHi - viewLo) - (hi - lo);
        // With a view from -50 to 50 and content 40 wide with pivot 0 at -40 to 0, the excess of
        // 60 all goes to the high side: -40 to 60, so the offset is -10 and the content goes back
        // to the left edge.
        if (excess > 0.0f) {
            const float p = axis == 0 ? pivot.x : pivot.y;
            lo -= excess * p;
            hi += excess * (1.0f - p);
        }
        float o = 0.0f;
        if (lo > viewLo)
            o = viewLo - lo;
        else if (hi < viewHi)
            o = viewHi - hi;
        (axis == 0 ? offset.x : offset.y) = o;
    }
    return offset;
}

// Runs after the frame's updates. While dragging it only samples the speed; otherwise it moves the
// content.
void ScrollView::LateUpdate() {
    RectTransform* rect = content.Get();
    if (!rect) return;
    const float dt = Time::UnscaledDeltaTime();
    Vector2 position = rect->AnchoredPosition();
    if (!dragging && dt > 0.0f) {
        const Vector2 offset = Offset({});
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity.x : velocity.y;
            float& p = axis == 0 ? position.x : position.y;
            const float o = axis == 0 ? offset.x : offset.y;
            if (movementType == ScrollMovement::Elastic && o != 0.0f) {
                float& spring = axis == 0 ? elasticVelocity.x : elasticVelocity.y;
                // The target is the edge itself, p + o. The spring's own speed is kept between
                // frames in elasticVelocity, and the inertia speed is dropped so that it can't
                // push outwards again.
                p = Mathf::SmoothDamp(p, p + o, spring, elasticity, Mathf::Infinity, dt);
                v = 0.0f;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: at 0.135,
                // a speed of 1000 is about 367 after half a second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        if (movementType == ScrollMovement::Clamped) position += Offset(position - rect->AnchoredPosition());
        MoveContentTo(position);
        // Read back so that previousPosition holds what the element reports, not what was asked
        // for.
        position = rect->AnchoredPosition();
    }
    if (dragging && inertia && hasPrevious && dt > 0.0f) {
        const Vector2 frameVelocity = (position - previousPosition) / dt;
        // Blends towards the latest frame's speed, a fifth of the way at dt 0.02, so one uneven
        // frame before the release doesn't decide the glide.
        velocity = Vector2::Lerp(velocity, frameVelocity, dt * 10.0f);
    }
    previousPosition = position;
    hasPrevious = true;
}

} // namespace engine
