/*
 * Checks that records survive the trip to JSON text and back, and that bad input is refused with a
 * message that names the place. A record lists its members once in a Fields template, and the
 * serializer uses that list both for writing and for reading, so the list fixes the keys and their
 * order. Car gathers many kinds of field; SampleCar fills it and ExpectSame compares two of them,
 * while the error tests feed small texts to the same type. The tests share no state and can run in
 * any order.
 */
#include "engine/serial/JsonSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The gap before 7 tells a value apart from a position: Electric is written as 7, not as 2.
enum class Fuel { Diesel = 0, Petrol = 1, Electric = 7 };

struct Wheel {
    float Grip = 1.0f;
    bool Driven = false;
    template <class V>
    void Fields(V& v) {
        v.Field("Grip", Grip);
        v.Field("Driven", Driven);
    }
};

// A new member takes part in the tests only when it is added to Fields, and is compared only when
// ExpectSame names it too. The initial values matter as well: they are what a missing key leaves
// behind.
struct Car {
    std::string Id = "none";
    int32_t Level = 1;
    int8_t Small = 0;
    uint16_t Medium = 0;
    int64_t Big = 0;
    double Odometer = 0.0;
    // This member hides the enum of the same name inside the class, which is why the enum is
    // written with a leading :: below.
    float Fuel = 10.0f;
    ::Fuel Kind = ::Fuel::Diesel;
    Vector3 Position;
    Quaternion Rotation;
    Color Paint = Color::White();
    Rect Area;
    Bounds Box;
    AnimationCurve Torque;
    std::vector<Wheel> Wheels;
    std::vector<float> Dirt;
    std::vector<bool> Flags;
    std::map<std::string, int> Counters;
    std::optional<Wheel> Spare;
    std::shared_ptr<Wheel> Trailer;

    // The order of the calls is the order of the keys in the text, from "Id" to "Trailer".
    template <class V>
    void Fields(V& v) {
        v.Field("Id", Id);
        v.Field("Level", Level);
        v.Field("Small", Small);
        v.Field("Medium", Medium);
        v.Field("Big", Big);
        v.Field("Odometer", Odometer);
        v.Field("Fuel", Fuel);
        v.Field("Kind", Kind);
        v.Field("Position", Position);
        v.Field("Rotation", Rotation);
        v.Field("Paint", Paint);
        v.Field("Area", Area);
        v.Field("Box", Box);
        v.Field("Torque", Torque);
        v.Field("Wheels", Wheels);
        v.Field("Dirt", Dirt);
        v.Field("Flags", Flags);
        v.Field("Counters", Counters);
        v.Field("Spare", Spare);
        v.Field("Trailer", Trailer);
    }
};

// Fills the record with values that a careless writer or reader would change, so that an exact
// comparison afterwards proves something.
Car SampleCar() {
    Car car;
    // The inner quotes have to be escaped on writing and restored on reading.
    car.Id = "GAZ66 \"shishiga\"";
    car.Level = -3;
    car.Small = -100;
    car.Medium = 60000;
    // This is 2^53 + 1, which a double cannot hold. Passing through one would bring back
    // 9007199254740992.
    car.Big = 9007199254740993LL;
    // The sum is not the double nearest to 0.3. It needs 17 digits, 0.30000000000000004, to come
    // back the same.
    car.Odometer = 0.1 + 0.2;
    // Widened to a double this would print as 0.10000000149011612; the round trip test expects
    // plain 0.1.
    car.Fuel = 0.1f;
    car.Kind = ::Fuel::Electric;
    car.Position = {1.5f, -2.25f, 1e-7f};
    car.Rotation = Quaternion::Euler(10, 20, 30);
    car.Paint = {0.2f, 0.4f, 0.6f, 0.8f};
    car.Area = {1, 2, 3, 4};
    car.Box = Bounds({1, 2, 3}, {4, 4, 4});
    car.Torque = AnimationCurve({{0, 0, 0, 1}, {1, 5, 2, 0}});
    car.Wheels = {Wheel{0.5f, true}, Wheel{0.75f, false}};
    car.Dirt = {0.0f, 1.0f / 3.0f};
    // std::vector<bool> hands out proxies instead of bool references, so it needs its own handling
    // when elements are read.
    car.Flags = {true, false, true};
    car.Counters = {{"b", 2}, {"a", 1}};
    car.Spare = Wheel{2.0f, true};
    car.Trailer = std::make_shared<Wheel>(Wheel{3.0f, false});
    return car;
}

