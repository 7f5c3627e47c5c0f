/*
 * Draws a curved line from this object to a target for as long as it is shown. Show stores the
 * target, enables the renderer and starts Render, which reads both end positions anew each frame,
 * so the line follows them. The renderer's enabled state is also what keeps that routine's loop
 * going.
 */
#include "game/vehicles/LineHelper.h"

#include "engine/math/Mathf.h"
#include "engine/time/Wait.h"
#include "game/util/Bezier.h"
#include "game/util/Clog.h"

namespace game {

// At 2.6 m the clamped fraction is 0.5, so the lift is 0.15 + 0.55 = 0.7 m.
float LineHelper::ArcLift(float distance) { return 0.15f + 1.1f * engine::Mathf::Clamp01((distance - 0.2f) / 4.8f); }

std::array<engine::Vector3, LineHelper::PointsCount> LineHelper::CurvePoints(engine::Vector3 start,
                                                                            engine::Vector3 end) {
    engine::Vector3 control = start + (end - start) * 0.6f;
    control.y += ArcLift(engine::Vector3::Distance(start, end));
    std::array<engine::Vector3, PointsCount> points;
    // Dividing by PointsCount - 1 makes the last point 23 / 23 = 1, so the curve ends on the
    // target.
    for (int i = 0; i < PointsCount; ++i)
        points[static_cast<size_t>(i)] =
            Bezier::GetPosition(start, control, end, static_cast<float>(i) / static_cast<float>(PointsCount - 1));
    return points;
}

void LineHelper::SetLineVisible(bool visible) {
    if (_lineRenderer) _lineRenderer->SetEnabled(visible);
}

void LineHelper::Setup(PlayerController* /*player*/) { SetLineVisible(false); }

void LineHelper::Show(engine::Transform* target) {
    if (!target) {
        Clog::LogError("TargetTransform cannot be a null");
        return;
    }
    _targetTransform = target;
    // Comes before the routine starts, because Render's loop ends at once on a disabled renderer.
    SetLineVisible(true);
    // A second Show retargets the line; it must not leave two routines drawing it.
    if (_renderRoutine) StopCoroutine(_renderRoutine);
    _renderRoutine = StartCoroutine(Render());
}

void LineHelper::Hide() {
    SetLineVisible(false);
    if (_renderRoutine) {
        StopCoroutine(_renderRoutine);
        _renderRoutine = engine::RoutineHandle();
    }
}

engine::Routine LineHelper::Render() {
    if (!_lineRenderer) co_return;
    _lineRenderer->SetPositionCount(PointsCount);
    while (_lineRenderer && _lineRenderer->IsEnabled()) {
        // A target destroyed under the line ends it where it was last drawn.
        if (_targetTransform) _lineRenderer->SetPositions(CurvePoints(GetTransform().Position(), _targetTransform->Position()));
        co_await engine::Wait::NextFrame();
    }
}

} // namespace game
