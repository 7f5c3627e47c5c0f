#pragma once

namespace engine {

// The easing set. Each maps progress 0..1 to eased progress, 0 at 0 and 1 at 1;
// back and elastic eases leave 0..1 on the way.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    // t is clamped to 0..1 first (NaN reads as 0).
    static float Evaluate(Ease ease, float t);
};

} // namespace engine
