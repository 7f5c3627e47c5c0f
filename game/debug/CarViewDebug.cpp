// A car's own tuning export and import, for authoring in the editor.
#include "engine/device/Clipboard.h"
#include "engine/log/Log.h"
#include "game/debug/DebugVehicleTuning.h"
#include "game/vehicles/CarView.h"

#include <algorithm>
#include <cctype>

namespace game {

// The export below takes an empty result to mean that the car has no controller.
std::optional<DebugVehicleSettingsData> CarView::BuildDebugVehicleSettingsDataFromThisCar() {
    return DebugVehicleTuning::BuildFromCar(*this);
}

void CarView::ApplyDebugVehicleSettingsDataToThisCar(const DebugVehicleSettingsData* data) {
    // Tested before the controller, so null data is ignored without a warning.
    if (!data) return;
    if (!carController) {
        engine::Log::Warning("ApplyDebugVehicleSettingsDataToThisCar: VehicleController is missing.");
        return;
    }
    DebugVehicleTuning::ApplyToCar(*this, *data);
}

void CarView::ContextExportDebugVehicleSettingsToJson() {
    std::optional<DebugVehicleSettingsData> data = BuildDebugVehicleSettingsDataFromThisCar();
    if (!data) {
        engine::Log::Warning("ContextExportDebugVehicleSettingsToJson: VehicleController is missing.");
        return;
    }
    // Reached only with data in hand, so a failed export leaves the earlier text and the clipboard
    // as they were.
    debugExportJson = DebugVehicleTuning::ToJson(*data);
    engine::Clipboard::SetText(debugExportJson);
    engine::Log::Info("Debug tuning JSON exported from car into 'debugExportJson' and system clipboard.");
}

void CarView::ContextImportDebugVehicleSettingsFromJson() {
    // all_of is true for an empty range, so an empty string counts as blank too. The unsigned char
    // parameter matters because isspace is undefined for negative values other than EOF.
    const bool blank = std::all_of(debugImportJson.begin(), debugImportJson.end(),
                                   [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) {
        engine::Log::Warning("ContextImportDebugVehicleSettingsFromJson: 'debugImportJson' is empty – paste JSON first.");
        return;
    }
    engine::Result<DebugVehicleSettingsData> parsed = DebugVehicleTuning::FromJson(debugImportJson);
    if (!parsed) {
        // The two failures are told apart by message text alone, so FromJson must return exactly
        // NoRecordMessage for the first.
        if (parsed.Error() == DebugVehicleTuning::NoRecordMessage)
            engine::Log::Warning("ContextImportDebugVehicleSettingsFromJson: Parsed JSON is null / invalid.");
        else
            engine::Log::Error("ContextImportDebugVehicleSettingsFromJson: Failed to parse JSON. " + parsed.Error());
        return;
    }
    // Checked here rather than through ApplyDebugVehicleSettingsDataToThisCar, which returns
    // nothing: the success line below would otherwise be logged even when no controller took the
    // data.
    if (!carController) {
        engine::Log::Warning("ApplyDebugVehicleSettingsDataToThisCar: VehicleController is missing.");
        return;
    }
    DebugVehicleTuning::ApplyToCar(*this, parsed.Value());
    engine::Log::Info("Debug tuning JSON imported to car from 'debugImportJson'.");
}

} // namespace game
