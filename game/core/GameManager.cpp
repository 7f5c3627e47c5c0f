/*
 * Brings the world scene up in stages and then drives it. Start subscribes to the streamer and
 * starts a timeout; the area event, or the timeout where the configuration permits, leads to
 * SpawnAndInitialize, which builds the controllers, initialises them in slot order and later hides
 * the loading screen. Update then runs the enabled controllers at their intervals, while
 * LateUpdate keeps the ambient effect on the camera in use. The flags controllersBuildStarted and
 * allControllersInitialized gate these paths, so that both triggers together give one build.
 * OnDestroy unsubscribes, disposes and saves, in that order.
 */
#include "game/core/GameManager.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "game/cameras/CameraController.h"
#include "game/core/BaseController.h"
#include "game/core/GameWorld.h"
#include "game/player/RaycastController.h"
#include "game/core/PlatformController.h"
#include "game/data/SaveSystem.h"
#include "game/ground/GroundPaintPoolController.h"
#include "game/ground/MudLog.h"
#include "game/orders/OrdersController.h"
#include "game/hud/UIController.h"
#include "game/map/MapController.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/FPSModeUIComponents.h"
#include "game/ui/TakeOrderPanelUIComponents.h"
#include "game/services/AmbientController.h"
#include "game/services/MusicController.h"
#include "game/vehicles/CarController.h"
#include "game/world/LevelSpawnerController.h"
#include "game/world/LoadingManager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Used when there is no configuration record.
constexpr float DefaultInitialChunkTimeout = 20.0f;
constexpr float DefaultDelayBeforeSpawn = 0.25f;
// How often the error repeats while the initial area still has not loaded.
constexpr double TimeoutRepeatSeconds = 10.0;

// Indices into controllers, and so the order in which they run. SlotNames must list its names in
// this same order, and ControllerCount must equal the number of entries.
enum Slot { MapSlot, PlatformSlot, CameraSlot, CarSlot, OrdersSlot, UISlot, RaycastSlot, GroundPaintPoolSlot, MusicSlot, AmbientSlot };

const char* const SlotNames[GameManager::ControllerCount] = {
    "Map", "Platform", "Camera", "Car", "Orders", "UI", "Raycast", "GroundPaintPool", "Music", "Ambient"};

const GameConfig* Config() {
    const GameWorld* world = GameWorld::Self;
    return world ? world->gameConfig.get() : nullptr;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// controllers: unique_ptr needs the complete type to delete one, so their headers must stay
// included above.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Start() {
    gameWorld = GameWorld::Self;
    MudLog::ApplyConfig();
    if (gameWorld) {
        gameWorld->currentCameraTransform =
            frostkarrCameraView && frostkarrCameraView->camera ? &frostkarrCameraView->camera->GetTransform() : nullptr;
        gameWorld->CurrentGameManager = this;
    }

    // The ground-paint pool is up before streaming starts: the chunks' mud and
    // snow surfaces register with it as they load instead of finding none.
    if (!groundPaintPoolController) {
        groundPaintPoolController = std::make_unique<GroundPaintPoolController>();
        groundPaintPoolController->Initialize();
    }

    if (chunkStreamingSystem) {
        // Subscribed before Init, so an area that completes inside Init is not missed. areaSource
        // remembers which streamer holds the subscription.
        areaSource = chunkStreamingSystem;
        areaToken = chunkStreamingSystem->OnInitialAreaFullyLoaded.Subscribe([this] { HandleInitialAreaFullyLoaded(); });
        chunkStreamingSystem->Init();
    }
    // Runs without a streamer too; the timeout is then the only trigger that Start sets up.
    StartCoroutine(InitialAreaTimeoutRoutine());

    if (gameWorld) {
        qualitySource = gameWorld;
        qualityToken = gameWorld->OnGraphicsQualityChanged.Subscribe(
            [this](int32_t quality) { ApplyGraphicsQualityParticleSystem(quality); });
    }
    // The handler runs only when the event fires, so the starting quality is applied by hand.
    ApplyGraphicsQualityParticleSystem(ResolveCurrentQualityGraphics());

    engine::Time::SetTimeScale(1.0f);
    SyncTutorialOnlyObjects();
}

