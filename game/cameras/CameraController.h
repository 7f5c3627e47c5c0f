#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"
#include "game/core/BaseController.h"

#include <string_view>
#include <vector>

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace game {

class GameWorld;

// The world scene's controller for the cameras' graphics: once the first car
// exists it switches the engine's quality level by the saved graphics
// quality, sets the world's render distance (the views' far clip) and arms
// the overhead cameras; a quality change later does the same again.
class CameraController : public BaseController {
public:
    struct QualityLevel {
        const char* name;
        float renderDistance;
    };
    // Indexed by quality 1..3.
    static constexpr QualityLevel QualityLevels[3] = {{"Low", 120.0f}, {"Medium", 200.0f}, {"Ultra", 350.0f}};
    // How near the car an overhead camera must be to stay on, metres.
    static constexpr float OrthoCameraDistance = 5.0f;

    explicit CameraController(engine::Component* routineRunner);
    ~CameraController() override;

    engine::Component* routineRunner = nullptr;
    GameWorld* gameWorld = nullptr;
    std::vector<engine::Ref<engine::Camera>> orthoCameras;
    int32_t cachedQualityGraphics = 2;
    bool graphicsInitialized = false;
    // A camera-mode cycle that nothing reads.
    int32_t cameraModeIndex = 0;
    int32_t currentCameraModeIndex = 0;
    bool includeTopMode = false;
    engine::Vector3 defaultOffset;
    float defaultMinFov = 0.0f;

    void Initialize() override;
    void Execute() override;
    void Dispose() override;

    void InitGraphics(int32_t quality);
    // Every active camera named "Ortho Camera" (any case), each given its
    // distance switch with the current car as target.
    std::vector<engine::Ref<engine::Camera>> SetupCameraSnowDeformable(float distance);
    // Switches the engine's quality level by name (any case); logs when none has it.
    void SetQuality(std::string_view name);
    void SetFarCamera(float value);

    void DisableFogAll();
    void SetTargetsForOrthoCameras(engine::Transform* target);
    void SetFarClip(float /*value*/) {}
    void SwitchCameraMode();
    void SetIncludeTopMode(bool value) { includeTopMode = value; }
    void ResetCameraMode() { cameraModeIndex = 0; }
    void StartCameraReload();

private:
    engine::Routine ReloadCamera();
    int CameraModeCount() const { return includeTopMode ? 6 : 5; }

    GameWorld* qualitySource = nullptr;
    engine::EventToken qualityToken = 0;
};

} // namespace game
