#include "engine/tween/ShakePath.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

TEST(ShakePath, PunchSwingsOutFirstOvershootsBackByElasticityAndSettles) {
    // One oscillation: out to the punch, back past the start, home.
    const ShakePath path = ShakePath::Punch({0, 2, 0}, 0.35f, 1, 0.5f);
    EXPECT_EQ(path.Evaluate(0.0f), Vector3::Zero());
    EXPECT_EQ(path.Evaluate(1.0f), Vector3::Zero());
    float highest = 0.0f;
    float lowest = 0.0f;
    for (int i = 0; i <= 300; ++i) {
        const Vector3 p = path.Evaluate(i / 300.0f);
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(p.z, 0.0f);
        highest = std::max(highest, p.y);
        lowest = std::min(lowest, p.y);
    }
    EXPECT_FLOAT_EQ(highest, 2.0f);
    // The second swing is half as strong, then halved again by elasticity.
    EXPECT_FLOAT_EQ(lowest, -0.5f);
    EXPECT_GT(path.Evaluate(1.0f / 3.0f).y, 1.9f);

    const ShakePath stiff = ShakePath::Punch({1, 0, 0}, 1.0f, 4, 0.0f);
    for (int i = 0; i <= 300; ++i) EXPECT_GE(stiff.Evaluate(i / 300.0f).x, 0.0f);
}

TEST(ShakePath, ShakeIsSeededBoundedByStrengthAndReturnsHome) {
    Random a(7);
    Random b(7);
    const Vector3 strength{1.0f, 0.5f, 2.0f};
    const ShakePath first = ShakePath::Shake(strength, 1.0f, 10, 90.0f, true, a);
    const ShakePath second = ShakePath::Shake(strength, 1.0f, 10, 90.0f, true, b);
    ASSERT_EQ(first.Points().size(), 12u); // home, 10 jumps, home
    EXPECT_EQ(first.Points(), second.Points());
    EXPECT_EQ(first.Evaluate(1.0f), Vector3::Zero());
    float previous = 2.0f;
    for (size_t i = 1; i + 1 < first.Points().size(); ++i) {
        const Vector3 p = first.Points()[i];
        EXPECT_LE(std::abs(p.x), 1.0f + 1e-5f);
        EXPECT_LE(std::abs(p.y), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(p.z), 2.0f + 1e-5f);
        // Fading out: each jump reaches less far, measured in strengths, than the one before.
        const float reach = Vector3{p.x, p.y * 2.0f, p.z * 0.5f}.Magnitude();
        EXPECT_LT(reach, previous);
        previous = reach;
    }

    // Without randomness every jump reverses the previous one along one line.
    Random c(3);
    const ShakePath line = ShakePath::Shake({1, 1, 1}, 1.0f, 6, 0.0f, false, c);
    const Vector3 first1 = line.Points()[1];
    for (size_t i = 1; i + 1 < line.Points().size(); ++i) {
        const Vector3 expected = i % 2 == 1 ? first1 : -first1;
        EXPECT_NEAR(Vector3::Distance(line.Points()[i], expected), 0.0f, 1e-5f);
    }
}
