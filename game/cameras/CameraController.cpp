/*
 * Applies one graphics quality to the engine's quality level, the world's render distance and the
 * overhead cameras. Initialize reads the saved quality and subscribes to its changes, Execute
 * waits for a car and applies it for the first time, and later changes reach InitGraphics straight
 * from the event. The camera-mode counters are separate from this path. Dispose has to run before
 * the object goes, because the subscription holds a pointer to it.
 */
#include "game/cameras/CameraController.h"

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/text/TextCase.h"
#include "engine/time/Wait.h"
#include "game/cameras/OrthoCameraManager.h"
#include "game/core/GameWorld.h"
#include "game/services/SettingsRules.h"

#include <string>

namespace game {

CameraController::CameraController(engine::Component* runner) : routineRunner(runner) {}

CameraController::~CameraController() { Dispose(); }

void CameraController::Initialize() {
    gameWorld = GameWorld::Self;
    if (gameWorld) {
        qualitySource = gameWorld;
        qualityToken = gameWorld->OnGraphicsQualityChanged.Subscribe([this](int32_t quality) { InitGraphics(quality); });
    }
    const int32_t saved = gameWorld && gameWorld->currentGameData ? gameWorld->currentGameData->QualityGraphics : 0;
    // A missing or out-of-range value, such as 0 or 7, becomes 2, which is Medium.
    cachedQualityGraphics = saved >= 1 && saved <= 3 ? saved : 2;
    cameraModeIndex = 0;
}

void CameraController::Execute() {
    const GameWorld* world = gameWorld ? gameWorld : GameWorld::Self;
    if (!world || !world->currentCarView || graphicsInitialized) return;
    InitGraphics(cachedQualityGraphics);
    // Once per world scene; the quality event does the rest.
    IsEnabled = false;
}

void CameraController::Dispose() {
    // The subscription is removed only while the same world is still the current one, so a pointer
    // to a world that has since been replaced is not followed. Clearing the pointer lets the
    // destructor call this again after an explicit Dispose without effect.
    if (qualitySource && qualitySource == GameWorld::Self) qualitySource->OnGraphicsQualityChanged.Unsubscribe(qualityToken);
    qualitySource = nullptr;
}

void CameraController::InitGraphics(int32_t quality) {
    IsEnabled = true;
    orthoCameras = SetupCameraSnowDeformable(OrthoCameraDistance);
    includeTopMode = false;
    // Quality 3 picks entry 2, "Ultra" with 350. Any other number leaves the quality level and
    // render distance as they are, while the cameras are still set up.
    if (quality >= 1 && quality <= 3) {
        const QualityLevel& level = QualityLevels[quality - 1];
        SetQuality(level.name);
        SetFarCamera(level.renderDistance);
    }
    IsEnabled = false;
    graphicsInitialized = true;
}

std::vector<engine::Ref<engine::Camera>> CameraController::SetupCameraSnowDeformable(float distance) {
    std::vector<engine::Ref<engine::Camera>> found;
    const GameWorld* world = GameWorld::Self;
    engine::Transform* car = world && world->currentCarView ? &world->currentCarView->GetTransform() : nullptr;
    // A copy: adding a component must not disturb the walk.
    const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
    for (engine::Camera* camera : cameras) {
        if (!engine::TextCase::EqualsIgnoreCase(camera->GetName(), "Ortho Camera")) continue;
        // Reuses a manager that is already there, so running this again on a quality change
        // updates its distance and target instead of adding a second one.
        auto* manager = camera->GetComponent<OrthoCameraManager>();
        if (!manager) manager = camera->GetGameObject().AddComponent<OrthoCameraManager>();
        manager->Initialize(distance, car);
        found.emplace_back(camera);
    }
    return found;
}

void CameraController::SetQuality(std::string_view name) {
    if (SettingsRules::SelectQualityByName(std::string(name)))
        engine::Log::Info("Quality set to: " + engine::Application::QualityLevelNames()[static_cast<size_t>(engine::Application::QualityLevel())]);
}

void CameraController::SetFarCamera(float value) {
    if (GameWorld::Self) GameWorld::Self->renderDistance = value;
}

void CameraController::DisableFogAll() {
    if (engine::GameObject* fog = engine::GameObject::Find("FogAll")) fog->SetActive(false);
}

void CameraController::SetTargetsForOrthoCameras(engine::Transform* target) {
    for (const auto& camera : orthoCameras)
        if (camera)
            if (auto* manager = camera->GetComponent<OrthoCameraManager>()) manager->target = target;
}

// With five modes index 4 wraps to 0; with the top mode included it goes on to 5 first.
void CameraController::SwitchCameraMode() { cameraModeIndex = (cameraModeIndex + 1) % CameraModeCount(); }

void CameraController::StartCameraReload() {
    if (routineRunner) routineRunner->StartCoroutine(ReloadCamera());
}

engine::Routine CameraController::ReloadCamera() {
    // The number of steps is fixed here. Five modes take about 0.25 seconds in all, one wait of
    // 0.05 after each switch, and the index ends at 0 wherever it began.
    const int count = CameraModeCount();
    for (int i = 0; i < count; ++i) {
        currentCameraModeIndex = i;
        SwitchCameraMode();
        co_await engine::Wait::Seconds(0.05);
    }
    cameraModeIndex = 0;
}

} // namespace game
