// Scripted drives of the five cars over firm ground and the world's
// deformable surfaces, at full throttle, through the vehicle input directly.
#include "MudDriveFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

using namespace mudtest;

namespace {

constexpr float MudStart = 20.0f;

struct DriveSetup {
    const char* name;
    bool lowRange;
    bool locked;
};
const DriveSetup AutoOpen{"automatic, open", false, false};
const DriveSetup LowLocked{"low range, locked", true, true};

struct DriveResult {
    float entryKmh = 0.0f;   // speed at the strip's start
    float metresInto = 0.0f; // how far into the strip the car got
    float endKmh = 0.0f;
    float maxSink01 = 0.0f;
    std::optional<float> stuckAt; // metres into the strip where it stayed under 1 km/h for 3 s
    // Where it got stuck, else how far it got.
    float Reach() const { return stuckAt.value_or(metresInto); }
};

// From rest 20 m before the strip, full throttle for `seconds`.
DriveResult Drive(const char* id, const SurfaceKind* kind, const DriveSetup& setup, float seconds = 60.0f) {
    World w;
    MakeFlatGround(60.0f, -100.0f, 2000.0f);
    if (kind) MakeStrip(*kind, MudStart, 1500.0f);
    LoadedCar car = LoadCar(w, id, {0, 0, 0});
    DriveResult r;
    if (!car.v) {
        ADD_FAILURE() << id;
        return r;
    }
    w.Run(1.5);
    if (setup.lowRange) {
        game::GameWorld::Self->currentGearboxMode = 5;
        w.harness.Step();
    }
    if (setup.locked)
        while (car.view->currentDifferentialState != 3) car.view->SwitchToNextDifferential();
    car.v->input.SetThrottle(1.0f);
    float slowSince = -1.0f, t = 0.0f;
    bool entered = false;
    w.RunEachStep(seconds, [&] {
        t += static_cast<float>(Step);
        const float z = car.view->GetTransform().Position().z;
        const float kmh = car.v->Speed() * 3.6f;
        if (!entered && z >= MudStart) {
            entered = true;
            r.entryKmh = kmh;
        }
        if (car.mud) r.maxSink01 = std::max(r.maxSink01, car.mud->GetAccumulatedSink01());
        if (entered && kmh < 1.0f) {
            if (slowSince < 0.0f) slowSince = t;
            if (!r.stuckAt && t - slowSince >= 3.0f) r.stuckAt = z - MudStart;
        } else {
            slowSince = -1.0f;
        }
    });
    r.metresInto = std::max(car.view->GetTransform().Position().z - MudStart, 0.0f);
    r.endKmh = car.v->Speed() * 3.6f;
    game::GameWorld::Self->currentGearboxMode = 0;
    return r;
}

void Row(const char* id, const char* surface, const DriveSetup& setup, const DriveResult& r) {
    char stuck[32];
    if (r.stuckAt)
        std::snprintf(stuck, sizeof stuck, "%.1f m", *r.stuckAt);
    else
        std::snprintf(stuck, sizeof stuck, "no");
    std::printf("| %-16s | %-10s | %-18s | %6.1f | %7.1f | %6.1f | %5.2f | %-8s |\n", id, surface, setup.name, r.entryKmh,
                r.metresInto, r.endKmh, r.maxSink01, stuck);
}

const char* const Cars[] = {"LadaNiva", "GAZ66", "Kirovec", "MTZ80", "NissanPatrolY60"};

} // namespace

// The table of every car over firm ground and each surface from rest, full
// throttle for two minutes, in automatic with open differentials and in low
// range with every differential locked; then what must hold of it.
TEST(MudDrives, TableOverTheCarsAndSurfaces) {
    std::printf("| car              | surface    | setting            | in km/h | metres | end km/h | sink | stuck at |\n");
    const SurfaceKind* kinds[] = {nullptr, &TrackMud, &DeepMud, &SnowField};
    std::map<std::string, DriveResult> results;
    for (const char* id : Cars)
        for (const SurfaceKind* kind : kinds)
            for (const DriveSetup* setup : {&AutoOpen, &LowLocked}) {
                const DriveResult r = Drive(id, kind, *setup, kind ? 120.0f : 40.0f);
                Row(id, kind ? kind->name : "firm", *setup, r);
                results[std::string(id) + "/" + (kind ? kind->name : "firm") + "/" + setup->name] = r;
            }
    auto at = [&](const char* id, const char* surface, const DriveSetup& setup) {
        return results.at(std::string(id) + "/" + surface + "/" + setup.name);
    };
    // Firm ground: full throttle keeps every car going (it only gains speed).
    for (const char* id : Cars) {
        const DriveResult firm = at(id, "firm", AutoOpen);
        EXPECT_FALSE(firm.stuckAt) << id;
        EXPECT_GE(firm.endKmh, firm.entryKmh) << id;
    }
    // Deep mud: the small 4x4 in automatic with open differentials slows,
    // sinks and stops within 60 m; in low range with every lock it gets further.
    const DriveResult niva = at("LadaNiva", "deep mud", AutoOpen);
    ASSERT_TRUE(niva.stuckAt);
    EXPECT_LT(*niva.stuckAt, 60.0f);
    EXPECT_GT(niva.maxSink01, 0.5f);
    const DriveResult nivaLow = at("LadaNiva", "deep mud", LowLocked);
    EXPECT_GT(nivaLow.Reach(), niva.Reach() + 5.0f);
    // Heavier cars on bigger tyres get further in the same mud.
    EXPECT_GT(at("GAZ66", "deep mud", AutoOpen).Reach(), niva.Reach());
    EXPECT_GT(at("Kirovec", "deep mud", AutoOpen).Reach(), at("GAZ66", "deep mud", AutoOpen).Reach());
}
