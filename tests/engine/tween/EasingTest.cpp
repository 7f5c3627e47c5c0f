/*
 * Checks the easing curves as pure functions of progress from 0 to 1. One test compares single
 * points with values worked by hand, and the other runs through the enum to check the ends,
 * out-of-range input and NaN.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(Easing, MatchesTheClosedFormsAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Values worked from the standard closed forms (back overshoot 1.70158,
    // elastic period 1/3 and 1/4.5 of the span, bounce 7.5625 / 2.75).
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InOutElastic, 0.75f, 0.9880306f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::OutBounce, 0.95f, 0.9845312f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        // For example, OutBounce at 0.5 lies in the second arc: 7.5625 * (0.5 - 1.5 / 2.75)^2 +
        // 0.75 = 0.765625. InOutBounce at 0.25 is half of InBounce at 0.5, so 0.1171875.
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 2e-6f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(Easing, EveryEaseStartsAtZeroEndsExactlyAtOneAndClampsItsInput) {
    // Relies on Linear being the first enumerator, InOutBounce the last, and no gaps between them.
    // An ease added after InOutBounce is not covered until this bound moves.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << i;
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << i;
        EXPECT_EQ(Easing::Evaluate(ease, -2.0f), 0.0f) << i;
        EXPECT_EQ(Easing::Evaluate(ease, 3.0f), 1.0f) << i;
        // NaN fails every ordered comparison, so clamping with comparisons alone can let it
        // through. It has to come out as the start value.
        EXPECT_EQ(Easing::Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f) << i;
        // Just inside the ends the value is close to them (circ is steep there, expo jumps by 2^-10).
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-6f), 0.0f, 5e-3f) << i;
        // InCirc sets the tolerance here: 1e-6 before the end it is still about sqrt(2e-6) =
        // 0.0014 below one.
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f - 1e-6f), 1.0f, 5e-3f) << i;
    }
}