engine::Routine GameManager::InitialAreaTimeoutRoutine() {
    const GameConfig* config = Config();
    const float timeout = config ? config->InitialChunkTimeout : DefaultInitialChunkTimeout;
    // Taken once: a later change of the record does not open the escape hatch.
    const bool allowSpawn = config ? config->AllowSpawnOnInitialChunkTimeout : false;
    co_await engine::Wait::RealSeconds(timeout);
    // Without permission to spawn, this only reports and keeps waiting. With the default timeout
    // the errors come after about 20, 30, 40 seconds and so on, until a build has started.
    for (;;) {
        // A build under way counts: the area came in, so neither the error nor a second build applies.
        if (allControllersInitialized || controllersBuildStarted) co_return;
        if (allowSpawn) {
            engine::Log::Warning(
                "[GameManager] Initial area did not load in time; spawning anyway (AllowSpawnOnInitialChunkTimeout).");
            // Unsubscribing first keeps a late area event from calling in during the build.
            StopListeningForInitialArea();
            co_await SpawnAndInitialize();
            co_return;
        }
        engine::Log::Error(
            "[GameManager] Initial chunk area did not finish loading within timeout \u2014 still waiting (terrain + "
            "neighbours + layers). Fix chunk scenes / Build Settings, or set "
            "GameConfig.AllowSpawnOnInitialChunkTimeout for a debug escape hatch.");
        co_await engine::Wait::RealSeconds(TimeoutRepeatSeconds);
    }
}

void GameManager::StopListeningForInitialArea() {
    // Clearing areaSource makes a second call do nothing, which matters because the event, the
    // timeout and OnDestroy all come through here.
    if (areaSource) areaSource->OnInitialAreaFullyLoaded.Unsubscribe(areaToken);
    areaSource = nullptr;
}

void GameManager::HandleInitialAreaFullyLoaded() {
    StopListeningForInitialArea();
    if (!allControllersInitialized && !controllersBuildStarted) StartCoroutine(SpawnAndInitialize());
}

engine::Routine GameManager::SpawnAndInitialize() {
    if (allControllersInitialized || controllersBuildStarted) co_return;
    // Set before the first wait, so that another start arriving during the delay finds it and
    // leaves.
    controllersBuildStarted = true;
    const GameConfig* config = Config();
    co_await engine::Wait::RealSeconds(config ? config->DelayAfterChunkLoadedBeforeSpawn : DefaultDelayBeforeSpawn);
    if (allControllersInitialized) co_return;

    // All controllers are constructed before the first Initialize, so one can already reach
    // another through this manager there.
    BuildControllers();
    for (BaseController* controller : controllers)
        if (controller) controller->Initialize();
    if (navigationSplineController) navigationSplineController->Initialize();
    // From here Update may run the controllers, although the loading screen is still up: the waits
    // below let frames pass with the loop active.
    allControllersInitialized = true;
    ApplyGraphicsQualityParticleSystem(ResolveCurrentQualityGraphics());
    if (chunkStreamingSystem) chunkStreamingSystem->InitAllMudInActiveScene();

    // The screen stays until the first car has spawned and the HUD is ready, then for two more
    // frames. A missing world or HUD controller ends its wait at once.
    GameWorld* world = GameWorld::Self;
    while (world && !world->IsInitialCarSpawnComplete) co_await engine::Wait::NextFrame();
    while (uiController && !uiController->IsUIInitialized()) co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();

    // GameWorld::Self is read afresh because the world can change or go during the waits. Without
    // a LoadingManager the state is not moved to Outdoors either.
    if (GameWorld::Self && GameWorld::Self->LoadingManager) {
        GameWorld::Self->currentGameState = eGameState::Outdoors;
        GameWorld::Self->LoadingManager->Hide();
    }
    if (GameWorld::Self && GameWorld::Self->currentGameData) {
        GameWorld::Self->currentGameData->HasEnteredGameLevelOnce = true;
        SaveCurrentGame();
    }
}

