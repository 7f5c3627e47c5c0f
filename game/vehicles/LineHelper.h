#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/RoutineHandle.h"

#include <array>

namespace game {

class PlayerController;

// A guide line from its own object to a target, bowed upwards: a quadratic
// curve whose control point sits at 60% of the way, lifted 0.15 m for close
// targets up to 1.25 m for targets 5 m or more away.
class LineHelper : public engine::Component {
public:
    static constexpr int PointsCount = 24;

    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::Transform> _targetTransform;
    engine::Ref<engine::Transform> _startTransform;
    engine::RoutineHandle _renderRoutine;

    // Hides the line; the player is not needed.
    void Setup(PlayerController* player);
    void Show(engine::Transform* target);
    void Hide();

    // The line's points from start to end.
    static std::array<engine::Vector3, PointsCount> CurvePoints(engine::Vector3 start, engine::Vector3 end);
    // How far the control point rises above the straight line.
    static float ArcLift(float distance);

    template <class V>
    void Fields(V& v) {
        v.Field("_lineRenderer", _lineRenderer);
        v.Field("_targetTransform", _targetTransform);
        v.Field("_startTransform", _startTransform);
    }

private:
    engine::Routine Render();
    void SetLineVisible(bool visible);
};

} // namespace game
