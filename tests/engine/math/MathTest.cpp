/*
 * Checks the math types against values worked out by hand and against identities such as an
 * inverse undoing its matrix. The rotation tests share one set of axes: a yaw of 90 turns forward
 * to right, and a pitch of 90 turns forward to down. Tolerances are wider where angles are
 * recovered from a quaternion.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;
using testsupport::ExpectNear;

TEST(Mathf, SmoothDampAgainstHandWorkedSteps) {
    // omega = 2, x = 0.2, 1 / (1 + x + 0.48x^2 + 0.235x^3) = 0.818947
    float v = 0.0f;
    float out = Mathf::SmoothDamp(0.0f, 10.0f, v, 1.0f, Mathf::Infinity, 0.1f);
    // The change is 0 - 10 = -10 and the velocity term (0 + 2 * -10) * 0.1 = -2, which together
    // give the 12. The new velocity is (0 - 2 * -2) = 4, damped by the same factor.
    EXPECT_NEAR(out, 10.0f - 12.0f * 0.818947f, 1e-4f);
    EXPECT_NEAR(v, 4.0f * 0.818947f, 1e-4f);

    // maxSpeed 1 limits the change to maxSpeed * smoothTime = 1.
    v = 0.0f;
    out = Mathf::SmoothDamp(0.0f, 10.0f, v, 1.0f, 1.0f, 0.1f);
    // With the change cut to -1 the step works towards 1, not 10: the velocity term is -0.2, hence
    // 1.2, and the velocity 0.4.
    EXPECT_NEAR(out, 1.0f - 1.2f * 0.818947f, 1e-4f);
    EXPECT_NEAR(v, 0.4f * 0.818947f, 1e-4f);

    // A step that would pass the target stops on it, velocity zero.
    v = 100.0f;
    // Undamped by the guard, a velocity of 100 would carry the value to about 18.
    out = Mathf::SmoothDamp(9.99f, 10.0f, v, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_FLOAT_EQ(out, 10.0f);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST(Mathf, VectorSmoothDampMatchesScalarOnOneAxisAndGuardsOvershoot) {
    Vector3 v;
    float fv = 0.0f;
    // With movement on one axis the vector's length is that axis alone, so both versions must
    // agree.
    Vector3 out = Vector3::SmoothDamp({0, 0, 0}, {10, 0, 0}, v, 1.0f, Mathf::Infinity, 0.1f);
    float fout = Mathf::SmoothDamp(0.0f, 10.0f, fv, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(out.x, fout, 1e-5f);
    EXPECT_NEAR(v.x, fv, 1e-5f);

    v = {100, 0, 0};
    out = Vector3::SmoothDamp({9.99f, 0, 0}, {10, 0, 0}, v, 1.0f, Mathf::Infinity, 0.1f);
    ExpectNear(out, {10, 0, 0}, 1e-6f);
    ExpectNear(v, {0, 0, 0}, 1e-6f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    struct Case { float a, b, t, lerp, delta; };
    // Lerp goes on from the first angle and does not wrap its result: 350 to 10 is +20, so halfway
    // is 360 and not 0. A half turn is equally short both ways and comes out as +180. Whole turns
    // count as no difference.
    const Case cases[] = {
        {350, 10, 0.5f, 360, 20},
        {10, 350, 0.5f, 0, -20},
        {0, 180, 0.5f, 90, 180},
        {-90, 90, 1.0f, 90, 180},
        {0, 720, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.lerp, 1e-4f) << c.a << " -> " << c.b;
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << " -> " << c.b;
    }
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 2.0f), 370.0f, 1e-4f); // t clamps to 1
    // 2.5 is 0.5 past the length of 2 and is reflected to 1.5. Repeat keeps negative input in
    // range, -1 becoming 2, where std::fmod would give -1.
    EXPECT_NEAR(Mathf::PingPong(2.5f, 2.0f), 1.5f, 1e-6f);
    EXPECT_NEAR(Mathf::Repeat(-1.0f, 3.0f), 2.0f, 1e-6f);
}

TEST(Mathf, ClampsTakeNotANumberToTheLowerBound) {
    // Every ordered comparison with NaN is false, so the order in which a clamp compares decides
    // whether NaN gets through. Lerp and InverseLerp depend on this too: a NaN factor acts as 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Mathf::Clamp(nan, -2.0f, 3.0f), -2.0f);
    EXPECT_EQ(Mathf::Clamp01(nan), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(Mathf::Infinity), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-Mathf::Infinity), 0.0f);
    EXPECT_EQ(Mathf::Clamp(2.5f, -2.0f, 3.0f), 2.5f);
    EXPECT_EQ(Mathf::Lerp(1.0f, 5.0f, nan), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 0.0f, nan), 0.0f);
}

TEST(Mathf, RoundsHalvesToEven) {
    // std::round would give 3 and -3 for the halves of 2.5 and -2.5; only an exact half goes to
    // the even neighbour.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::RoundToInt(2.4999f), 2);
    EXPECT_EQ(Mathf::RoundToInt(2.5001f), 3);
}

TEST(Quaternion, EulerRotatesZThenXThenY) {
    // Single axes first, to fix the signs; the pairs after them fix the order. Were yaw applied
    // before pitch, Euler(90, 90, 0) would leave forward at right instead of down.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    // X before Y: pitch down first, then the yaw leaves a vertical vector alone.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::Forward(), Vector3::Down());
    // Z before Y: roll turns up to left, then the yaw turns left to forward.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::Up(), Vector3::Forward());
}

TEST(Quaternion, EulerAnglesComeBackIn0To360) {
    struct Case { Vector3 in, out; };
    // Negative angles come back with a full turn added, -45 as 315. No case has a pitch of 90 or
    // 270, where yaw and roll turn about the same line and cannot be told apart.
    const Case cases[] = {
        {{30, 200, -45}, {30, 200, 315}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{45, 45, 45}, {45, 45, 45}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        ExpectNear(e, c.out, 2e-3f);
        EXPECT_GE(e.x, 0.0f);
        EXPECT_LT(e.y, 360.0f);
    }
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
    ExpectNear(Quaternion::LookRotation({1, 0, 0}).EulerAngles(), {0, 90, 0}, 1e-3f);
    ExpectNear(Quaternion::LookRotation({0, 0, -1}).EulerAngles(), {0, 180, 0}, 1e-3f);
    ExpectNear(Quaternion::LookRotation({0, -1, 1}).EulerAngles(), {45, 0, 0}, 1e-3f);
    Quaternion q = Quaternion::LookRotation({3, 4, 5});
    ExpectNear(q * Vector3::Forward(), Vector3{3, 4, 5}.Normalized());
    // Looking straight up still yields a valid rotation.
    ExpectNear(Quaternion::LookRotation({0, 1, 0}) * Vector3::Forward(), Vector3::Up());
    // A zero vector has no direction to look along and gives no rotation instead of NaN.
    EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}), Quaternion::Identity());
}

TEST(Quaternion, FromToSlerpAndAngle) {
    ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {0, 1, 0}) * Vector3{1, 0, 0}, {0, 1, 0});
    // Opposite vectors have a zero cross product and so no single axis of rotation. The check is
    // on where the vector lands, because several quaternions would be right.
    ExpectNear(Quaternion::FromToRotation({0, 0, 1}, {0, 0, -1}) * Vector3{0, 0, 1}, {0, 0, -1});
    Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::AngleAxis(30, {0, 1, 0}).EulerAngles().y, 30.0f, 1e-3f);
}

TEST(Matrix4x4, TrsInverseAndPoints) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale first, then rotation, then translation: (0, 0, 1) grows to (0, 0, 2), turns to (2, 0,
    // 0) and moves to (3, 2, 3).
    ExpectNear(m.MultiplyPoint({0, 0, 1}), {3, 2, 3});
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint({4, -5, 6})), {4, -5, 6});
    // A vector is a direction with length, so the translation is left out.
    ExpectNear(m.MultiplyVector({0, 0, 1}), {2, 0, 0});
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.5f, 100);
    // MultiplyPoint divides by w, which puts the near plane at -1 and the far plane at 1.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.5f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1.0f, 1e-4f);
}

TEST(AnimationCurve, HermiteBetweenKeysAndClampedEnds) {
    AnimationCurve lin = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_NEAR(lin.Evaluate(1.0f), 5.0f, 1e-5f);
    // Outside its keys a curve holds the end value: at 5 the line would reach 25, but the answer
    // stays 10.
    EXPECT_FLOAT_EQ(lin.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(lin.Evaluate(5.0f), 10.0f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5f); // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

// The reference sequence of splitmix64 from state 0: every generated world,
// texture and sound hashes through it, so a change would change them all.
TEST(Random, SplitMix64GivesTheReferenceSequence) {
    uint64_t state = 0;
    EXPECT_EQ(engine::SplitMix64(state), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(engine::SplitMix64(state), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(engine::SplitMix64(state), 0x06C45D188009454Full);
    // Each call adds the same constant to the state, which the caller keeps, and unsigned overflow
    // simply wraps. Mix64 is the mixing step alone, so fed the state after one call it gives the
    // first output.
    EXPECT_EQ(state, 3 * 0x9E3779B97F4A7C15ull);
    EXPECT_EQ(engine::Mix64(0x9E3779B97F4A7C15ull), 0xE220A8397B1DCDAFull);
}

TEST(Random, SeededSequenceRepeatsAndStaysInRange) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
    Random r(7);
    for (int i = 0; i < 1000; ++i) {
        // The whole-number range leaves out its upper end, while the float range may reach it. An
        // empty range, as in Range(5, 5), returns its lower end.
        int v = r.Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        float f = r.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_EQ(r.Range(5, 5), 5);
}
