/*
 * Times writing and reading a save-like record as JSON text. MakeSave fills the same record on
 * each call, and both benchmarks start from it: one turns it into text, the other parses text
 * prepared beforehand. The Fields templates link the structs to the serializer by handing each
 * member to a visitor under its JSON key.
 */
#include "engine/serial/JsonSerializer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Shaped like a saved game: settings, then a list of car records.
struct CarSave {
    std::string vehicleID;
    bool isUnlocked = false;
    bool isOutside = false;
    engine::Vector3 lastPosition;
    engine::Quaternion lastRotation;
    engine::Color currentCarColor;
    float fuelAmount = 0;
    bool isTrialByAd = false;
    double trialExpiryTime = 0;
    std::vector<float> decalDirtiness;
    // One list serves both directions: a writing visitor reads the members and a reading one fills
    // them through the references. A member left out here would not reach the text.
    template <class V>
    void Fields(V& v) {
        v.Field("vehicleID", vehicleID);
        v.Field("isUnlocked", isUnlocked);
        v.Field("isOutside", isOutside);
        v.Field("lastPosition", lastPosition);
        v.Field("lastRotation", lastRotation);
        v.Field("currentCarColor", currentCarColor);
        v.Field("fuelAmount", fuelAmount);
        v.Field("isTrialByAd", isTrialByAd);
        v.Field("trialExpiryTime", trialExpiryTime);
        v.Field("decalDirtiness", decalDirtiness);
    }
};

struct Save {
    int CurrentPlayerExperience = 0;
    int CurrentPlayerLevel = 1;
    bool SoundsEnabled = true;
    float VolumeMusic = 1;
    int GameLanguage = 0;
    std::vector<CarSave> Vehicles;
    std::vector<std::string> UnlockedZones;
    // Vehicles nests the car records, so visiting this struct leads on to CarSave::Fields for each
    // car.
    template <class V>
    void Fields(V& v) {
        v.Field("CurrentPlayerExperience", CurrentPlayerExperience);
        v.Field("CurrentPlayerLevel", CurrentPlayerLevel);
        v.Field("SoundsEnabled", SoundsEnabled);
        v.Field("VolumeMusic", VolumeMusic);
        v.Field("GameLanguage", GameLanguage);
        v.Field("Vehicles", Vehicles);
        v.Field("UnlockedZones", UnlockedZones);
    }
};

// Fixed values with no randomness, so runs can be compared with each other.
Save MakeSave() {
    Save save;
    for (int i = 0; i < 48; ++i) {
        CarSave car;
        car.vehicleID = "Car" + std::to_string(i);
        car.isUnlocked = i % 2 == 0;
        // Fractions rather than round numbers give the number writer and parser real digits to
        // handle.
        car.lastPosition = {123.456f + i, 7.25f, -980.5f};
        car.lastRotation = engine::Quaternion::Euler(1.5f, 93.0f + i, 0.25f);
        car.currentCarColor = {0.1f, 0.5f, 0.9f, 1.0f};
        car.fuelAmount = 37.75f;
        car.trialExpiryTime = 12345.678901;
        // Thirteenths do not end in decimal: 1/13 is 0.0769 and so on. Twelve for each of 48 cars
        // makes 576 floats, a large share of the record's numbers.
        for (int d = 0; d < 12; ++d) car.decalDirtiness.push_back(d / 13.0f);
        save.Vehicles.push_back(car);
    }
    for (int i = 0; i < 40; ++i) save.UnlockedZones.push_back("zone_" + std::to_string(i));
    return save;
}

void SaveRecordOfFiftyKilobytes(benchmark::State& state) {
    Save save = MakeSave();
    size_t size = 0;
    for (auto _ : state) {
        // The string is made and freed within the iteration, so its allocation is part of the
        // measured cost.
        std::string text = engine::JsonSerializer::ToText(save);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["kb"] = static_cast<double>(size) / 1024.0;
}
BENCHMARK(SaveRecordOfFiftyKilobytes)->Unit(benchmark::kMicrosecond);

void LoadRecordOfFiftyKilobytes(benchmark::State& state) {
    // Written once before the loop, which leaves only parsing and the building of the record in
    // the time.
    const std::string text = engine::JsonSerializer::ToText(MakeSave());
    for (auto _ : state) {
        engine::Result<Save> save = engine::JsonSerializer::Parse<Save>(text);
        benchmark::DoNotOptimize(save.Ok());
    }
    state.counters["kb"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(LoadRecordOfFiftyKilobytes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
