/*
 * Checks the number, text, list and scene helpers of MiscUtils and the curve functions of Bezier
 * against fixed expected results. The value helpers are called directly, while the scene and
 * waiting tests first build an EngineHarness, create objects under it and move time on by stepping
 * it. Two small components serve those tests: one is there to be found by type, the other runs a
 * coroutine and records when its wait has ended. The scene test is one long sequence on a shared
 * hierarchy, so a change to an early part affects the later ones.
 */
#include "game/util/Bezier.h"
#include "game/util/MiscUtils.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "support/EngineHarness.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stop_token>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using game::Bezier;
using game::MiscUtils;

TEST(MiscUtils, FormatNumberShortensLargeNumbers) {
    // Below 10,000 the digits are grouped with commas; from there a suffix is used. The suffix is
    // picked before rounding, so 999999 becomes 999.999 and then "1000k", not "1M". Trailing zeros
    // are dropped (12.50 gives "12.5k"), and the decimals shrink as the number grows: 1.23M keeps
    // two, 123.5M keeps one.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},         {9999, "9,999"},   {-5000, "-5,000"},   {10000, "10k"},     {12340, "12.34k"},
        {12500, "12.5k"}, {99999, "100k"},   {250000, "250k"},    {999999, "1000k"},  {1500000, "1.5M"},
        {1234567, "1.23M"}, {100000000, "100M"}, {123456789, "123.5M"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(MiscUtils::FormatNumber(number), text) << number;
    EXPECT_EQ(MiscUtils::ShortConvert(12500), "12.5k");
}

TEST(MiscUtils, CompareIdsOrdersTrailingNumbersByValue) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"order_2", "order_10", -1},
        {"order_10", "order_2", 1},
        {"Order_Lake_3", "order_lake_3", 0}, // case ignored when the numbers decide
        {"zone_7", "area_9", 1},             // different names: compared as text
        {"order_a", "order_b", -1},          // no numbers: text
        {"Apple", "banana", -1},             // text ignores case first
        {"apple", "Apple", -1},              // then lower case comes first
        {"order_2", "order", 1},
        {"5", "10", -1},                     // a bare number is its own last segment
    };
    for (const Case& c : cases) {
        int result = MiscUtils::CompareIds(c.a, c.b);
        // Reduces the result to -1, 0 or 1, because the cases fix the sign of the comparison and
        // not its size.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(MiscUtils, NumberHelpers) {
    // Whole turns are removed before clamping: -370 + 360 = -10, which lies inside the range.
    // Clamping the raw angle would give -30.
    EXPECT_EQ(MiscUtils::ClampAngle(-370.0f, -30.0f, 30.0f), -10.0f);
    EXPECT_EQ(MiscUtils::ClampAngle(400.0f, -90.0f, 90.0f), 40.0f);
    EXPECT_EQ(MiscUtils::ClampAngle(50.0f, -30.0f, 30.0f), 30.0f);
    // With the bounds crossed the order of the tests shows. Raising 0 to 10 first and then
    // applying the upper bound would end at 5.
    EXPECT_EQ(MiscUtils::ClampAngle(0.0f, 10.0f, 5.0f), 10.0f) << "the lower bound is tested last";
    // The factor is limited to 1, so 1.5 gives the upper end 4 and not 5. Below that it is a plain
    // blend: 2 + 0.25 * 2 = 2.5.
    EXPECT_EQ(MiscUtils::LerpVec({2, 4}, 1.5f), 4.0f);
    EXPECT_EQ(MiscUtils::LerpVec({2, 4}, 0.25f), 2.5f);
    // The third argument is a value to avoid, but when the range offers nothing else that value
    // still comes back instead of the call searching forever.
    EXPECT_EQ(MiscUtils::GetRandom(0, 1, 0), 0);
    // The results are random, so one draw proves little; twenty make a value outside the rules
    // likely to show up.
    for (int i = 0; i < 20; ++i) {
        float r = MiscUtils::RandomInVec({1, 2});
        EXPECT_GE(r, 1.0f);
        EXPECT_LE(r, 2.0f);
        EXPECT_NE(MiscUtils::GetRandom(0, 3, 1), 1);
        // For a list the last argument is an index to avoid, not a value: index 2 holds 12.
        EXPECT_NE(MiscUtils::GetRandom(std::vector<int>{10, 11, 12}, 2), 12);
    }
    // An empty list gives the default value 0, and a list of one gives its element even though
    // that index is the one to avoid.
    EXPECT_EQ(MiscUtils::GetRandom(std::vector<int>{}, -1), 0);
    EXPECT_EQ(MiscUtils::GetRandom(std::vector<int>{8}, 0), 8);
    EXPECT_EQ(MiscUtils::Square(-3.0f), 9.0f);

    // A yaw of 90 degrees is limited to 45. The result is scaled so that w is 1, which makes y the
    // tangent of half the angle, tan(22.5 degrees), about 0.414. It is therefore not of unit
    // length: its length is about 1.08.
    engine::Quaternion clamped = MiscUtils::ClampQuaternion(engine::Quaternion::Euler(0, 90, 0), {10, 45, 10});
    EXPECT_NEAR(clamped.y, std::tan(22.5f * engine::Mathf::Deg2Rad), 1e-5f);
    EXPECT_NEAR(clamped.x, 0.0f, 1e-6f);
    EXPECT_EQ(clamped.w, 1.0f);
}

