// The HUD's developer tuning panel and debug buttons. Initialize hides them
// all; only a developer's call of InitDebugVehiclePanel / InitDebugButtons
// binds them, and nothing in the game makes that call.
#include "engine/device/Clipboard.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Wait.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/data/GameData.h"
#include "game/data/PlayerConfig.h"
#include "game/data/SaveSystem.h"
#include "game/debug/DebugVehiclePanelComponents.h"
#include "game/debug/DebugVehicleTuning.h"
#include "game/hud/UIController.h"
#include "game/orders/UnlockableZoneView.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/vehicles/CarView.h"
#include "game/world/ChunkStreamingSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

namespace game {

namespace {

// Strips white space at both ends and keeps it inside: " a b " gives "a b". For blank text the two
// ends meet and the result is empty. The cast to unsigned char is needed because isspace is
// undefined for negative char values.
std::string Trimmed(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Lifts the car 2 m and sets it upright on its heading, still; the body is
// held kinematic for one frame so the move is not undone by the solver.
engine::Routine ResetCarPositionRoutine(engine::Ref<CarView> car) {
    // The car comes in as a Ref by value, so the routine's own frame holds it while suspended. A
    // missing car, controller or body ends the routine before anything changes.
    engine::vehicle::VehicleController* controller = car ? car->carController.Get() : nullptr;
    engine::Ref<engine::Rigidbody> body = controller ? controller->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) co_return;
    body->SetKinematic(true);
    const engine::Vector3 forward = body->Rotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
    // Only the horizontal part of the forward direction is used, so pitch and roll drop out.
    // Forward (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
    const float heading = std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg;
    const engine::Quaternion upright = engine::Quaternion::Euler(0.0f, heading, 0.0f);
    const engine::Vector3 position = body->Position() + engine::Vector3::Up() * 2.0f;
    body->SetPosition(position);
    body->SetRotation(upright);
    // Both velocities are cleared so the car does not carry its old motion or spin into the new
    // pose.
    body->SetVelocity(engine::Vector3());
    body->SetAngularVelocity(engine::Vector3());
    // The car's transform gets the same pose as the body, so the two agree before the routine
    // waits.
    car->GetTransform().SetPositionAndRotation(position, upright);
    co_await engine::Wait::NextFrame();
    // The body can be destroyed during the awaited frame, so the Ref is tested again.
    if (body) body->SetKinematic(false);
}

} // namespace

// The settings of the car that last filled the panel, looked up through the Ref on each call so
// that no raw pointer is kept. Null until a fill has succeeded, or once that car is gone.
MudSettings* UIController::DebugMudSettings() const {
    CarView* car = _debugMudSettingsCar.Get();
    return car ? &car->mudSettings : nullptr;
}

// Needs no earlier binding: it only deactivates objects, and skips those the HUD does not have.
void UIController::DisableDebugUiForReleaseBuild() {
    if (!ui) return;
    if (DebugVehiclePanelComponents* panel = ui->debugVehiclePanelComponents.Get()) SetActive(panel->root.Get(), false);
    SetActive(ui->controllerDebugPanel.Get(), false);
    for (MyButton* button : {ui->btn_UnloadAllChunks.Get(), ui->btn_UnloadAllDirt.Get(),
                             ui->btn_UnloadAllEnvironments.Get(), ui->btn_UnloadAllTrees.Get(),
                             ui->btn_OpenDebugPanel.Get(), ui->btn_OpenControllerDebug.Get()})
        if (button) button->GetGameObject().SetActive(false);
}

void UIController::InitDebugVehiclePanel() {
    DebugVehiclePanelComponents* panel = ui ? ui->debugVehiclePanelComponents.Get() : nullptr;
    if (!panel || !panel->root) return;
    // Starting hidden makes the first toggle an opening one, which also fills the inputs.
    panel->root->SetActive(false);
    panel->ShowPage(0);
    // The position in this array is the number passed to ShowPage, so the order must follow the
    // panel's pages. The loop below runs to PageCount, so the array needs at least that many
    // entries; a null button is skipped.
    MyButton* pages[] = {panel->btn_PageEngineTransmission.Get(), panel->btn_PageSteeringBrakes.Get(),
                         panel->btn_PageMassFuel.Get(), panel->btn_PageWheels.Get(), panel->btn_PageMud.Get()};
    // The page callbacks hold this Ref and not the raw pointer, so a press after the panel is gone
    // does nothing. Each also copies its own page number, as the loop variable is gone by then.
    engine::Ref<DebugVehiclePanelComponents> holder = panel;
    for (int page = 0; page < DebugVehiclePanelComponents::PageCount; ++page)
        if (pages[page]) pages[page]->AddOnUp(ButtonCallback([holder, page] {
            if (holder) holder->ShowPage(page);
        }));
    // The open and close buttons share one toggle, which decides by the panel's current state.
    if (ui->btn_OpenDebugPanel) ui->btn_OpenDebugPanel->AddOnUp(this, &UIController::ToggleDebugVehiclePanel);
    if (panel->btn_Close) panel->btn_Close->AddOnUp(this, &UIController::ToggleDebugVehiclePanel);
    if (ui->btn_OpenControllerDebug)
        ui->btn_OpenControllerDebug->AddOnUp(this, &UIController::ToggleControllerDebugPanel);
    if (panel->btn_Apply) panel->btn_Apply->AddOnUp(this, &UIController::ApplyDebugVehicleSettingsFromUI);
    if (panel->btn_ExportJson) panel->btn_ExportJson->AddOnUp(this, &UIController::ExportDebugVehicleSettingsToJson);
    if (panel->btn_ImportJson)
        panel->btn_ImportJson->AddOnUp(this, &UIController::ImportDebugVehicleSettingsFromJson);
    if (panel->btn_ResetPosition) panel->btn_ResetPosition->AddOnUp(this, &UIController::OnDebugResetCarPosition);
    if (panel->btn_LevelUpDebug) panel->btn_LevelUpDebug->AddOnUp(this, &UIController::GrantDebugOneLevel);
    if (panel->btn_LevelUpDebug20)
        panel->btn_LevelUpDebug20->AddOnUp(this, &UIController::GrantDebugProgressionBundle);
    DebugVehicleTuning::SetDescriptions(*panel);
}

void UIController::InitDebugButtons() {
    if (!ui) return;
    // These handlers are passed without an object, so unlike the panel's buttons they do not call
    // back into this controller.
    if (ui->btn_UnloadAllChunks) ui->btn_UnloadAllChunks->AddOnUp(ButtonCallback(&ChunkStreamingSystem::DebugUnloadAllChunks));
    if (ui->btn_UnloadAllDirt) ui->btn_UnloadAllDirt->AddOnUp(ButtonCallback(&ChunkStreamingSystem::DebugUnloadAllDirt));
    if (ui->btn_UnloadAllEnvironments)
        ui->btn_UnloadAllEnvironments->AddOnUp(ButtonCallback(&ChunkStreamingSystem::DebugUnloadAllEnvironments));
    if (ui->btn_UnloadAllTrees) ui->btn_UnloadAllTrees->AddOnUp(ButtonCallback(&ChunkStreamingSystem::DebugUnloadAllTrees));
}

void UIController::ToggleDebugVehiclePanel() {
    DebugVehiclePanelComponents* panel = ui ? ui->debugVehiclePanelComponents.Get() : nullptr;
    if (!panel || !panel->root) return;
    const bool open = !panel->root->ActiveSelf();
    panel->root->SetActive(open);
    // Each opening refills the inputs from the current car, so values typed earlier but not
    // applied are replaced.
    if (open) PopulateDebugVehiclePanelFromCar();
}

void UIController::ToggleControllerDebugPanel() {
    if (!ui || !ui->controllerDebugPanel) return;
    ui->controllerDebugPanel->SetActive(!ui->controllerDebugPanel->ActiveSelf());
}

void UIController::PopulateDebugVehiclePanelFromCar() {
    DebugVehiclePanelComponents* panel = ui ? ui->debugVehiclePanelComponents.Get() : nullptr;
    if (!panel) return;
    CarView* car = CurrentCar();
    // Populate accepts a null car and then fills nothing. The remembered car changes only after a
    // successful fill, so it keeps matching the mud values on show.
    if (DebugVehicleTuning::Populate(*panel, car)) _debugMudSettingsCar = car;
}

void UIController::RefreshDebugVehiclePanelIfOpen() {
    DebugVehiclePanelComponents* panel = ui ? ui->debugVehiclePanelComponents.Get() : nullptr;
    // A closed panel is left alone, since opening it fills it anyway.
    if (panel && panel->root && panel->root->ActiveSelf()) PopulateDebugVehiclePanelFromCar();
}

void UIController::ApplyDebugVehicleSettingsFromUI() {
    DebugVehiclePanelComponents* panel = ui ? ui->debugVehiclePanelComponents.Get() : nullptr;
    if (!panel) return;
    // Most inputs go to the car being driven now, but the mud values go to the car remembered at
    // the last fill. Null mud settings skip only the mud part.
    DebugVehicleTuning::ApplyFromPanel(*panel, CurrentCar(), DebugMudSettings());
}

std::optional<DebugVehicleSettingsData> UIController::BuildDebugVehicleDataFromCar() {
    CarView* car = CurrentCar();
    if (!car) return std::nullopt;
    // Also empty when the car has no vehicle controller, so the export reports both cases as no
    // car.
    return DebugVehicleTuning::BuildFromCar(*car);
}

void UIController::ApplyDebugVehicleDataToCar(const DebugVehicleSettingsData* data) {
    CarView* car = CurrentCar();
    // The result of ApplyToCar is dropped here, so a caller that must report failure has to check
    // the car and its controller first, as the import does.
    if (data && car) DebugVehicleTuning::ApplyToCar(*car, *data);
}

// Accepts a null panel, so the export and import can report without checking for one.
void UIController::SetJsonStatus(DebugVehiclePanelComponents* panel, const std::string& message) {
    if (panel && panel->txt_JsonStatus) panel->txt_JsonStatus->SetText(message);
}

void UIController::ExportDebugVehicleSettingsToJson() {
    DebugVehiclePanelComponents* panel = ui ? ui->debugVehiclePanelComponents.Get() : nullptr;
    std::optional<DebugVehicleSettingsData> data = BuildDebugVehicleDataFromCar();
    if (!data) {
        SetJsonStatus(panel, DebugVehicleTuning::StatusNoCar);
        return;
    }
    const std::string json = DebugVehicleTuning::ToJson(*data);
    // The clipboard is filled whether or not there is a panel or an output field.
    engine::Clipboard::SetText(json);
    if (panel && panel->input_ExportJson) panel->input_ExportJson->SetTextWithoutNotify(json);
    SetJsonStatus(panel, DebugVehicleTuning::StatusExported);
}

// Picks the text, parses it, checks for a car, applies the record and refills the panel. Each
// early exit sets a status and leaves the car unchanged.
void UIController::ImportDebugVehicleSettingsFromJson() {
    DebugVehiclePanelComponents* panel = ui ? ui->debugVehiclePanelComponents.Get() : nullptr;
    std::string text;
    if (panel && panel->input_ImportJson) text = Trimmed(panel->input_ImportJson->Text());
    const std::string clipboard = Trimmed(engine::Clipboard::GetText());
    // A stray character in the field does not hide JSON on the clipboard.
    if (!clipboard.empty() && text.size() < 2) text = clipboard;
    // Reached with empty text only when both field and clipboard are blank. A field of "x" yields
    // to a filled clipboard, a field of "{}" wins over it, and "x" with a blank clipboard goes on
    // to the parser.
    if (text.empty()) {
        SetJsonStatus(panel, DebugVehicleTuning::StatusNothingToImport);
        return;
    }
    engine::Result<DebugVehicleSettingsData> parsed = DebugVehicleTuning::FromJson(text);
    if (!parsed) {
        // FromJson marks valid JSON that is no object with this exact message, which gets its own
        // status text. Other failures show the parser's message after the prefix.
        SetJsonStatus(panel, parsed.Error() == DebugVehicleTuning::NoRecordMessage
                                 ? std::string(DebugVehicleTuning::StatusNoRecord)
                                 : DebugVehicleTuning::StatusErrorPrefix + parsed.Error());
        return;
    }
    // Without a car nothing would be applied: say so rather than report success.
    CarView* car = CurrentCar();
    // The controller is checked too, because without one ApplyToCar changes nothing and the helper
    // below would not tell.
    if (!car || !car->carController) {
        SetJsonStatus(panel, DebugVehicleTuning::StatusNoCar);
        return;
    }
    try {
        ApplyDebugVehicleDataToCar(&parsed.Value());
        // Refilling after the apply makes the inputs show what the car now holds, not what the
        // JSON asked for. An exception from either step skips the success status.
        PopulateDebugVehiclePanelFromCar();
        SetJsonStatus(panel, DebugVehicleTuning::StatusImported);
    } catch (const std::exception& failure) {
        SetJsonStatus(panel, DebugVehicleTuning::StatusErrorPrefix + std::string(failure.what()));
    }
}

void UIController::GrantDebugOneLevel() { GrantDebugLevels(1, false); }

void UIController::GrantDebugProgressionBundle() { GrantDebugLevels(20, true); }

// Grants levels, then optionally zones, then saves. Without a world or game data it does nothing,
// not even save.
void UIController::GrantDebugLevels(int32_t levelsToGrant, bool unlockAllZones) {
    GameWorld* world = World();
    if (!world || !world->currentGameData) return;
    GameData& data = *world->currentGameData;
    // The table's length is the highest level that can be granted. With no table the level step is
    // skipped, but zones and saving still go ahead.
    if (world->playerConfig && !world->playerConfig->ExperienceLevelTable.empty()) {
        const auto tableLength = static_cast<int32_t>(world->playerConfig->ExperienceLevelTable.size());
        const int32_t before = data.CurrentPlayerLevel;
        data.CurrentPlayerExperience = 0;
        // The sum is taken in 64 bits so it cannot overflow before the cap, and a negative grant
        // counts as zero. At level 45 with a table of 50 entries, a grant of 20 wants 65 and gives
        // 50.
        const int64_t wanted = static_cast<int64_t>(before) + std::max(0, levelsToGrant);
        data.CurrentPlayerLevel = static_cast<int32_t>(std::min<int64_t>(wanted, tableLength));
        // Raised after the new level is stored, and not at all when the cap left the level as it
        // was.
        if (data.CurrentPlayerLevel != before) world->PlayerLeveledUp(data.CurrentPlayerLevel);
    }
    if (unlockAllZones) UnlockAllZonesForDebug(*world);
    // Saving comes last so that it follows both the level and the zone changes.
    SaveSystem::Save(data);
}

void UIController::UnlockAllZonesForDebug(GameWorld& world) {
    // Unlocking raises events that may change the list: walk a copy.
    const std::vector<engine::Ref<UnlockableZoneView>> zones = world.unlockableZones;
    // Both tests run just before each unlock, so a zone that an earlier unlock removed or opened
    // is skipped.
    for (const engine::Ref<UnlockableZoneView>& zone : zones)
        if (zone && !zone->IsUnlocked) zone->Unlock();
}

void UIController::OnDebugResetCarPosition() {
    GameWorld* world = World();
    GameManager* host = world ? world->CurrentGameManager.Get() : nullptr;
    if (!host) return;
    // The routine outlives this call, so the game manager runs it. A null current car is passed
    // on, and the routine then ends at once.
    host->StartCoroutine(ResetCarPositionRoutine(engine::Ref<CarView>(CurrentCar())));
}

} // namespace game