void GameManager::BuildControllers() {
    // Built in this order (the others' constructors have effects of their own);
    // run in the slot order.
    DashboardUIComponents* dashboard = dashboardUIComponents.Get();
    mapController = std::make_unique<MapController>(dashboard ? dashboard->mapPanelComponents.Get() : nullptr);
    // At most 20 runs a second. A controller given no interval here keeps 0, meaning every frame,
    // unless it sets its own.
    mapController->UpdateInterval = 0.05f;
    platformController = std::make_unique<PlatformController>(startEditorMobileInput);
    cameraController = std::make_unique<CameraController>(this);
    carController = std::make_unique<CarController>(carSpawner.Get());
    uiController = std::make_unique<UIController>(dashboardUIComponents.Get(), fpsModeUIComponents.Get(),
                                                  takeOrderPanelUIComponents.Get());
    musicController = std::make_unique<MusicController>();
    ambientController = std::make_unique<AmbientController>();
    // Made at Start, before the chunks; sets its own interval from the pool
    // configuration when initialised.
    if (!groundPaintPoolController) groundPaintPoolController = std::make_unique<GroundPaintPoolController>();
    ordersController = std::make_unique<game::OrdersController>(ordersConfig.Shared());
    ordersController->UpdateInterval = 0.1f;
    raycastController = std::make_unique<RaycastController>();
    musicController->UpdateInterval = 1.0f;
    ambientController->UpdateInterval = 0.5f;

    // The vector owns nothing: it holds plain pointers to what the unique_ptr members own.
    // Replacing a member without refilling its slot would leave the loop with a dangling pointer.
    // Until this point the count is 0 and the debug accessors find no controller.
    controllers.assign(ControllerCount, nullptr);
    controllers[MapSlot] = mapController.get();
    controllers[PlatformSlot] = platformController.get();
    controllers[CameraSlot] = cameraController.get();
    controllers[CarSlot] = carController.get();
    controllers[OrdersSlot] = ordersController.get();
    controllers[RaycastSlot] = raycastController.get();
    controllers[UISlot] = uiController.get();
    controllers[GroundPaintPoolSlot] = groundPaintPoolController.get();
    controllers[MusicSlot] = musicController.get();
    controllers[AmbientSlot] = ambientController.get();
    controllerNames.assign(std::begin(SlotNames), std::end(SlotNames));
}

void GameManager::Update() {
    // Ahead of the check below, so the tutorial objects follow the state even while the
    // controllers are not built or the simulation is stopped.
    SyncTutorialOnlyObjects();
    if (!allControllersInitialized || !IsSimulationRunning || controllers.empty()) return;
    // Unscaled, so the intervals keep their pace whatever the time scale is.
    const float now = engine::Time::UnscaledTime();
    for (BaseController* controller : controllers) {
        if (!controller || !controller->IsEnabled) continue;
        if (controller->UpdateInterval > 0.0f) {
            // With an interval of 0.5, a run at 10.0 makes the next one due at 10.5; if the first
            // frame after that comes at 10.52, the following run is due at 11.02. Missed runs are
            // not made up.
            if (now < controller->nextUpdateTime) continue;
            // Counted from this frame, not from the missed due time.
            controller->nextUpdateTime = now + controller->UpdateInterval;
        }
        controller->Execute();
    }
}

void GameManager::LateUpdate() {
    // Checked every late frame because a change between the cabin and follow views changes the
    // active camera without telling this class.
    if (gameWorld) ReattachParticleSystem();
}

