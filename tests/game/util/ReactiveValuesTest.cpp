/*
 * Checks small value types: observable properties and numbers, bit flags, range mapping and the
 * game's pause switch. The observable tests subscribe callbacks that record their calls, then
 * write values and compare what was recorded, including its order. Most cases need no engine; the
 * time test builds a harness because it reads and changes the engine's time scale, which is shared
 * state.
 */
#include "game/util/CoreAction.h"
#include "game/util/GameTime.h"
#include "game/util/GenericFlags.h"
#include "game/util/LerpRangeValue.h"
#include "game/util/RFloat.h"
#include "game/util/RInt.h"
#include "game/util/ReactiveProperty.h"

#include "engine/time/Time.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using game::RFloat;
using game::RInt;

TEST(ReactiveProperty, EveryWriteNotifiesAndChangeToAlsoReportsThePreviousValue) {
    game::ReactiveProperty<int> value(5);
    std::vector<std::string> calls;
    value.SubscribeOnChanged([&](int v) { calls.push_back("changed " + std::to_string(v)); });
    // This handle is needed later to unsubscribe. Subscribers of this kind hear ChangeTo but not
    // SetValue, and they run after the plain ones, as the expected list shows.
    auto fromTo = value.SubscribeOnChangedFromTo(
        [&](int from, int to) { calls.push_back("from " + std::to_string(from) + " to " + std::to_string(to)); });

    value.SetValue(5); // equal values notify too
    value.SetValue(3);
    value.ChangeTo(7);
    value.UnsubscribeOnChangedFromTo(fromTo);
    value.ChangeTo(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"changed 5", "changed 3", "changed 7", "from 3 to 7", "changed 8"}));

    // A throwing subscriber stops the notification after the value is stored.
    int later = 0;
    game::ReactiveProperty<int> guarded;
    guarded.SubscribeOnChanged([](int) { throw std::runtime_error("subscriber failed"); });
    guarded.SubscribeOnChanged([&](int) { ++later; });
    EXPECT_THROW(guarded.SetValue(4), std::runtime_error);
    EXPECT_EQ(guarded.Value(), 4);
    EXPECT_EQ(later, 0);
}

TEST(ReactiveNumbers, ArithmeticMakesNewValuesAndLeavesTheOperands) {
    RInt a(10), b(3);
    int notified = 0;
    a.SubscribeOnChanged([&](int) { ++notified; });
    EXPECT_EQ((a - b).Value(), 7);
    EXPECT_EQ((a + b).Value(), 13);
    EXPECT_EQ((a * b).Value(), 30);
    EXPECT_EQ((a / b).Value(), 3);
    // Division drops the fraction toward zero: -3.5 becomes -3, not -4.
    EXPECT_EQ((RInt(-7) / RInt(2)).Value(), -3);
    EXPECT_EQ((-a).Value(), -10);
    EXPECT_EQ((+a).Value(), 10);
    EXPECT_EQ(a.Value(), 10);
    EXPECT_EQ(b.Value(), 3);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ((RInt(2147483647) + RInt(1)).Value(), -2147483647 - 1) << "wraps around";
    EXPECT_THROW(a / RInt(0), std::domain_error);
    // The smallest int divided by -1 would be 2147483648, one more than an int can hold, so this
    // case throws although addition wraps.
    EXPECT_THROW(RInt(-2147483647 - 1) / RInt(-1), std::overflow_error);
    EXPECT_THROW(RFloat(1.0f) / RFloat(0.0f), std::domain_error);

    RInt copy(a);
    EXPECT_EQ(copy.Value(), 10);
    copy.Add(5);
    EXPECT_EQ(copy.Value(), 15);
    EXPECT_EQ(notified, 0) << "a copy does not take the subscribers";
    a.Set(1);
    EXPECT_EQ(notified, 1);

    RFloat f(2.75f);
    // Conversion to an integer cuts off the fraction instead of rounding, for negative numbers
    // too.
    EXPECT_EQ(static_cast<int32_t>(f), 2);
    EXPECT_EQ(static_cast<int32_t>(RFloat(-2.75f)), -2);
    EXPECT_EQ(static_cast<float>(RInt(4)), 4.0f);
    EXPECT_EQ((f * RFloat(2.0f)).Value(), 5.5f);
    EXPECT_EQ(f.ToString(), "2.75");
    EXPECT_EQ(RInt(-12).ToString(), "-12");
    EXPECT_EQ(RFloat().Value(), 0.0f);
    EXPECT_TRUE(RInt(4) == RInt(4));
    EXPECT_TRUE(RFloat(1.0f) != RFloat(2.0f));
}

TEST(ReactiveNumbers, RIntEqualityIsByValueAndTheHashIsOneNumber) {
    RInt a(4), b(4), c(5);
    RFloat f(4.0f);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_FALSE(a.Equals(&c));
    // An RFloat holding the same number is still not equal, because the type has to match as well.
    EXPECT_FALSE(a.Equals(&f));
    // The cast picks the pointer overload, which accepts null and answers false.
    EXPECT_FALSE(a.Equals(static_cast<const RInt*>(nullptr)));
    // The values 4 and 5 share a hash. Equal values therefore agree on it, but a hash cannot tell
    // two values apart.
    EXPECT_EQ(a.GetHashCode(), c.GetHashCode());
}

TEST(GenericFlags, BitsAreTakenModulo32) {
    game::GenericFlags flags;
    // Bit 31 is the sign bit of the stored int, so setting it alone makes Value negative.
    flags.SetBitTrue(31);
    EXPECT_TRUE(flags.ReadBit(31));
    EXPECT_LT(flags.Value, 0);
    // 33 modulo 32 is 1, so this sets the same bit that is read and cleared as bit 1 below.
    flags.SetBitTrue(33);
    EXPECT_TRUE(flags.ReadBit(1));
    flags.SetBit(1, false);
    flags.SetBitFalse(31);
    EXPECT_EQ(flags.Value, 0);
    EXPECT_TRUE(game::GenericFlags(0b100).ReadBit(2));
}

TEST(LerpRangeValue, MapsClampedInputOntoTheOutputRange) {
    game::LerpRangeValue range{{0, 10}, {100, 200}};
    // The input is limited to 0..10 before it is mapped, so 15 counts as 10. Inside the range 2.5
    // is a quarter of the way: 100 + 0.25 * 100 = 125.
    EXPECT_EQ(range.GetValue(15), 200.0f);
    EXPECT_EQ(range.GetValue(-5), 100.0f);
    EXPECT_EQ(range.GetValue(2.5f), 125.0f);
    // An input range of no width has no share to compute; the lower output 7 is returned whatever
    // the input.
    game::LerpRangeValue flat{{2, 2}, {7, 9}};
    EXPECT_EQ(flat.GetValue(100), 7.0f);
}

TEST(GameTime, PauseSetsTheEngineTimeScaleToZeroAndResumeToOne) {
    engine::test::EngineHarness harness;
    // Starting from 0.5 shows that resuming sets the scale to 1 and does not bring back the
    // earlier value.
    engine::Time::SetTimeScale(0.5f);
    game::GameTime::PauseGameTime(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(game::GameTime::GamePaused);
    game::GameTime::PauseGameTime(false);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(game::GameTime::GamePaused);
    harness.Step();
    EXPECT_FLOAT_EQ(game::GameTime::DeltaTime(), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(game::GameTime::UnscaledTime(), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(game::GameTime::FixedDelta(), 0.02f);

    game::CoreAction action("give", "fuel", 5);
    EXPECT_EQ(action.targetNum, 5);
    EXPECT_TRUE(action.targetStrAdd.empty());
}