// Compares floating-point members with plain equality, as the text must bring back the same bits
// of value. A NaN would never match itself here, so records holding one need another check.
void ExpectSame(const Car& a, const Car& b) {
    EXPECT_EQ(a.Id, b.Id);
    EXPECT_EQ(a.Level, b.Level);
    EXPECT_EQ(a.Small, b.Small);
    EXPECT_EQ(a.Medium, b.Medium);
    EXPECT_EQ(a.Big, b.Big);
    EXPECT_EQ(a.Odometer, b.Odometer);
    EXPECT_EQ(a.Fuel, b.Fuel);
    EXPECT_EQ(a.Kind, b.Kind);
    EXPECT_EQ(a.Position, b.Position);
    EXPECT_EQ(a.Rotation, b.Rotation);
    EXPECT_EQ(a.Paint, b.Paint);
    EXPECT_EQ(a.Area, b.Area);
    EXPECT_EQ(a.Box, b.Box);
    EXPECT_EQ(a.Torque, b.Torque);
    // The sizes must agree before the loop indexes both lists. ASSERT leaves only this function,
    // and needs it to return void.
    ASSERT_EQ(a.Wheels.size(), b.Wheels.size());
    for (size_t i = 0; i < a.Wheels.size(); ++i) {
        EXPECT_EQ(a.Wheels[i].Grip, b.Wheels[i].Grip);
        EXPECT_EQ(a.Wheels[i].Driven, b.Wheels[i].Driven);
    }
    EXPECT_EQ(a.Dirt, b.Dirt);
    EXPECT_EQ(a.Flags, b.Flags);
    EXPECT_EQ(a.Counters, b.Counters);
    ASSERT_EQ(a.Spare.has_value(), b.Spare.has_value());
    if (a.Spare) {
        EXPECT_EQ(a.Spare->Grip, b.Spare->Grip);
    }
    // Compares whether both are set before either is dereferenced, and then the contents, since
    // the two pointers themselves are expected to differ.
    ASSERT_EQ(a.Trailer != nullptr, b.Trailer != nullptr);
    if (a.Trailer) {
        EXPECT_EQ(a.Trailer->Grip, b.Trailer->Grip);
    }
}

TEST(JsonSerializer, RoundTripsANestedRecordExactly) {
    Car car = SampleCar();
    std::string text = JsonSerializer::ToText(car);
    Result<Car> back = JsonSerializer::Parse<Car>(text);
    // Printing the error on failure shows which field was refused, not just that parsing failed.
    ASSERT_TRUE(back) << back.Error();
    ExpectSame(car, back.Value());
    // Floats are written as their shortest form, doubles with every digit they need.
    EXPECT_NE(text.find("\"Fuel\": 0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Odometer\": 0.30000000000000004"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Kind\": 7"), std::string::npos);
    EXPECT_NE(text.find("\"Position\": {\n        \"x\": 1.5,"), std::string::npos) << "pretty, four spaces";
}

TEST(JsonSerializer, KeysFollowTheFieldListAndEmptyNullablesAreNull) {
    Car car;
    JsonValue json = JsonSerializer::ToJson(car);
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys.front(), "Id");
    EXPECT_EQ(keys[1], "Level");
    EXPECT_EQ(keys.back(), "Trailer");
    // An empty optional and a null pointer still write their key, so the set of keys does not
    // depend on the data.
    EXPECT_TRUE(json["Spare"].is_null());
    EXPECT_TRUE(json["Trailer"].is_null());
    // Passing false gives the compact form. Whole floats keep their ".0", which marks them as
    // floating-point in the text.
    EXPECT_EQ(JsonSerializer::ToText(Vector3{1, 2, 3}, false), R"({"x":1.0,"y":2.0,"z":3.0})");
    EXPECT_EQ(JsonSerializer::ToText(Color{1, 0, 0, 1}, false), R"({"r":1.0,"g":0.0,"b":0.0,"a":1.0})");
}

TEST(JsonSerializer, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // Defaults hold at each depth: the Wheel gives only Driven and keeps Grip at 1, and the
    // position gives only y and keeps x and z at 0.
    Result<Car> car = JsonSerializer::Parse<Car>(
        R"({"Level": 5, "Unknown": [1, 2], "Wheels": [{"Driven": true, "Extra": 1}], "Position": {"y": 2}})");
    ASSERT_TRUE(car) << car.Error();
    EXPECT_EQ(car.Value().Level, 5);
    EXPECT_EQ(car.Value().Id, "none");
    EXPECT_EQ(car.Value().Fuel, 10.0f);
    ASSERT_EQ(car.Value().Wheels.size(), 1u);
    EXPECT_EQ(car.Value().Wheels[0].Grip, 1.0f);
    EXPECT_TRUE(car.Value().Wheels[0].Driven);
    EXPECT_EQ(car.Value().Position, (Vector3{0, 2, 0}));
    EXPECT_EQ(car.Value().Paint, Color::White());
}