engine::Camera* GameManager::GetActiveVehicleCamera() const {
    if (firstPersonCameraView && firstPersonCameraView->GetGameObject().ActiveInHierarchy() &&
        firstPersonCameraView->camera)
        return firstPersonCameraView->camera.Get();
    return frostkarrCameraView ? frostkarrCameraView->camera.Get() : nullptr;
}

engine::Transform* GameManager::GetCurrentGameplayCameraTransform() const {
    if (!GameWorld::Self) return nullptr;
    if (engine::Camera* camera = GetActiveVehicleCamera()) return &camera->GetTransform();
    return GameWorld::Self->currentCameraTransform.Get();
}

void GameManager::ApplyGraphicsQualityParticleSystem(int quality) {
    engine::ParticleSystem* effect = graphicsQualityParticleSystem.Get();
    if (!effect) return;
    auto* renderer = effect->GetComponent<engine::ParticleSystemRenderer>();
    // Forgetting the parent makes ReattachParticleSystem attach the effect again and reset its
    // pose, even if the camera is the same.
    attachedParent = nullptr;
    if (quality >= 2) {
        // The object must be active first: ReattachParticleSystem returns early for an inactive
        // one.
        effect->GetGameObject().SetActive(true);
        effect->emission.enabled = true;
        if (renderer) renderer->SetEnabled(true);
        if (!effect->IsPlaying()) effect->Play();
        ReattachParticleSystem();
    } else {
        effect->emission.enabled = false;
        // Cleared before the object is switched off, so no old particles reappear when the quality
        // rises again.
        effect->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        if (renderer) renderer->SetEnabled(false);
        effect->GetGameObject().SetActive(false);
    }
}

void GameManager::ReattachParticleSystem() {
    engine::ParticleSystem* effect = graphicsQualityParticleSystem.Get();
    if (!effect || !effect->GetGameObject().ActiveInHierarchy()) return;
    engine::Transform* camera = GetCurrentGameplayCameraTransform();
    // With no camera the effect stays under its present parent; with an unchanged one there is
    // nothing to do.
    if (!camera || camera == attachedParent.Get()) return;
    engine::Transform& transform = effect->GetTransform();
    transform.SetParent(camera, false);
    // The local pose is reset so the effect sits exactly on the camera, with no offset kept from
    // its former parent.
    transform.SetLocalPosition({});
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    attachedParent = camera;
}

// Belongs at the end of the component's life: it leaves the vector filled and
// allControllersInitialized set, so a later Update would still execute the disposed controllers.
void GameManager::DisposeControllers() {
    for (BaseController* controller : controllers)
        if (controller) controller->Dispose();
    // Made at Start: disposed here too when the world ended before the controllers were built.
    if (groundPaintPoolController &&
        std::find(controllers.begin(), controllers.end(), groundPaintPoolController.get()) == controllers.end())
        groundPaintPoolController->Dispose();
    if (navigationSplineController) navigationSplineController->DisposeController();
    if (gameWorld) gameWorld->environmentCranePoints.clear();
}

void GameManager::OnDestroy() {
    // qualitySource is a raw pointer, so it is followed only while it is still the current world;
    // one that has gone or been replaced is not touched.
    if (qualitySource && qualitySource == GameWorld::Self) qualitySource->OnGraphicsQualityChanged.Unsubscribe(qualityToken);
    qualitySource = nullptr;
    StopListeningForInitialArea();
    DisposeControllers();
    // Saved after disposal, so anything a controller writes to the game data in Dispose is
    // included.
    SaveCurrentGame();
}

void GameManager::SaveCurrentGame() {
    if (GameWorld::Self && GameWorld::Self->currentGameData) SaveSystem::Save(*GameWorld::Self->currentGameData);
}

