#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// Flashes an image between two colours, a full A-B-A cycle every 2 / speed
// seconds. The phase follows the application's unscaled clock, so every
// pulse of the same speed flashes in step, also while the game is paused.
// Off hides the image.
class ColorPingPong : public engine::Component {
public:
    engine::Ref<engine::Image> targetImage;
    engine::Color colorA = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color colorB = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    float speed = 1.0f;
    bool isOn = true;

    // Switch the pulse and the image on or off together.
    void On() { Set(true); }
    void Off() { Set(false); }
    void Toggle() { Set(!isOn); }

    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v.Field("targetImage", targetImage);
        v.Field("colorA", colorA);
        v.Field("colorB", colorB);
        v.Field("speed", speed);
        v.Field("isOn", isOn);
    }

private:
    void Set(bool on);
};

} // namespace game
