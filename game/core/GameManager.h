#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/cameras/FirstPersonCameraView.h"
#include "engine/vehicle/DashboardDisplay.h"
#include "engine/vehicle/VehicleChanger.h"
#include "engine/vehicle/VehicleController.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/navigation/NavigationSplineController.h"
#include "game/orders/OrdersConfig.h"
#include "game/vehicles/CarSpawner.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/FPSModeUIComponents.h"
#include "game/ui/TakeOrderPanelUIComponents.h"
#include "game/world/ChunkStreamingSystem.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class AmbientController;
class BaseController;
class CameraController;
class CarController;
class GameWorld;
class GroundPaintPoolController;
class LevelSpawnerController;
class MapController;
class RaycastController;
class MusicController;
class OrdersController;
class PlatformController;
class UIController;

// The host of the world scene's controllers. It waits until the streamer has
// the initial area in place (or the configured timeout allows going on),
// builds and initialises the controllers, and from then on runs their Execute
// every frame in array order, each at its own interval of unscaled time. When
// the scene goes it disposes them and saves. It also switches the objects that
// exist only during the tutorial and gives the mud model its tutorial assist.
class GameManager : public engine::Component {
public:
    // The loop order of the controllers, which is also the order of
    // initialisation and disposal.
    static constexpr int ControllerCount = 10;

    engine::Ref<FrostkarrCameraView> frostkarrCameraView;
    engine::Ref<FirstPersonCameraView> firstPersonCameraView;
    engine::Ref<ChunkStreamingSystem> chunkStreamingSystem;
    std::vector<engine::Ref<engine::GameObject>> activeObjectsDuringTutorial;
    std::vector<engine::Ref<engine::GameObject>> disabledObjectsDuringTutorial;
    engine::Ref<engine::Transform> tutorialSinkPoint;
    float tutorialSinkRampNearMeters = 12.0f;
    float tutorialSinkRampFarMeters = 70.0f;
    float tutorialSinkForceRadiusMeters = 6.0f;
    float tutorialSinkForceUnitsPerSecond = 0.45f;
    float tutorialLookAtOtherCarPitch = 12.0f;
    // Not used.
    engine::Ref<engine::Light> mainLight;
    // A camera-attached ambient effect shown at quality 2 and 3.
    engine::Ref<engine::ParticleSystem> graphicsQualityParticleSystem;
    bool startEditorMobileInput = false;
    bool includeTopMode = false;
    // Given to the car set-up.
    engine::Ref<CarSpawner> carSpawner;
    // The route line to the current destination; may be missing.
    engine::Ref<NavigationSplineController> navigationSplineController;
    // The orders of the world, handed to the orders controller.
    engine::AssetRef<OrdersConfig> ordersConfig;
    // The HUD's holders, given to the HUD controller.
    engine::Ref<DashboardUIComponents> dashboardUIComponents;
    engine::Ref<FPSModeUIComponents> fpsModeUIComponents;
    engine::Ref<TakeOrderPanelUIComponents> takeOrderPanelUIComponents;
    // The controllers are built and initialised; the loop runs from the frame after.
    bool allControllersInitialized = false;

    template <class V>
    void Fields(V& v) {
        v.Field("frostkarrCameraView", frostkarrCameraView);
        v.Field("firstPersonCameraView", firstPersonCameraView);
        v.Field("chunkStreamingSystem", chunkStreamingSystem);
        v.Field("activeObjectsDuringTutorial", activeObjectsDuringTutorial);
        v.Field("disabledObjectsDuringTutorial", disabledObjectsDuringTutorial);
        v.Field("tutorialSinkPoint", tutorialSinkPoint);
        v.Field("tutorialSinkRampNearMeters", tutorialSinkRampNearMeters);
        v.Field("tutorialSinkRampFarMeters", tutorialSinkRampFarMeters);
        v.Field("tutorialSinkForceRadiusMeters", tutorialSinkForceRadiusMeters);
        v.Field("tutorialSinkForceUnitsPerSecond", tutorialSinkForceUnitsPerSecond);
        v.Field("tutorialLookAtOtherCarPitch", tutorialLookAtOtherCarPitch);
        v.Field("mainLight", mainLight);
        v.Field("graphicsQualityParticleSystem", graphicsQualityParticleSystem);
        v.Field("startEditorMobileInput", startEditorMobileInput);
        v.Field("includeTopMode", includeTopMode);
        v.Field("carSpawner", carSpawner);
        v.Field("navigationSplineController", navigationSplineController);
        v.Field("ordersConfig", ordersConfig);
        v.Field("dashboardUIComponents", dashboardUIComponents);
        v.Field("fpsModeUIComponents", fpsModeUIComponents);
        v.Field("takeOrderPanelUIComponents", takeOrderPanelUIComponents);
    }

    GameManager();
    ~GameManager() override;