TEST(JsonSerializer, BadInputGivesAnErrorThatNamesTheProblem) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Messages start with the path to the value, with list indices counted from zero. 300 does not
    // fit int8_t, whose top is 127. 9223372036854775808.0 is 2^63, one above the int64_t maximum,
    // so it must be refused before any cast, which would be undefined. Null is an error for an
    // integer, though a float accepts it.
    const Case cases[] = {
        {R"({"Level": 1,)", "malformed JSON"},
        {"", "malformed JSON"},
        {"[1, 2]", "expected an object, got an array"},
        {R"({"Level": "five"})", "Level: expected an integer, got a string"},
        {R"({"Level": 1.5})", "Level: expected an integer, got a number"},
        {R"({"Small": 300})", "Small: integer 300 is out of range"},
        {R"({"Medium": -1})", "Medium: integer -1 is out of range"},
        {R"({"Big": 9223372036854775808.0})", "Big: expected an integer, got a number"},
        {R"({"Small": 128.0})", "Small: expected an integer, got a number"},
        {R"({"Fuel": true})", "Fuel: expected a number, got a boolean"},
        {R"({"Wheels": [{"Grip": 1}, {"Grip": "x"}]})", "Wheels[1].Grip: expected a number, got a string"},
        {R"({"Counters": {"a": null}})", "Counters.a: expected an integer, got null"},
        {R"({"Position": [1, 2, 3]})", "Position: expected an object, got an array"},
        {R"({"Flags": {"a": true}})", "Flags: expected an array, got an object"},
    };
    for (const Case& c : cases) {
        Result<Car> car = JsonSerializer::Parse<Car>(c.text);
        ASSERT_FALSE(car) << c.text;
        // Looks for the message as a part of the error, so the text around it may change.
        EXPECT_NE(car.Error().find(c.message), std::string::npos) << c.text << " gave " << car.Error();
    }
}

