#pragma once

#include "engine/core/Result.h"
#include "engine/vehicle/SpeedLimiter.h"
#include "game/debug/DebugVehicleSettingsData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::vehicle {
class VehicleEngine;
class FuelModule;
} // namespace engine::vehicle

namespace game {

class CarView;
class DebugVehiclePanelComponents;
struct MudSettings;

// The developer tuning of one car: the record built from the car and applied
// to it, the panel's inputs filled from the car and written back, and the
// record's JSON. Nothing in play calls any of it.
//
// The vehicle package has no transmission inertia and no incline-dependent
// shift points: a record built from a car keeps the defaults of those two,
// their inputs stay empty and applying them changes nothing.
class DebugVehicleTuning {
public:
    static constexpr const char* MudStatusOnSurface = "Редактируете поверхность под колёсами.";
    static constexpr const char* MudStatusNoSurface = "Встаньте на грязь/снег — тогда можно редактировать.";
    static constexpr const char* StatusNoCar = "Нет автомобиля.";
    static constexpr const char* StatusExported = "Экспорт готов — выделите и скопируйте из поля выше.";
    static constexpr const char* StatusNothingToImport = "Вставьте JSON в поле или скопируйте в буфер.";
    static constexpr const char* StatusNoRecord = "Ошибка разбора JSON.";
    static constexpr const char* StatusImported = "Импорт применён.";
    static constexpr const char* StatusErrorPrefix = "Ошибка: ";

    // A limit of a to b: below a gives a, else above b gives b.
    static float Limit(float value, float lowest, float highest);

    // A typed number in the invariant culture; none for blank, malformed or
    // non-finite text (a NaN would slip through every limit).
    static std::optional<float> ParseValue(std::string_view text);
    // Gear ratios split at commas, semicolons and white space; unparsable
    // pieces are skipped. Empty when no number remains.
    static std::vector<float> ParseGearRatios(std::string_view text);
    static std::string FormatGearRatios(const std::vector<float>& ratios);

    // The record's speed units (0 m/s, 1 km/h, 2 mph) and the package's.
    static int32_t UnitsToRecord(engine::vehicle::SpeedUnits units);
    static std::optional<engine::vehicle::SpeedUnits> UnitsFromRecord(int32_t units);

    // Peak of the full-throttle power over the torque curve up to the rev
    // limiter, kW; setting it scales the curve.
    static float EngineMaxPowerKw(const engine::vehicle::VehicleEngine& engine);
    static void SetEngineMaxPowerKw(engine::vehicle::VehicleEngine& engine, float kw);

    // The car's fuel module: its own, else the vehicle controller's.
    static engine::vehicle::FuelModule* FuelOf(CarView& car);

    // None without a vehicle controller.
    static std::optional<DebugVehicleSettingsData> BuildFromCar(CarView& car);
    // False (and nothing changed) without a vehicle controller.
    static bool ApplyToCar(CarView& car, const DebugVehicleSettingsData& data);

    // Fills the inputs from the car and gives the mud settings shown (none
    // without a car or vehicle controller: then nothing is filled).
    static MudSettings* Populate(DebugVehiclePanelComponents& panel, CarView* car);
    // Writes the inputs that hold a number back to the car; the mud values
    // go to `mud` (skipped when none).
    static void ApplyFromPanel(const DebugVehiclePanelComponents& panel, CarView* car, MudSettings* mud);

    static std::string ToJson(const DebugVehicleSettingsData& data);
    // A record from JSON text. A failure names the problem; a text that is
    // valid JSON but no object (null) gives NoRecordMessage.
    static engine::Result<DebugVehicleSettingsData> FromJson(std::string_view text);
    static constexpr const char* NoRecordMessage = "the JSON holds no record";

    // The description label texts.
    static void SetDescriptions(DebugVehiclePanelComponents& panel);
};

} // namespace game