TEST(MiscUtils, ListHelpers) {
    std::vector<int> list{1, 2, 3};
    // Adding a value that is already present moves it to the end, so the list keeps three entries
    // without a duplicate.
    MiscUtils::SafeAdd(list, 1);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
    MiscUtils::SafeAdd(list, 4);
    EXPECT_EQ(list.size(), 4u);
    // An index past the end falls back to the last element, here 4, and an empty list yields the
    // default value.
    EXPECT_EQ(MiscUtils::SafeGetFromList(list, 9), 4);
    EXPECT_EQ(MiscUtils::SafeGetFromList(list, 1), 3);
    EXPECT_EQ(MiscUtils::SafeGetFromList(std::vector<int>{}, 0), 0);
    EXPECT_TRUE(MiscUtils::IsValidIndex(list, 3));
    EXPECT_FALSE(MiscUtils::IsValidIndex(list, 4));
    EXPECT_FALSE(MiscUtils::IsValidIndex(list, -1));
    EXPECT_EQ(MiscUtils::AddToArray(std::vector<int>{1}, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(MiscUtils::CopyFromArray(std::vector<int>{1}, {2, 3}), (std::vector<int>{1, 2, 3}));
    // The number is how many default slots to append, not the final size: one element plus two
    // gives three.
    EXPECT_EQ(MiscUtils::ExtendAndCopy(std::vector<int>{5}, 2), (std::vector<int>{5, 0, 0}));

    int a = 1, b = 2;
    // The nulls sit in the middle and at the end, so the check also shows that the remaining
    // pointers keep their order.
    std::vector<int*> pointers{&a, nullptr, &b, nullptr};
    EXPECT_TRUE(MiscUtils::ContainsNull(pointers));
    MiscUtils::RemoveNulls(pointers);
    EXPECT_EQ(pointers, (std::vector<int*>{&a, &b}));

    engine::Random random(7);
    std::vector<int> shuffled{1, 2, 3, 4, 5, 6};
    MiscUtils::Shuffle(random, shuffled);
    // Compares a sorted copy, so the test depends on no particular order: a shuffle may move
    // elements but must not lose or repeat one.
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    std::vector<int> single{9};
    MiscUtils::Shuffle(random, single);
    EXPECT_EQ(single, std::vector<int>{9});
}

TEST(Bezier, PointsAndTheRootOfSummedSquaredSteps) {
    const Vector3 start(0, 0, 0), inflection(1, 2, 0), end(2, 0, 4);
    testsupport::ExpectNear(Bezier::GetPosition(start, inflection, end, 0.0f), start);
    testsupport::ExpectNear(Bezier::GetPosition(start, inflection, end, 1.0f), end);
    // At one half the weights are 1/4, 1/2 and 1/4, which gives the point (1, 1, 1).
    testsupport::ExpectNear(Bezier::GetPosition(start, inflection, end, 0.5f), (start + inflection * 2 + end) / 4);
    // With t = 2 the weights are 1, -4 and 4, so the value is 1 - 12 + 20 = 9, beyond the end
    // value 5.
    EXPECT_FLOAT_EQ(Bezier::GetValue(1, 3, 5, 2.0f), 9.0f) << "t is not clamped";

    // Evenly spaced points on a line make the steps equal. Two samples give steps of 1 and 1,
    // hence the root of 2; one sample gives a single step of 2, hence the root of 4. The result
    // thus changes with the number of samples.
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(2, 0, 0);
    EXPECT_FLOAT_EQ(Bezier::GetLength(a, b, c, 2), std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(Bezier::GetLength(a, b, c, 1), 2.0f);
    EXPECT_EQ(Bezier::GetLength(a, b, c, 0), 0.0f);
    EXPECT_EQ(Bezier::DefaultSamples, 25);
}

namespace {

// Adds nothing to a component; the tests search for it by type and read the name of the object it
// sits on.
class Marker : public engine::Component {};

} // namespace

TEST(MiscUtils, SceneObjectHelpers) {
    engine::test::EngineHarness harness;
    GameObject* root = GameObject::Create("root");
    GameObject* first = GameObject::Create("first");
    GameObject* inner = GameObject::Create("inner");
    GameObject* second = GameObject::Create("second");
    first->GetTransform().SetParent(&root->GetTransform());
    inner->GetTransform().SetParent(&first->GetTransform());
    second->GetTransform().SetParent(&root->GetTransform());
    for (GameObject* object : {root, first, inner, second}) object->AddComponent<Marker>();
    // One object is switched off so that the searches below show that inactive objects are found
    // as well.
    inner->SetActive(false);

    std::vector<std::string> order;
    for (Marker* marker : MiscUtils::GetFromAllChildren<Marker>(root->GetTransform())) order.push_back(marker->GetName());
    EXPECT_EQ(order, (std::vector<std::string>{"root", "first", "inner", "second"}));
    std::vector<Marker*> descendants;
    // Unlike the call above, this one leaves out the starting object. The filter drops "second",
    // so first and inner remain; with the root there would be three.
    MiscUtils::GetFromChildrenAndAdd<Marker>(descendants, root->GetTransform(),
                                             [](Marker* m) { return m->GetName() != "second"; });
    ASSERT_EQ(descendants.size(), 2u);
    EXPECT_EQ(descendants[1]->GetName(), "inner");

    GameObject* found = MiscUtils::FindInChildren(root->GetTransform(), [](GameObject* o) {
        return o->GetName() == "inner" || o->GetName() == "second";
    });
    EXPECT_EQ(found, inner) << "a child's children come before the next child";
    // The predicate accepts anything, so null shows that the starting object itself is not tested.
    EXPECT_EQ(MiscUtils::FindInChildren(inner->GetTransform(), [](GameObject*) { return true; }), nullptr);

    EXPECT_TRUE(MiscUtils::IsChildOf(&inner->GetTransform(), &root->GetTransform()));
    EXPECT_FALSE(MiscUtils::IsChildOf(&root->GetTransform(), &root->GetTransform()));
    EXPECT_FALSE(MiscUtils::IsChildOf(&root->GetTransform(), nullptr));

    // Both objects end up at distance 1 from the origin, which sets up the tie that the two
    // searches settle differently.
    first->GetTransform().SetPosition({1, 0, 0});
    second->GetTransform().SetPosition({-1, 0, 0});
    std::vector<Transform*> points{&first->GetTransform(), &second->GetTransform()};
    EXPECT_EQ(MiscUtils::FindClosestPoint(points, {0, 0, 0}), points[0]) << "earliest wins a tie";
    EXPECT_EQ(MiscUtils::FindClosestTo(points, {0, 0, 0}), points[1]) << "latest wins a tie";
    std::vector<engine::Ref<Marker>> markers{first->GetComponent<Marker>(), second->GetComponent<Marker>()};
    EXPECT_EQ(MiscUtils::FindClosestTo(markers, {0.9f, 0, 0}), first->GetComponent<Marker>());
    EXPECT_EQ(MiscUtils::FindClosestTo(std::vector<Transform*>{}, {0, 0, 0}), nullptr);

    EXPECT_EQ(MiscUtils::GetName(engine::Ref<GameObject>(first)), "first");
    EXPECT_EQ(MiscUtils::GetName(engine::Ref<GameObject>()), "Null");
    Marker* parentMarker = nullptr;
    // The search starts at the object itself, so it finds the Marker on second before the one on
    // root.
    EXPECT_TRUE(MiscUtils::TryGetComponentInParent(*second, parentMarker));
    EXPECT_EQ(parentMarker, second->GetComponent<Marker>());
    EXPECT_EQ(MiscUtils::GetOrAdd<Marker>(*root), root->GetComponent<Marker>());

    // Renames direct children only, numbered from 0 in child order, so the grandchild keeps its
    // name. This must come after the checks above that look objects up by their old names.
    std::vector<Transform*> renamed = MiscUtils::GetAllChildrenAndRename(root->GetTransform(), "slot");
    ASSERT_EQ(renamed.size(), 2u);
    EXPECT_EQ(second->GetName(), "slot_1");
    EXPECT_EQ(inner->GetName(), "inner");

    // The step lets the destruction take effect; after it the reference held in the list reads as
    // null.
    engine::Object::Destroy(second);
    harness.Step();
    EXPECT_TRUE(MiscUtils::ContainsNull(markers));
    MiscUtils::RemoveNullsComp(markers);
    EXPECT_EQ(markers.size(), 1u);
}

namespace {

// Runs the wait inside a coroutine and sets its flag once the wait hands control back, so the
// tests can see from outside whether it has ended.
class Waiter : public engine::Component {
public:
    engine::Routine Run(float seconds, std::stop_token token) {
        co_await MiscUtils::WaitGameTime(seconds, token);
        done = true;
    }
    engine::Routine RunMs(int ms) {
        // An integer selects the overload that counts in milliseconds, and it takes no stop token
        // here.
        co_await MiscUtils::WaitGameTime(ms);
        done = true;
    }
    bool done = false;
};

} // namespace

TEST(MiscUtils, WaitGameTimeCountsScaledFramesAndStopsWhenCancelled) {
    engine::test::EngineHarness harness(0.1);
    auto* zero = GameObject::Create("zero")->AddComponent<Waiter>();
    zero->StartCoroutine(zero->Run(0.0f, {}));
    EXPECT_TRUE(zero->done) << "no yield for no time";

    std::stop_source source;
    auto* cancelled = GameObject::Create("cancelled")->AddComponent<Waiter>();
    // The stop is requested before the coroutine starts, so a wait of five seconds ends without a
    // single step. The flag is still set, which means that cancelling resumes the caller normally
    // and does not throw.
    source.request_stop();
    cancelled->StartCoroutine(cancelled->Run(5.0f, source.get_token()));
    EXPECT_TRUE(cancelled->done);

    auto* timed = GameObject::Create("timed")->AddComponent<Waiter>();
    auto* millis = GameObject::Create("millis")->AddComponent<Waiter>();
    harness.Step(); // a first frame so the deltas are the harness's
    // Steps are 0.1 seconds long, so 0.45 is not reached after three of them (0.3) but is after
    // five (0.5). Lying between two steps, it also keeps rounding from deciding the result.
    timed->StartCoroutine(timed->Run(0.45f, {}));
    millis->StartCoroutine(millis->RunMs(450));
    harness.Step(3);
    EXPECT_FALSE(timed->done);
    engine::Time::SetTimeScale(0.0f);
    // Ten frames of unscaled time would be a full second, more than enough to finish a wait that
    // ignored the time scale.
    harness.Step(10);
    EXPECT_FALSE(timed->done) << "no progress at time scale 0";
    engine::Time::SetTimeScale(1.0f);
    harness.Step(2);
    EXPECT_TRUE(timed->done);
    EXPECT_TRUE(millis->done);
}