void GameManager::SyncTutorialOnlyObjects() {
    if (activeObjectsDuringTutorial.empty() && disabledObjectsDuringTutorial.empty()) return;
    const GameWorld* world = GameWorld::Self;
    // A missing world or missing game data counts as not being in the tutorial.
    const bool inTutorial = world && world->currentGameData && !world->currentGameData->TutorialPassed;
    // An empty optional equals neither true nor false, so the first call that gets here applies
    // the state; later ones act only on a change.
    if (lastAppliedTutorialState == inTutorial) return;
    lastAppliedTutorialState = inTutorial;
    for (const auto& object : activeObjectsDuringTutorial)
        if (object) object->SetActive(inTutorial);
    for (const auto& object : disabledObjectsDuringTutorial)
        if (object) object->SetActive(!inTutorial);
}

// Gives one of three results. Outside the tutorial the defaults apply, multiplier 1 and no extra
// sinking. In the tutorial without a sink point the multiplier is 0. With a point it falls from 1
// near it to 0 far away, and extra sinking is added close to it.
GameManager::TutorialSinkAssist GameManager::GetTutorialSinkAssist(engine::Vector3 carWorldPosition,
                                                                   float currentSink) const {
    TutorialSinkAssist assist;
    const GameWorld* world = GameWorld::Self;
    if (!world || !world->currentGameData || world->currentGameData->TutorialPassed) return assist;
    if (!tutorialSinkPoint) {
        assist.sinkPerMeterMultiplier = 0.0f;
        return assist;
    }
    // Far is held at least 0.1 m beyond near, so span is negative however the fields are set. The
    // zero test below covers distances so large that adding 0.1 is lost in rounding.
    const float nearDistance = std::max(tutorialSinkRampNearMeters, 0.5f);
    const float farDistance = std::max(tutorialSinkRampFarMeters, nearDistance + 0.1f);
    const engine::Vector3 point = tutorialSinkPoint->Position();
    // Only the horizontal distance counts; a difference in height changes nothing.
    const float dx = carWorldPosition.x - point.x;
    const float dz = carWorldPosition.z - point.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    const float span = nearDistance - farDistance;
    // With the defaults 12 and 70, span is -58: at 41 m the result is (41 - 70) / -58 = 0.5, up to
    // 12 m it is 1, and from 70 m on it is 0.
    assist.sinkPerMeterMultiplier = span == 0.0f ? 0.0f : engine::Mathf::Clamp01((distance - farDistance) / span);
    // The extra rate stops once currentSink reaches 0.999. The radius is at least 0.1 m, and a
    // negative rate counts as 0.
    if (currentSink < 0.999f && distance <= std::max(tutorialSinkForceRadiusMeters, 0.1f))
        assist.extraSinkPerSecond = std::max(tutorialSinkForceUnitsPerSecond, 0.0f);
    return assist;
}

int GameManager::ResolveCurrentQualityGraphics() const {
    const GameWorld* world = GameWorld::Self;
    if (!world || !world->currentGameData) return 2;
    const int quality = world->currentGameData->QualityGraphics;
    // The fallback of 2 also meets the ambient effect's threshold, so a stored 0 or 7 leaves that
    // effect on.
    return quality >= 1 && quality <= 3 ? quality : 2;
}

BaseController* GameManager::ControllerAt(int index) const {
    // Before BuildControllers the count is 0, so every index gives null; callers must also expect
    // null from an empty slot.
    if (index < 0 || index >= GetControllerCount()) return nullptr;
    return controllers[static_cast<size_t>(index)];
}

std::string GameManager::GetControllerName(int index) const {
    if (index < 0 || index >= static_cast<int>(controllerNames.size())) return {};
    return controllerNames[static_cast<size_t>(index)];
}

bool GameManager::GetControllerEnabled(int index) const {
    const BaseController* controller = ControllerAt(index);
    return controller && controller->IsEnabled;
}

void GameManager::SetControllerEnabled(int index, bool enabled) {
    // Takes effect at the controller's next turn in Update. Its nextUpdateTime stands still while
    // it is off, so one switched on again after that time runs on its next turn.
    if (BaseController* controller = ControllerAt(index)) controller->IsEnabled = enabled;
}

} // namespace game