// Brackets inside strings do not count; a text nested too deep is refused
// before the parser sees it, the limit itself is read.
TEST(JsonSerializer, TextNestedTooDeepIsRefused) {
    auto nested = [](int depth, const std::string& inner) {
        return std::string(depth, '[') + inner + std::string(depth, ']');
    };
    const int limit = JsonSerializer::MaxDepth;
    // The innermost value is a string full of brackets. The escaped quote in the middle does not
    // end it, so a scanner that took it for the end would count the two brackets after it and
    // refuse a text that is exactly at the limit.
    Result<JsonValue> atLimit = JsonSerializer::ParseJson(nested(limit, R"("[[[{{{\"[[")"));
    ASSERT_TRUE(atLimit) << atLimit.Error();
    // The first depth is one past the limit; the large ones would exhaust the stack of a parser
    // that calls itself for each level.
    for (int depth : {limit + 1, 40000, 1000000}) {
        Result<JsonValue> deep = JsonSerializer::ParseJson(nested(depth, "1"));
        ASSERT_FALSE(deep) << depth;
        EXPECT_NE(deep.Error().find("nested deeper than 512 levels"), std::string::npos) << deep.Error();
    }
    // The same with braces, since objects count towards the depth just as arrays do.
    std::string objects;
    for (int i = 0; i < 20000; ++i) objects += R"({"a":)";
    objects += "1" + std::string(20000, '}');
    EXPECT_FALSE(JsonSerializer::ParseJson(objects));
}

TEST(JsonSerializer, IntegralFloatsReadAsIntegersAndNullReadsAsNotANumber) {
    Result<Car> car = JsonSerializer::Parse<Car>(R"({"Level": 4.0, "Fuel": null, "Kind": 1})");
    ASSERT_TRUE(car) << car.Error();
    EXPECT_EQ(car.Value().Level, 4);
    // Null replaces the default of 10 rather than being skipped like a missing key. isnan is
    // needed because a NaN is not equal to itself.
    EXPECT_TRUE(std::isnan(car.Value().Fuel));
    EXPECT_EQ(car.Value().Kind, ::Fuel::Petrol);
    // A not-a-number written out comes back as one instead of breaking the file.
    Result<Car> again = JsonSerializer::Parse<Car>(JsonSerializer::ToText(car.Value()));
    ASSERT_TRUE(again) << again.Error();
    EXPECT_TRUE(std::isnan(again.Value().Fuel));
}

TEST(JsonSerializer, DeepCopyGivesAnIndependentRecord) {
    Car car = SampleCar();
    Result<Car> copy = JsonSerializer::DeepCopy(car);
    ASSERT_TRUE(copy) << copy.Error();
    ExpectSame(car, copy.Value());
    // The pointed-to Wheel must be a new one; copying the shared_ptr would leave both cars with
    // the same trailer.
    EXPECT_NE(copy.Value().Trailer.get(), car.Trailer.get());
    copy.Value().Wheels[0].Grip = 9.0f;
    EXPECT_EQ(car.Wheels[0].Grip, 0.5f);
}

TEST(JsonSerializer, PlainStringMapsReadAndWrite) {
    using Table = std::map<std::string, std::string>;
    Result<Table> table = JsonSerializer::Parse<Table>(R"({"ui_start": "Start", "ui_quit": "Выход"})");
    ASSERT_TRUE(table) << table.Error();
    EXPECT_EQ(table.Value().at("ui_quit"), "Выход");
    Result<Table> back = JsonSerializer::Parse<Table>(JsonSerializer::ToText(table.Value()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back.Value(), table.Value());
    // A number is not turned into a string for a string map; the whole parse fails.
    EXPECT_FALSE(JsonSerializer::Parse<Table>(R"({"a": 1})"));
}

} // namespace

TEST(JsonSerializer, NumbersAFieldCannotHoldFailOrKeepTheDefaultWhenAsked) {
    struct Case {
        const char* text;
        const char* where;
        // True for the cases that fail without the option. The null case sets it to false, as a
        // plain read accepts null as NaN.
        bool strictFails = true;
    };
    // The largest float is about 3.4e38, so 1e39 does not fit one although it is a valid double.
    const Case cases[] = {
        {R"({"Fuel": 1e39})", "Fuel: 1e+39 is out of range"},
        {R"({"Fuel": -1e300})", "Fuel: -1e+300 is out of range"},
        {R"({"Level": 1e39})", "Level: integer 1e+39 is out of range"},
        {R"({"Small": 300})", "Small: integer 300 is out of range"},
        {R"({"Fuel": null})", "Fuel: null is not a number", false}, // NaN when strict
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Car strict;
        EXPECT_EQ(!JsonSerializer::FromText(c.text, strict), c.strictFails) << "an out-of-range number is an error by default";

        // A new context for each case, because the warnings are counted below and would otherwise
        // add up.
        ReadContext context;
        context.SetKeepFieldOnBadNumber(true);
        Car kept;
        ASSERT_TRUE(JsonSerializer::FromText(c.text, kept, &context));
        // Comparing the written texts covers the whole field list at once.
        EXPECT_EQ(JsonSerializer::ToText(kept), JsonSerializer::ToText(Car())) << "every field keeps its default";
        ASSERT_EQ(context.Warnings().size(), 1u);
        EXPECT_NE(context.Warnings()[0].find(c.where), std::string::npos) << context.Warnings()[0];
    }

    // Inside a list the element is kept and only the bad field keeps its default.
    ReadContext context;
    context.SetKeepFieldOnBadNumber(true);
    Car car;
    // Level comes after the bad number and is still read, so one bad value does not end the
    // reading.
    ASSERT_TRUE(JsonSerializer::FromText(R"({"Wheels": [{"Grip": 1e300}], "Level": 3})", car, &context));
    ASSERT_EQ(car.Wheels.size(), 1u);
    EXPECT_EQ(car.Wheels[0].Grip, 1.0f);
    EXPECT_EQ(car.Level, 3);
    ASSERT_EQ(context.Warnings().size(), 1u);
    EXPECT_NE(context.Warnings()[0].find("Wheels[0].Grip"), std::string::npos);
}

TEST(JsonSerializer, AParseErrorQuotesABoundedEscapedPieceOfTheText) {
    // A raw line break inside a string is not valid JSON, and it comes after 5000 characters. An
    // error that quoted all the text before it would be far over the 500 checked below.
    const std::string text = "{\"Id\": \"" + std::string(5000, 'x') + "\n\"}";
    Result<Car> car = JsonSerializer::Parse<Car>(text);
    ASSERT_FALSE(car);
    EXPECT_LT(car.Error().size(), 500u) << car.Error();
    // The quoted piece has its line break escaped, so the error stays on one line in a log.
    EXPECT_EQ(car.Error().find('\n'), std::string::npos);
}
