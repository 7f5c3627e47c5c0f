#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class RectTransform;
}

namespace game {

// The drag area of the HUD, stretched over its parent: drags on it turn the
// camera, a tap on it that is no drag is a world tap. It is also the screen's
// registered camera area: the cameras accept a touch as look input only when
// it began inside it. While the in-cabin view is active it leaves the left
// third of its parent to the controls there.
class MobileUIDrag : public engine::PointerHandler {
public:
    // A drag step has been delivered since the last press or click.
    bool isDragging = false;

    template <class V>
    void Fields(V& /*v*/) {}

    // True with no area registered; else both points lie in the area.
    static bool AreScreenPointsInCameraArea(engine::Vector2 point0, engine::Vector2 point1);
    static bool RectangleContainsScreenPoint(const engine::RectTransform& rectangle, engine::Vector2 screenPoint);
    // The registered area's rectangle, or none.
    static engine::RectTransform* CameraDragRect();

    // The world host's in-cabin view exists and its object is active.
    bool IsFirstPersonActive() const;
    void ApplyDragArea(bool firstPersonActive);

    uint32_t HandledPointerEvents() const override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::RectTransform* _rectTransform = nullptr;
    bool _lastFirstPersonState = false;
    static engine::Ref<engine::RectTransform> _cameraDragRect;
};

} // namespace game
