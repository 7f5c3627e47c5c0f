/*
 * Moves tuning values between a car, the developer panel and JSON text. Populate shows a car's
 * present values in the inputs, and ApplyFromPanel reads them back, leaving alone whatever is
 * blank or malformed. BuildFromCar and ApplyToCar do the same with a DebugVehicleSettingsData
 * record, which ToJson and FromJson turn into text and back. Values are clamped at the moment they
 * are written to the car, and some limits depend on others, so the engine speeds must be set
 * before the shift points. The mud values go through one macro list in all four car functions.
 */
#include "game/debug/DebugVehicleTuning.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/serial/JsonSerializer.h"
#include "engine/serial/JsonValue.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberText.h"
#include "game/debug/DebugVehiclePanelComponents.h"
#include "game/ground/GroundPaint.h"
#include "game/mud/MudSettings.h"
#include "game/vehicles/CarView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

using engine::InputField;
using engine::Ref;
using engine::vehicle::SpeedUnits;
using engine::vehicle::VehicleController;

// As an upper limit, infinity makes the second test in Limit false for any finite value. Entries
// of the mud list without a maximum can thus share one formula with those that have one.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
// The material property shown and edited as the surface depth. Both users ask HasProperty first,
// since not each surface material need have it.
constexpr const char* DisplacementStrength = "_DisplacementStrength";

// NaN compares false and is returned unchanged, so values from outside have to be checked for
// being finite before they get here. ParseValue and FromJson do that.
float AtLeast(float value, float lowest) { return value < lowest ? lowest : value; }

// Empty text counts as blank, since all_of is true for an empty range. The character is taken as
// unsigned because isspace is undefined for negative values, which the bytes of non-ASCII text can
// be.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Tolerates a missing input, so Populate can go through its list without testing each one.
void Show(const Ref<InputField>& input, const std::string& text) {
    if (input) input->SetTextWithoutNotify(text);
}

// The text is all that ApplyFromPanel later reads, so the pattern also sets how much precision a
// value keeps when the panel is applied without an edit.
void ShowNumber(const Ref<InputField>& input, float value, const char* pattern) {
    Show(input, engine::NumberFormat::Format(value, pattern));
}

// The number an input holds; none when it is missing, blank or malformed.
std::optional<float> Read(const Ref<InputField>& input) {
    // To the callers all these cases mean the same: keep the car's present value.
    if (!input || IsBlank(input->Text())) return std::nullopt;
    return DebugVehicleTuning::ParseValue(input->Text());
}

// Looks only at the first material. Null means there is no renderer or it has no materials, and
// both callers test for that.
engine::Material* SurfaceMaterial(GroundPaint& surface) {
    auto* renderer = surface.GetComponent<engine::Renderer>();
    return renderer && renderer->MaterialCount() > 0 ? renderer->GetMaterial(0) : nullptr;
}

// Upshift and downshift against the engine as it now stands.
void ApplyShiftPoints(engine::vehicle::Transmission& gearbox, const engine::vehicle::VehicleEngine* engine,
                      std::optional<float> upshift, std::optional<float> downshift) {
    // The upshift goes first because the downshift limit below is taken from the stored result.
    // The cap of 99 percent keeps the shift just under the limiter: with 4700, an input of 5000
    // becomes 4653.
    if (upshift) {
        gearbox.upshiftRpm = engine ? DebugVehicleTuning::Limit(*upshift, 0.0f, engine->limiterRpm * 0.99f)
                                    : AtLeast(*upshift, 0.0f);
    }
    if (downshift) {
        // The floor of 1.1 times idle and the cap of 0.9 times upshift keep a gap on both sides.
        // With idle 900 and upshift 4500 the range is 990 to 4050, so 800 becomes 990. If only
        // this value was given, the cap uses the upshift speed the gearbox already had.
        const float lowest = engine ? engine->idleRpm * 1.1f : 0.0f;
        gearbox.downshiftRpm = DebugVehicleTuning::Limit(*downshift, lowest, gearbox.upshiftRpm * 0.9f);
    }
}

