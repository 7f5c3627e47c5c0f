#include "game/core/PlatformController.h"

#include "engine/device/Application.h"

namespace game {

PlatformController::PlatformController(bool startEditorMobileInput_) : startEditorMobileInput(startEditorMobileInput_) {}

void PlatformController::Initialize() {
    // Mobile input inside the content editor was never wired up; the answer is unused.
    [[maybe_unused]] const bool inEditor = engine::Application::IsEditor();
}

} // namespace game
