#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// How far the content may move past the viewport's edges.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// Pans a content rectangle inside a viewport by dragging, with inertia after
// the release. Elastic lets the content be pulled past the edges and springs
// it back; Clamped keeps it within them (content smaller than the viewport
// stays where its pivot puts it). It runs on unscaled time, so it pans while
// the game is paused. The content's parent is expected to be the viewport
// (the object itself when no viewport is set); put a RectMask on the viewport
// to clip the content.
class ScrollView : public PointerHandler {
public:
    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* rect) { content = rect; }
    // The viewport set, else the own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* rect) { viewport = rect; }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    ScrollMovement MovementType() const { return movementType; }
    void SetMovementType(ScrollMovement value) { movementType = value; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    // The part of the speed kept after one second.
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value; }
    // Seconds for an elastic spring-back.
    float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value; }

    // Canvas units a second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    uint32_t HandledPointerEvents() const override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnDisable() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v.Field("content", content);
        v.Field("viewport", viewport);
        v.Field("horizontal", horizontal);
        v.Field("vertical", vertical);
        v.Field("movementType", movementType);
        v.Field("elasticity", elasticity);
        v.Field("inertia", inertia);
        v.Field("decelerationRate", decelerationRate);
    }

private:
    // How far the content must move (in its parent's units) to be back
    // within the viewport, if it were moved by delta.
    Vector2 Offset(Vector2 delta) const;
    bool LocalPointer(const PointerEventData& data, Vector2& local) const;
    void MoveContentTo(Vector2 position);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Vector2 velocity;
    Vector2 elasticVelocity;
    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
    Vector2 previousPosition;
    bool hasPrevious = false;
};

} // namespace engine
