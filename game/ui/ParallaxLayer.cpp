/*
 * Eases an object toward an offset that follows the pointer. Start records the resting place and
 * Update measures from it, so offsets do not add up over frames.
 */
#include "game/ui/ParallaxLayer.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace game {

void ParallaxLayer::Start() { _initialPosition = GetTransform().LocalPosition(); }

void ParallaxLayer::Update() {
    const int touches = engine::Input::TouchCount();
    const engine::Vector2 pointer =
        touches > 0 ? engine::Input::GetTouch(touches - 1).position : engine::Input::MousePosition();
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    if (width <= 0.0f || height <= 0.0f) return;
    // Dividing by the screen size and subtracting 0.5 centres the range: at the right edge,
    // intensity 0.05 gives 0.5 * 0.05 = 0.025.
    _targetPosition = _initialPosition + engine::Vector3((pointer.x / width - 0.5f) * intensity.x,
                                                         (pointer.y / height - 0.5f) * intensity.y, 0.0f);
    engine::Transform& self = GetTransform();
    // Smoothing 5 over 0.02 s covers a tenth of the gap; the clamp keeps a long frame from
    // overshooting.
    const float step = engine::Mathf::Clamp01(engine::Time::DeltaTime() * smoothing);
    self.SetLocalPosition(self.LocalPosition() + (_targetPosition - self.LocalPosition()) * step);
}

} // namespace game