    // Run-time state.
    GameWorld* gameWorld = nullptr;
    std::unique_ptr<MapController> mapController;
    std::unique_ptr<PlatformController> platformController;
    std::unique_ptr<CameraController> cameraController;
    std::unique_ptr<CarController> carController;
    std::unique_ptr<UIController> uiController;
    // What the dashboard shows of the current car, and which car takes the driver's input.
    engine::vehicle::DashboardDisplay vehicleDashboard;
    engine::vehicle::VehicleChanger vehicleChanger;
    std::unique_ptr<MusicController> musicController;
    std::unique_ptr<AmbientController> ambientController;
    std::unique_ptr<GroundPaintPoolController> groundPaintPoolController;
    std::unique_ptr<game::OrdersController> ordersController;
    std::unique_ptr<RaycastController> raycastController;
    // No build constructs it.
    std::unique_ptr<LevelSpawnerController> levelSpawnerController;
    // The loop order; empty until built. Slots of controllers this build does
    // not have stay empty and are skipped.
    std::vector<BaseController*> controllers;
    std::vector<std::string> controllerNames;
    // Nothing clears it; the loop and the winch run only while it is set.
    bool IsSimulationRunning = true;

    NavigationSplineController* NavigationSpline() const { return navigationSplineController.Get(); }
    // None before BuildControllers.
    game::OrdersController* OrdersController() const { return ordersController.get(); }
    // None before BuildControllers.
    MapController* GetMapController() const { return mapController.get(); }

    float TutorialLookAtOtherCarPitch() const { return tutorialLookAtOtherCarPitch; }

    // The in-cabin view's camera while its object is active, else the
    // follow view's camera, or none.
    engine::Camera* GetActiveVehicleCamera() const;
    // The active vehicle camera's transform, else the world state's current
    // camera; none without a world state.
    engine::Transform* GetCurrentGameplayCameraTransform() const;
    // Shows the ambient effect on the current camera at quality 2 and above;
    // stops, clears and hides it otherwise.
    void ApplyGraphicsQualityParticleSystem(int quality);

    // What the mud model adds for a car during the tutorial.
    struct TutorialSinkAssist {
        float sinkPerMeterMultiplier = 1.0f;
        float extraSinkPerSecond = 0.0f;
    };
    TutorialSinkAssist GetTutorialSinkAssist(engine::Vector3 carWorldPosition, float currentSink) const;

    // The streamer's start area is in place: stops listening and builds the
    // controllers unless they are built or being built.
    void HandleInitialAreaFullyLoaded();
    // Constructs the controllers, sets their intervals and fills the loop
    // order. The construction order differs from the loop order.
    void BuildControllers();
    // Dispose of every controller in loop order, then of the world's anchors list.
    void DisposeControllers();
    // Switches the tutorial-only objects when the tutorial state has changed.
    void SyncTutorialOnlyObjects();
    // The saved quality when 1..3, else 2.
    int ResolveCurrentQualityGraphics() const;

    // Debug switches of the controller set.
    int GetControllerCount() const { return static_cast<int>(controllers.size()); }
    std::string GetControllerName(int index) const;
    bool GetControllerEnabled(int index) const;
    void SetControllerEnabled(int index, bool enabled);

    // Developer switch builders and handlers. Nothing in play calls them:
    // CreateControllerDebugUI and ApplyOrRestorePerfToggles are kept empty.
    void CreateControllerDebugUI() {}
    void ApplyOrRestorePerfToggles() {}
    // A button "Btn_" + name under the container whose press flips the switch;
    // its label reads name + " [OFF]" while the switch is on, else " [ON]".
    MyButton* AddHardDisableButton(engine::Transform* container, const std::string& name, std::function<bool()> getter,
                                   std::function<void(bool)> setter);
    // A 0.01..2 slider of the rendering resolution scale, kept in the
    // preference "Debug_ResolutionScale".
    engine::Slider* AddResolutionScaleSlider(engine::Transform* container);
    // The switch handlers: a controller's IsEnabled with its button's label
    // and tint, the world state's eight hard-disable switches, and streaming
    // (off while its component is missing or disabled).
    void ToggleControllerFromDebug(int index, MyButton* button);
    static void ShowDebugSwitch(MyButton* button, const std::string& name, bool on);
    struct DebugWorldSwitch {
        const char* name;
        bool GameWorld::*flag;
    };
    static const std::vector<DebugWorldSwitch>& DebugWorldSwitches();
    bool IsStreamingEnabledForDebug() const;
    void SetStreamingEnabledForDebug(bool enabled);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine InitialAreaTimeoutRoutine();
    engine::Routine SpawnAndInitialize();
    BaseController* ControllerAt(int index) const;
    void StopListeningForInitialArea();
    // Puts the ambient effect under the current gameplay camera when that changed.
    void ReattachParticleSystem();
    static void SaveCurrentGame();

    std::optional<bool> lastAppliedTutorialState;
    engine::Ref<engine::Transform> attachedParent;
    // Set when a spawn routine passes its first check, so a second start (the
    // timeout and the area event together) cannot build a second set.
    bool controllersBuildStarted = false;
    GameWorld* qualitySource = nullptr;
    engine::EventToken qualityToken = 0;
    engine::Ref<ChunkStreamingSystem> areaSource;
    engine::EventToken areaToken = 0;
};

} // namespace game
