/*
 * Keeps a flashing image and its component switched together, and recolours the image on each
 * update.
 */
#include "game/ui/ColorPingPong.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace game {

void ColorPingPong::Set(bool on) {
    isOn = on;
    SetEnabled(on);
    if (targetImage) targetImage->SetEnabled(on);
}

void ColorPingPong::Start() { Set(isOn); }

void ColorPingPong::Update() {
    if (!targetImage) return;
    // Speed 0.5 at 3 seconds gives 1.5, which folds back to 0.5, halfway between the colours.
    const float t = engine::Mathf::PingPong(speed * engine::Time::UnscaledTime(), 1.0f);
    targetImage->SetColor(engine::Color::LerpUnclamped(colorA, colorB, t));
}

} // namespace game
