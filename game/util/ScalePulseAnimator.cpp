/*
 * Sets a transform's scale once on Begin and back to one on ResetScale.
 */
#include "game/util/ScalePulseAnimator.h"

namespace game {

void ScalePulseAnimator::OnEnable() {
    if (_autoStart) Begin();
}

void ScalePulseAnimator::Begin() {
    if (!_target) return;
    // A magnitude of 0.2 gives a scale of 0.8.
    const float scale = 1.0f - _magnitude;
    _target->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void ScalePulseAnimator::ResetScale() {
    if (_target) _target->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

} // namespace game