// An empty member leaves that setting of the wheels alone. Both callers fill the struct by
// position and the members share one type, so a changed order here would compile and silently mix
// up the values.
struct WheelValues {
    std::optional<float> spring, length, damper, load, lateral, longitudinal, rolling, mass;
};

// Each given value goes to all wheels, so wheels that differed before share it afterwards. The
// lower limits here apply to the panel and to imported records alike.
void ApplyWheels(VehicleController& controller, const WheelValues& w) {
    for (engine::vehicle::Wheel& wheel : controller.wheels) {
        if (w.spring) wheel.springRate = AtLeast(*w.spring, 1000.0f);
        if (w.length) wheel.travel = AtLeast(*w.length, 0.01f);
        // One input sets compression and rebound together; any earlier difference between the two
        // is lost.
        if (w.damper) wheel.damperBump = wheel.damperRebound = AtLeast(*w.damper, 0.0f);
        if (w.load) wheel.loadRating = AtLeast(*w.load, 0.0f);
        if (w.lateral) wheel.sidewaysFriction.grip = AtLeast(*w.lateral, 0.01f);
        if (w.longitudinal) wheel.forwardFriction.grip = AtLeast(*w.longitudinal, 0.01f);
        if (w.rolling) wheel.rollingResistance = AtLeast(*w.rolling, 0.0f);
        if (w.mass) wheel.mass = AtLeast(*w.mass, 1.0f);
    }
}

} // namespace

// The lower limit is tested first, so it wins for a value beneath it. NaN fails both tests and
// passes through unchanged.
float DebugVehicleTuning::Limit(float value, float lowest, float highest) {
    if (value < lowest) return lowest;
    if (value > highest) return highest;
    return value;
}

// Text that parses to infinity or NaN is refused like malformed text, because the clamps that
// follow cannot stop a NaN.
std::optional<float> DebugVehicleTuning::ParseValue(std::string_view text) {
    std::optional<float> value = engine::NumberText::ParseFloat(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Splits on commas, semicolons and white space and keeps the order. As the comma is a separator,
// decimals need a point: "3.5, 2" gives 3.5 and 2, but "3,5" gives 3 and 5. A piece that is not a
// number is dropped and the rest is kept, so the result can be shorter than the text suggests.
std::vector<float> DebugVehicleTuning::ParseGearRatios(std::string_view text) {
    std::vector<float> ratios;
    size_t start = 0;
    auto separator = [](char c) { return c == ',' || c == ';' || c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // The loop runs one step past the last character, so the end of the text closes the last
    // number just as a separator would.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separator(text[i])) continue;
        // Two separators in a row, as in ", ", leave an empty piece, which is skipped here.
        if (i > start) {
            if (std::optional<float> ratio = ParseValue(text.substr(start, i - start))) ratios.push_back(*ratio);
        }
        start = i + 1;
    }
    return ratios;
}

// Writes the form that ParseGearRatios reads: the ratios -3.2, 0 and 3.5 become "-3.2, 0, 3.5".
// Ratios are rounded to three decimals, and an empty list gives empty text.
std::string DebugVehicleTuning::FormatGearRatios(const std::vector<float>& ratios) {
    std::string text;
    for (size_t i = 0; i < ratios.size(); ++i) {
        if (i > 0) text += ", ";
        text += engine::NumberFormat::Format(ratios[i], "0.###");
    }
    return text;
}

// The numbers are spelled out rather than cast from the enum, so the JSON form does not depend on
// the enum's own values. UnitsFromRecord has to stay its exact inverse.
int32_t DebugVehicleTuning::UnitsToRecord(SpeedUnits units) {
    switch (units) {
    case SpeedUnits::MetresPerSecond: return 0;
    case SpeedUnits::KilometresPerHour: return 1;
    case SpeedUnits::MilesPerHour: return 2;
    }
    // Reached only for a value outside the three cases; it gives the record's own default, km/h.
    return 1;
}

// A number other than 0, 1 or 2 gives no units, and ApplyToCar then keeps those the car has.
std::optional<SpeedUnits> DebugVehicleTuning::UnitsFromRecord(int32_t units) {
    switch (units) {
    case 0: return SpeedUnits::MetresPerSecond;
    case 1: return SpeedUnits::KilometresPerHour;
    case 2: return SpeedUnits::MilesPerHour;
    default: return std::nullopt;
    }
}

// Finds the peak of torque times angular speed up to the rev limiter. The result depends on the
// limiter: lowering it below the peak lowers the reported power although the curve has not
// changed.
float DebugVehicleTuning::EngineMaxPowerKw(const engine::vehicle::VehicleEngine& engine) {
    const float top = engine.limiterRpm;
    // Written as a negated test so that a NaN limiter is caught together with zero and negative
    // ones.
    if (!(top > 0.0f)) return 0.0f;
    constexpr int Samples = 256;
    float best = 0.0f;
    // Torque in newton metres times revolutions per minute times 2π/60 gives watts. For example,
    // 200 at 3000 rpm is 200 × 314.16, about 62.8 kW.
    auto power = [&](float rpm) { return engine.torqueCurve.Evaluate(rpm) * rpm * (2.0f * engine::Mathf::PI / 60.0f); };
    // Starts at 1 since there is no power at zero speed, and ends exactly on the limiter. With
    // 4700 the samples lie about 18.4 rpm apart, so a sharp peak could fall between two of them;
    // the keys are tested next for that reason.
    for (int i = 1; i <= Samples; ++i) best = std::max(best, power(top * static_cast<float>(i) / Samples));
    for (const engine::Keyframe& key : engine.torqueCurve.Keys())
        if (key.time > 0.0f && key.time <= top) best = std::max(best, power(key.time));
    return best / 1000.0f;
}

// Scales the whole torque curve instead of storing a power. Power is proportional to torque, so
// going from 100 to 120 kW multiplies each key by 1.2 and the peak stays at the same speed.
void DebugVehicleTuning::SetEngineMaxPowerKw(engine::vehicle::VehicleEngine& engine, float kw) {
    const float current = EngineMaxPowerKw(engine);
    // A curve without positive power has nothing to scale, and the division below would fail, so
    // the engine stays as it is.
    if (!(current > 0.0f) || !std::isfinite(kw)) return;
    const float scale = kw / current;
    for (engine::Keyframe& key : engine.torqueCurve.MutableKeys()) {
        key.value *= scale;
        // Tangents are slopes of torque over speed. They must grow with the values, or the curve
        // would change shape between its keys and miss the wanted power.
        key.inTangent *= scale;
        key.outTangent *= scale;
    }
}

// A fuel module set on the car itself comes before the controller's built-in one. Reading and
// writing both go through here, so they work on the same tank.
engine::vehicle::FuelModule* DebugVehicleTuning::FuelOf(CarView& car) {
    if (car.fuelModule) return car.fuelModule;
    return car.carController ? &car.carController->fuel : nullptr;
}

// Takes a snapshot of the car without changing it. Where the car lacks a part, the record keeps
// its default: with no rigidbody the mass stays 1500, and with no fuel module the amount stays -1,
// which an import takes as "keep".
std::optional<DebugVehicleSettingsData> DebugVehicleTuning::BuildFromCar(CarView& car) {
    VehicleController* controller = car.carController.Get();
    if (!controller) return std::nullopt;
    DebugVehicleSettingsData d;
    const auto& engine = controller->powertrain.engine;
    d.engineMaxPower = EngineMaxPowerKw(engine);
    d.engineIdleRPM = engine.idleRpm;
    d.revLimiterRPM = engine.limiterRpm;
    const auto& gearbox = controller->powertrain.transmission;
    d.finalDriveRatio = gearbox.finalDriveRatio;
    d.gearRatios = gearbox.Gears();
    d.upshiftRPM = gearbox.upshiftRpm;
    d.downshiftRPM = gearbox.downshiftRpm;
    d.maxSteerAngle = controller->steering.maxSteerAngle;
    d.steerRateLimitDegPerSec = controller->steering.maxSteeringSpeed;
    d.brakeMaxTorque = controller->brakes.maxTorque;
    d.brakeOffThrottleIntensity = controller->brakes.brakeOffThrottleIntensity;
    d.brakeActuationTime = controller->brakes.actuationTime;
    if (engine::Rigidbody* body = car.GetVehicleRigidbody()) d.vehicleMass = body->Mass();
    if (engine::vehicle::FuelModule* fuel = FuelOf(car)) {
        d.fuelCapacity = fuel->capacity;
        d.fuelAmount = fuel->amount;
        d.fuelConsumptionMultiplier = fuel->consumptionMultiplier;
    }
    // The first wheel stands for all of them, as the record has room for one set of wheel values.
    // Applying the record to a car gives that set to each of its wheels.
    if (!controller->wheels.empty()) {
        const engine::vehicle::Wheel& w = controller->wheels.front();
        d.wheelSpringForce = w.springRate;
        d.wheelSpringLength = w.travel;
        d.wheelDamperRate = w.damperBump;
        d.wheelLoadRating = w.loadRating;
        d.wheelLateralGrip = w.sidewaysFriction.grip;
        d.wheelLongitudinalGrip = w.forwardFriction.grip;
        d.wheelRollingResistance = w.rollingResistance;
        d.wheelMass = w.mass;
    }
    d.speedLimit = controller->speedLimiter.limit;
    d.speedLimitUnits = UnitsToRecord(controller->speedLimiter.units);
    const MudSettings& mud = car.mudSettings;
// For the entry MaxSlipGrip this becomes d.mudMaxSlipGrip = mud.maxSlipGrip. The limits are not
// used when reading from the car.
#define OFFROAD_BUILD_MUD(Name, field, lo, hi) d.mud##Name = mud.field;
    OFFROAD_DEBUG_MUD_VALUES(OFFROAD_BUILD_MUD)
#undef OFFROAD_BUILD_MUD
    return d;
}

// Returns false before touching anything when the car has no controller. Otherwise the whole
// record is written, including members that an import left at their defaults, unlike
// ApplyFromPanel, which skips what was not given.
bool DebugVehicleTuning::ApplyToCar(CarView& car, const DebugVehicleSettingsData& d) {
    VehicleController* controller = car.carController.Get();
    if (!controller) return false;
    auto& engine = controller->powertrain.engine;
    // The idle speed is limited by the record's limiter, not by the one the car still has, and the
    // limiter is then held above the new idle. With 900 and 4700, idle lies within 100 to 2350 and
    // the limiter is above 1080, so both pass unchanged.
    engine.idleRpm = Limit(d.engineIdleRPM, 100.0f, d.revLimiterRPM * 0.5f);
    engine.limiterRpm = AtLeast(d.revLimiterRPM, engine.idleRpm * 1.2f);
    // The power is the curve's peak up to the rev limiter, so it is set last.
    SetEngineMaxPowerKw(engine, AtLeast(d.engineMaxPower, 1.0f));
    auto& gearbox = controller->powertrain.transmission;
    gearbox.finalDriveRatio = AtLeast(d.finalDriveRatio, 0.1f);
    // An empty list would leave the gearbox without gears, so it means that the present ones are
    // kept.
    if (!d.gearRatios.empty()) gearbox.SetGears(d.gearRatios);
    // Must follow the engine block, because the shift limits use its new idle and limiter speeds.
    // The plain floats become filled optionals, so both shift points are set.
    ApplyShiftPoints(gearbox, &engine, d.upshiftRPM, d.downshiftRPM);
    controller->steering.maxSteerAngle = Limit(d.maxSteerAngle, 1.0f, 90.0f);
    controller->steering.maxSteeringSpeed = AtLeast(d.steerRateLimitDegPerSec, 10.0f);
    controller->brakes.maxTorque = AtLeast(d.brakeMaxTorque, 100.0f);
    controller->brakes.brakeOffThrottleIntensity = Limit(d.brakeOffThrottleIntensity, 0.0f, 1.0f);
    controller->brakes.actuationTime = Limit(d.brakeActuationTime, 0.0f, 1.0f);
    if (engine::Rigidbody* body = car.GetVehicleRigidbody()) body->SetMass(AtLeast(d.vehicleMass, 100.0f));
    if (engine::vehicle::FuelModule* fuel = FuelOf(car)) {
        fuel->capacity = AtLeast(d.fuelCapacity, 1.0f);
        // A negative amount keeps the car's own fuel, which is then clamped to the new capacity:
        // 75 litres in a tank reduced to 60 become 60.
        const float amount = d.fuelAmount >= 0.0f ? d.fuelAmount : fuel->amount;
        fuel->amount = Limit(amount, 0.0f, fuel->capacity);
        fuel->consumptionMultiplier = AtLeast(d.fuelConsumptionMultiplier, 0.0f);
    }
    ApplyWheels(*controller, WheelValues{d.wheelSpringForce, d.wheelSpringLength, d.wheelDamperRate, d.wheelLoadRating,
                                         d.wheelLateralGrip, d.wheelLongitudinalGrip, d.wheelRollingResistance,
                                         d.wheelMass});
    auto& limiter = controller->speedLimiter;
    // Unknown units leave the car's units in place, but the limit below is still written and is
    // then read in those units.
    if (std::optional<SpeedUnits> units = UnitsFromRecord(d.speedLimitUnits)) limiter.units = *units;
    limiter.limit = AtLeast(d.speedLimit, 0.0f);
    // The record has no switch of its own for the limiter; a limit of 0 is what turns it off.
    limiter.enabled = limiter.limit > 0.0f;
    MudSettings& mud = car.mudSettings;
// The limits come from the mud list, so an import and the panel clamp alike. MinTorqueMultiplier,
// for example, turns 0.9 into 0.5.
#define OFFROAD_APPLY_MUD(Name, field, lo, hi) mud.field = Limit(d.mud##Name, lo, hi);
    OFFROAD_DEBUG_MUD_VALUES(OFFROAD_APPLY_MUD)
#undef OFFROAD_APPLY_MUD
    return true;
}

// Fills the inputs and returns the address of the car's own mud settings, in the form
// ApplyFromPanel takes them. The pointer refers into the car and must not outlive it. Without a
// car or a controller it returns null and leaves the panel as it was.
MudSettings* DebugVehicleTuning::Populate(DebugVehiclePanelComponents& p, CarView* car) {
    VehicleController* controller = car ? car->carController.Get() : nullptr;
    if (!controller) return nullptr;
    const auto& engine = controller->powertrain.engine;
    ShowNumber(p.input_EngineMaxPower, EngineMaxPowerKw(engine), "0.##");
    ShowNumber(p.input_EngineIdleRPM, engine.idleRpm, "0");
    ShowNumber(p.input_RevLimiterRPM, engine.limiterRpm, "0");
    const auto& gearbox = controller->powertrain.transmission;
    ShowNumber(p.input_FinalDriveRatio, gearbox.finalDriveRatio, "0.###");
    Show(p.input_GearRatios, FormatGearRatios(gearbox.Gears()));
    ShowNumber(p.input_UpshiftRPM, gearbox.upshiftRpm, "0");
    ShowNumber(p.input_DownshiftRPM, gearbox.downshiftRpm, "0");
    // No such parts in the package: nothing to show.
    Show(p.input_TransmissionInertia, "");
    Show(p.input_InclineEffectCoeff, "");
    ShowNumber(p.input_MaxSteerAngle, controller->steering.maxSteerAngle, "0.##");
    ShowNumber(p.input_SteerRateLimitDegPerSec, controller->steering.maxSteeringSpeed, "0");
    ShowNumber(p.input_BrakeMaxTorque, controller->brakes.maxTorque, "0");
    ShowNumber(p.input_BrakeOffThrottleIntensity, controller->brakes.brakeOffThrottleIntensity, "0.##");
    ShowNumber(p.input_BrakeActuationTime, controller->brakes.actuationTime, "0.###");
    // Without a rigidbody the input keeps its earlier text, as the fuel and wheel inputs do when
    // those parts are missing.
    if (engine::Rigidbody* body = car->GetVehicleRigidbody()) ShowNumber(p.input_VehicleMass, body->Mass(), "0.##");
    if (engine::vehicle::FuelModule* fuel = FuelOf(*car)) {
        ShowNumber(p.input_FuelCapacity, fuel->capacity, "0.##");
        ShowNumber(p.input_FuelConsumptionMultiplier, fuel->consumptionMultiplier, "0.###");
    }
    // Shows the first wheel only, although ApplyFromPanel writes the shown values to all wheels.
    if (!controller->wheels.empty()) {
        const engine::vehicle::Wheel& w = controller->wheels.front();
        ShowNumber(p.input_WheelSpringForce, w.springRate, "0");
        ShowNumber(p.input_WheelSpringLength, w.travel, "0.##");
        ShowNumber(p.input_WheelDamperRate, w.damperBump, "0");
        ShowNumber(p.input_WheelLoadRating, w.loadRating, "0");
        ShowNumber(p.input_WheelLateralGrip, w.sidewaysFriction.grip, "0.##");
        ShowNumber(p.input_WheelLongitudinalGrip, w.forwardFriction.grip, "0.##");
        ShowNumber(p.input_WheelRollingResistance, w.rollingResistance, "0.###");
        ShowNumber(p.input_WheelMass, w.mass, "0.##");
    }
    MudSettings& mud = car->mudSettings;
#define OFFROAD_SHOW_MUD(Name, field, lo, hi) ShowNumber(p.input_Mud##Name, mud.field, "0.###");
    OFFROAD_DEBUG_MUD_VALUES(OFFROAD_SHOW_MUD)
#undef OFFROAD_SHOW_MUD

    if (GroundPaint* surface = car->GetCurrentGroundPaint()) {
        if (p.txt_MudStatus) p.txt_MudStatus->SetText(MudStatusOnSurface);
        // The depth lives in the surface's material. If the material or the property is missing,
        // the input is cleared, and reading it back gives no value.
        engine::Material* material = SurfaceMaterial(*surface);
        if (material && material->HasProperty(DisplacementStrength))
            ShowNumber(p.input_MudMaxEffectiveDepth, material->GetFloat(DisplacementStrength), "0.##");
        else
            Show(p.input_MudMaxEffectiveDepth, "");
        ShowNumber(p.input_MudMaxMotorTorqueReduction, surface->maxMotorTorqueReduction, "0.##");
        ShowNumber(p.input_MudSplashBaseSize, surface->splashBaseSize, "0.##");
        // The three inputs named after colours show the surface's size along X, Y and Z.
        const engine::Vector3 scale = surface->GetTransform().LocalScale();
        ShowNumber(p.input_MudMaterialColorR, scale.x, "0.##");
        ShowNumber(p.input_MudMaterialColorG, scale.y, "0.##");
        ShowNumber(p.input_MudMaterialColorB, scale.z, "0.##");
    } else {
        if (p.txt_MudStatus) p.txt_MudStatus->SetText(MudStatusNoSurface);
        // Clears the surface inputs so that values from an earlier surface do not remain on show,
        // and are not applied to the next one the car drives onto.
        for (const Ref<InputField>* input : {&p.input_MudMaxEffectiveDepth, &p.input_MudMaxMotorTorqueReduction,
                                             &p.input_MudSplashBaseSize, &p.input_MudMaterialColorR,
                                             &p.input_MudMaterialColorG, &p.input_MudMaterialColorB})
            Show(*input, "");
    }
    return &mud;
}

// Each input is independent: a missing, blank or malformed one leaves its setting alone while the
// rest are still applied. The inputs are not rewritten, so a clamped value shows only after
// Populate runs again.
void DebugVehicleTuning::ApplyFromPanel(const DebugVehiclePanelComponents& p, CarView* car, MudSettings* mud) {
    VehicleController* controller = car ? car->carController.Get() : nullptr;
    if (!controller) return;
    auto& engine = controller->powertrain.engine;
    if (std::optional<float> kw = Read(p.input_EngineMaxPower)) SetEngineMaxPowerKw(engine, AtLeast(*kw, 1.0f));
    // The limiter is handled before the idle speed and is held to 1.2 times the idle the car had
    // so far; the new idle is then capped by the new limiter. With idle 900 and inputs of 6000 for
    // the limiter and 3500 for idle, the limiter becomes 6000 and idle stops at 3000.
    const float idleBefore = engine.idleRpm;
    if (std::optional<float> limiter = Read(p.input_RevLimiterRPM))
        engine.limiterRpm = AtLeast(*limiter, idleBefore * 1.2f);
    if (std::optional<float> idle = Read(p.input_EngineIdleRPM))
        engine.idleRpm = Limit(*idle, 100.0f, engine.limiterRpm * 0.5f);

    auto& gearbox = controller->powertrain.transmission;
    if (std::optional<float> ratio = Read(p.input_FinalDriveRatio)) gearbox.finalDriveRatio = AtLeast(*ratio, 0.1f);
    if (p.input_GearRatios && !IsBlank(p.input_GearRatios->Text())) {
        std::vector<float> ratios = ParseGearRatios(p.input_GearRatios->Text());
        // Text without a single valid number gives an empty list, and the car then keeps its
        // gears.
        if (!ratios.empty()) gearbox.SetGears(std::move(ratios));
    }
    // Comes after the limiter and idle inputs, whose new values bound the shift points even when
    // only one of them was edited.
    ApplyShiftPoints(gearbox, &engine, Read(p.input_UpshiftRPM), Read(p.input_DownshiftRPM));

    if (engine::Rigidbody* body = car->GetVehicleRigidbody())
        if (std::optional<float> mass = Read(p.input_VehicleMass)) body->SetMass(AtLeast(*mass, 100.0f));

    if (engine::vehicle::FuelModule* fuel = FuelOf(*car)) {
        if (std::optional<float> capacity = Read(p.input_FuelCapacity)) {
            fuel->capacity = AtLeast(*capacity, 1.0f);
            // A smaller tank must not hold more than its capacity: 55 litres in a tank cut to 40
            // become 40. A larger tank does not add fuel.
            fuel->amount = Limit(fuel->amount, 0.0f, fuel->capacity);
        }
        if (std::optional<float> multiplier = Read(p.input_FuelConsumptionMultiplier))
            fuel->consumptionMultiplier = AtLeast(*multiplier, 0.0f);
    }

    // The mud settings come from the caller, normally the pointer that Populate returned, not from
    // the car given here. Null skips this block alone.
    if (mud) {
// The optional's name is reused in each expansion; this works because it is scoped to its own if
// statement.
#define OFFROAD_READ_MUD(Name, field, lo, hi)                                                                          \
    if (std::optional<float> value = Read(p.input_Mud##Name)) mud->field = Limit(*value, lo, hi);
        OFFROAD_DEBUG_MUD_VALUES(OFFROAD_READ_MUD)
#undef OFFROAD_READ_MUD
    }

    if (std::optional<float> angle = Read(p.input_MaxSteerAngle))
        controller->steering.maxSteerAngle = Limit(*angle, 1.0f, 90.0f);
    if (std::optional<float> rate = Read(p.input_SteerRateLimitDegPerSec))
        controller->steering.maxSteeringSpeed = AtLeast(*rate, 10.0f);
    if (std::optional<float> torque = Read(p.input_BrakeMaxTorque))
        controller->brakes.maxTorque = AtLeast(*torque, 100.0f);
    if (std::optional<float> intensity = Read(p.input_BrakeOffThrottleIntensity))
        controller->brakes.brakeOffThrottleIntensity = Limit(*intensity, 0.0f, 1.0f);
    if (std::optional<float> time = Read(p.input_BrakeActuationTime))
        controller->brakes.actuationTime = Limit(*time, 0.0f, 1.0f);

    // The order of the reads must match the members of WheelValues. Inputs that give no number
    // become empty optionals, which ApplyWheels skips.
    ApplyWheels(*controller, WheelValues{Read(p.input_WheelSpringForce), Read(p.input_WheelSpringLength),
                                         Read(p.input_WheelDamperRate), Read(p.input_WheelLoadRating),
                                         Read(p.input_WheelLateralGrip), Read(p.input_WheelLongitudinalGrip),
                                         Read(p.input_WheelRollingResistance), Read(p.input_WheelMass)});

    // Asks for the surface again instead of remembering the one from Populate, so the values go to
    // whatever the car stands on now. Off a surface, these inputs are ignored.
    if (GroundPaint* surface = car->GetCurrentGroundPaint()) {
        engine::Material* material = SurfaceMaterial(*surface);
        if (material && material->HasProperty(DisplacementStrength))
            if (std::optional<float> depth = Read(p.input_MudMaxEffectiveDepth))
                material->SetFloat(DisplacementStrength, AtLeast(*depth, 0.0f));
        if (std::optional<float> reduction = Read(p.input_MudMaxMotorTorqueReduction))
            surface->maxMotorTorqueReduction = Limit(*reduction, 0.0f, 1.0f);
        if (std::optional<float> size = Read(p.input_MudSplashBaseSize))
            surface->splashBaseSize = AtLeast(*size, 0.1f);
        // Starts from the present scale so that an axis without a valid input keeps its size. The
        // floor of 0.01 keeps an axis from becoming zero or negative, which would flatten or
        // mirror the surface.
        engine::Vector3 scale = surface->GetTransform().LocalScale();
        if (std::optional<float> x = Read(p.input_MudMaterialColorR)) scale.x = AtLeast(*x, 0.01f);
        if (std::optional<float> y = Read(p.input_MudMaterialColorG)) scale.y = AtLeast(*y, 0.01f);
        if (std::optional<float> z = Read(p.input_MudMaterialColorB)) scale.z = AtLeast(*z, 0.01f);
        surface->GetTransform().SetLocalScale(scale);
    }
}

// The text follows the record's Fields list, the same list FromJson reads, so exported text can be
// imported again.
std::string DebugVehicleTuning::ToJson(const DebugVehicleSettingsData& data) {
    return engine::JsonSerializer::ToText(data, true);
}

// Works in stages and stops at the first that fails: parse the text, require an object, fill the
// record, check its numbers. No car is touched here, so a failed import changes nothing.
engine::Result<DebugVehicleSettingsData> DebugVehicleTuning::FromJson(std::string_view text) {
    engine::Result<engine::JsonValue> json = engine::JsonSerializer::ParseJson(text);
    if (!json) return engine::Failure{json.Error()};
    // An array or a bare number is valid JSON but has no members to read, so it gets a message of
    // its own.
    if (!json.Value().is_object()) return engine::Failure{NoRecordMessage};
    DebugVehicleSettingsData data;
    if (engine::Status status = engine::JsonSerializer::FromJson(json.Value(), data); !status)
        return engine::Failure{status.Error()};
    // A null member reads as NaN, which would pass every limit onto the car.
    bool finite = true;
    std::string bad;
    // A visitor for the record's Fields list that writes through references to the two locals
    // above. It changes no value, and only the first bad member is remembered, so the message
    // names that one.
    struct Check {
        bool& finite;
        std::string& bad;
        void Field(const char* name, float& value) {
            if (finite && !std::isfinite(value)) finite = false, bad = name;
        }
        // A single bad ratio rejects the list, and the message gives the list's name, not the
        // position within it.
        void Field(const char* name, std::vector<float>& values) {
            for (float value : values)
                if (finite && !std::isfinite(value)) finite = false, bad = name;
        }
        // An integer is always finite, but the overload is needed because Fields also visits
        // speedLimitUnits.
        void Field(const char*, int32_t&) {}
    } check{finite, bad};
    data.Fields(check);
    // For a null vehicleMass the message reads "vehicleMass: expected a finite number".
    if (!finite) return engine::Failure{bad + ": expected a finite number"};
    return data;
}

} // namespace game
