/*
 * Gathers the game's tunable values in one plain record, whose single method hands the members to
 * a visitor. The member initializers supply defaults, and a visitor that fills the record replaces
 * the ones it has values for. Larger groups of settings are nested records held by value, while
 * the audio and navigation settings are separate assets held by reference. Nothing here checks
 * ranges, the order of min and max pairs or whether an asset is set, so the content and the code
 * that reads the record have to agree on them.
 */
#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/Sprite.h"
#include "game/data/AudioConfig.h"
#include "game/data/CarConfig.h"
#include "game/data/CarTypesConfig.h"
#include "game/data/GroundPaintPoolConfig.h"
#include "game/data/MudConfigs.h"
#include "game/data/ObjectiveIconConfig.h"
#include "game/data/SurfaceTorqueModifier.h"
#include "game/data/TPSCameraSettings.h"
#include "game/data/VehicleData.h"
#include "game/navigation/NavigationSplineConfig.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The main configuration record, authored as "config/GameConfig". The values
// here are the class defaults; the content overrides them. Read-only at run
// time except for the camera-sensitivity setting, which rescales the look
// sensitivities.
struct GameConfig {
    // Services and general.
    std::string analyticsID;
    std::string appKey;
    // 600 seconds is ten minutes.
    float intersDelaySeconds = 600.0f;
    // Limit and step do not divide evenly: 0.25 / 0.015 is about 16.7, so 16 steps give 0.24 and a
    // 17th would give 0.255. Code that adds steps has to clamp to the limit.
    float maxHoodCameraOffset = 0.25f;
    float stepHoodCameraOffset = 0.015f;
    // The two names are easy to confuse: the one ending in Min holds the smaller distance, 1.5
    // against 10.
    float minDistForCarInteractions = 10.0f;
    float minDistForCarInteractionsMin = 1.5f;
    // Counted in frames, so the rate of checks follows the frame rate: with 2, a game at 60 frames
    // per second checks 30 times a second, and one at 30 checks 15 times. It has to stay at 1 or
    // more.
    int32_t carInteractionCheckEveryNFrames = 2;
    float carPhysicsWakeNearbyRadius = 55.0f;
    // Authored; none in a record made in code.
    std::shared_ptr<TPSCameraSettings> tpsCameraSettings;
    // Yaw and pitch are separate factors; by default pitch is 0.12 / 0.2 = 0.6 of yaw. Code that
    // rescales them should keep the authored values as its base, since scaling an already scaled
    // value would add up over repeated changes.
    float fpsInCarYawSensitivity = 0.2f;
    float fpsInCarPitchSensitivity = 0.12f;
    float fpsInCarLookSmooth = 10.0f;
    float fpsInCarLookDeadZone = 0.01f;
    bool fpsInCarHeadBobEnabled = true;
    // Three separate instances of one record type, so a change to one leaves the other two as they
    // are.
    ObjectiveIconConfig objectiveIconConfig;
    ObjectiveIconConfig winchIconConfig;
    ObjectiveIconConfig winchIconConfigForNonCar;
    // The audio configuration asset ("config/AudioConfig").
    engine::AssetRef<AudioConfig> audioConfig;
    // Sprites are "<sheet>/<sprite>" assets.
    engine::AssetRef<engine::Sprite> startEngineSprite;
    engine::AssetRef<engine::Sprite> stopEngineSprite;
    // Has no initializer here, unlike the overlay colours further down, so its starting value is
    // whatever a default Color holds.
    engine::Color engineStartOverlayColor;
    float fuelTransferRate = 10.0f;
    // Length of a test drive.
    float trialTimeSeconds = 300.0f;

    // Winch.
    float _maxRopeLength = 50.0f;
    // WinchSpeed and WinchMaxPullSpeed below both default to 3 but are independent fields;
    // changing one does not move the other.
    float WinchSpeed = 3.0f;
    float WinchForce = 20000.0f;
    float WinchPullAcceleration = 90.0f;
    float WinchPullAccelerationSmoothing = 240.0f;
    // Half of WinchPullAcceleration by default, 45 against 90, so passive tension is set weaker
    // than an active pull.
    float WinchPassiveTensionAcceleration = 45.0f;
    // A ratio just under 1. Taken as a share of the rope's length, 0.995 of a 50 unit rope is
    // 49.75, so tension would begin within the last 0.25 units.
    float WinchPassiveTensionTightnessStart = 0.995f;
    float WinchMaxPullSpeed = 3.0f;
    float WinchSpring = 10000.0f;
    float WinchDamper = 1500.0f;
    // The car-to-car pair is much softer than the general pair above: the spring is 900 instead of
    // 10000 and the damper 280 instead of 1500. Damping falls less than stiffness, from 10000 /
    // 1500, about 6.7, to 900 / 280, about 3.2, so tune the two values of a pair together.
    float WinchCarToCarSpring = 900.0f;
    float WinchCarToCarDamper = 280.0f;
    bool WinchUseForce = true;
    // The switch for the rollover values that follow; they are kept in the record even when it is
    // false.
    bool WinchEnableRolloverAssist = true;
    float WinchRolloverAssistTorque = 14.0f;
    float WinchRolloverSideLocalXThreshold = 0.35f;
    // As a dot product of two unit up vectors, 0.35 corresponds to a tilt of about 70 degrees,
    // since arccos(0.35) is 69.5. A lower threshold means a larger tilt. It equals the side
    // threshold above by default, but the two are set separately.
    float WinchRolloverFlippedUpDotThreshold = 0.35f;
    bool WinchEnableCrawlAssist = true;
    float WinchCrawlAssistThrottle = 0.16f;
    // Shorter than the display distance below, 4 against 14, so between the two a target can be
    // shown while still out of reach.
    float WinchOnFootInteractDistance = 4.0f;
    float WinchOnFootTargetDisplayDistance = 14.0f;
    // Speed and duration together bound the movement: 12 units per second for 0.6 seconds covers
    // 7.2 units.
    float WinchOnFootRetractSpeed = 12.0f;
    float WinchOnFootRetractDuration = 0.6f;

    // Interaction overlay and HUD appearance.
    float fuelIconVerticalOffset = 1.5f;
    float enterIconVerticalOffset = 1.5f;
    float dashboardUIFadeInDurationSeconds = 0.45f;
    // Unscaled time goes on while the game's time scale is 0, so with true the fade can finish in
    // a paused game.
    bool dashboardUIFadeInUseUnscaledTime = true;
    engine::Color fuelOverlayColor{0.0f, 1.0f, 1.0f, 1.0f};
    engine::Color enterOverlayColor{0.0f, 1.0f, 0.0f, 1.0f};
    // Byte values brought into the 0..1 range: 235 / 255 is about 0.922 and 4 / 255 about 0.016.
    // The f suffixes matter, because the integer division 235 / 255 would give 0.
    engine::Color ropeOverlayColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    engine::AssetRef<engine::Sprite> ropeIcon;
    engine::AssetRef<engine::Sprite> winchPointIcon;
    engine::AssetRef<engine::Sprite> crossIcon;
    engine::AssetRef<engine::Sprite> enterCarIcon;
    engine::AssetRef<engine::Sprite> transferFuelIcon;
    engine::AssetRef<engine::Sprite> UnlockZoneIcon;
    engine::AssetRef<engine::Sprite> TakeOrderIcon;
    engine::AssetRef<engine::Sprite> TurnInOrderIcon;
    // The active colours are separate for the two frame-rate buttons, while one inactive colour
    // serves both. Active defaults to white and inactive to mid-grey, with full alpha in each
    // case.
    engine::Color Fps30ButtonActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color Fps60ButtonActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color FpsButtonInactiveColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color PostProcessingOnColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color PostProcessingOffColor{0.5f, 0.5f, 0.5f, 1.0f};
    // Two picker modes with a colour and a font colour each; the font colours follow as their own
    // pair, so a new background colour may need a matching change there.
    engine::Color ColorPickerHsModeColor{0.25f, 0.8f, 1.0f, 1.0f};
    engine::Color ColorPickerHvModeColor{1.0f, 0.55f, 0.2f, 1.0f};
    engine::Color ColorPickerHsModeFontColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color ColorPickerHvModeFontColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color OrdersRewardAvailableColor{1.0f, 0.82f, 0.2f, 1.0f};
    engine::Color OrdersRewardLockedColor{0.55f, 0.5f, 0.4f, 1.0f};
    // The same white and grey as the frame-rate and post-processing buttons, but stored again, so
    // restyling one group does not carry over to this one.
    engine::Color OrdersFilterButtonOnColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color OrdersFilterButtonOffColor{0.5f, 0.5f, 0.5f, 1.0f};

    // World map, route line and objective overlay.
    engine::AssetRef<engine::Sprite> MapTakeOrderZoneIcon;
    engine::AssetRef<engine::Sprite> MapUnlockZoneIcon;
    engine::AssetRef<engine::Sprite> MapRepairZoneIcon;
    engine::AssetRef<engine::Sprite> MapFuelUpZoneIcon;
    engine::AssetRef<engine::Sprite> MapObjectiveIcon;
    engine::AssetRef<engine::Sprite> MapObjectiveDestinationIcon;
    engine::AssetRef<engine::Sprite> MapOtherCarIcon;
    engine::AssetRef<NavigationSplineConfig> navigationSplineConfig;
    // The overlay has its own icons and colours beside the Map ones above. Replacing a map icon
    // therefore leaves the overlay's unchanged.
    engine::AssetRef<engine::Sprite> OverlayTakeOrderZoneIcon;
    engine::AssetRef<engine::Sprite> OverlayPickupObjectiveIcon;
    engine::AssetRef<engine::Sprite> OverlayTurnInObjectiveIcon;
    engine::Color OverlayTakeOrderZoneColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color OverlayPickupObjectiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color OverlayTurnInObjectiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color MapTextColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Fonts by FontRegistry name ("Korean", ...).
    std::string koreanFont;
    std::string hindiFont;
    std::string urduFont;
    // A and B are the two ends of a colour change that runs back and forth, so swapping them
    // alters just where it begins. This A is the same yellow as ropeOverlayColor, written out
    // again.
    engine::Color MapDestinationPingpongColorA{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    engine::Color MapDestinationPingpongColorB{1.0f, 1.0f, 1.0f, 1.0f};
    float MapDestinationPingpongSpeed = 2.0f;
    engine::Color MapTakeOrderPingpongColorA{1.0f, 0.894f, 0.478f, 1.0f};
    engine::Color MapTakeOrderPingpongColorB{1.0f, 0.776f, 0.0f, 1.0f};
    // Slower than the destination's by default: 1.25 / 2.0 is 0.625 of its speed.
    float MapTakeOrderPingpongSpeed = 1.25f;
    engine::Color MapUnlockZonePingpongColorA{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color MapUnlockZonePingpongColorB{1.0f, 1.0f, 1.0f, 1.0f};
    float MapUnlockZonePingpongSpeed = 2.0f;
    // Bytes scaled to 0..1 again: 221 / 255 is about 0.867 and 166 / 255 about 0.651.
    engine::Color MapEligibleZoneFogColor{221.0f / 255.0f, 166.0f / 255.0f, 0.0f, 1.0f};
    // Size and origin have no values here. They describe the authored world, so the content must
    // supply both, and they have to change together with the map.
    engine::Vector2 MapWorldSize;
    engine::Vector2 MapWorldOrigin;
    float MapZoomSpeed = 0.1f;
    // The maximum is declared before the minimum; the default range is 1 to 25.
    float MapZoomMax = 25.0f;
    float MapZoomMin = 1.0f;
    // Start and target zoom belong to one movement, from 0.7 to 1.8. With a start delay of 0.1 and
    // a move of 1.7, it ends 1.8 after it was begun.
    float MapUnlockRevealStartZoom = 0.7f;
    float MapUnlockRevealTargetZoom = 1.8f;
    float MapUnlockRevealStartDelay = 0.1f;
    float MapUnlockRevealMoveDuration = 1.7f;
    engine::Color MapUnlockRevealFogColorA{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Color MapUnlockRevealFogColorB{1.0f, 0.45f, 0.05f, 1.0f};
    // Half of one flicker, the way from colour A to colour B; there and back takes twice this,
    // 0.24.
    float MapUnlockRevealFogFlickerHalfDuration = 0.12f;
    int32_t MapUnlockRevealFogFlickerLoops = 4;
    float MapUnlockRevealArrowDuration = 0.22f;
    // Delay and duration add up to 0.3 for the text, longer than the arrow's 0.22. Counted from
    // the same moment, the text finishes 0.08 after the arrow, so changing one value shifts that
    // overlap.
    float MapUnlockRevealArrowTextDelay = 0.1f;
    float MapUnlockRevealArrowTextDuration = 0.2f;
    engine::Color MapUnlockRevealArrowColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color MapUnlockRevealArrowTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    float MapObjectiveIconScale = 0.7f;
    float MapObjectiveIconVisibilityMultiplier = 1.4f;
    engine::Vector2 MapObjectiveIconOffset{0.0f, 15.0f};
    engine::Vector2 MapRouteLineOffset;
    // Off by default; the MapDebugTeleport values that follow belong to this switch.
    bool MapDebugTeleportEnabled = false;
    float MapDebugTeleportHeightOffset = 0.5f;
    // Physics layer mask.
    uint32_t MapDebugTeleportRaycastLayer = engine::AllLayers;
    // The height a downward ray would start from, so ground above 500 would be missed.
    // MainMenuSpawnRaycastSkyHeight has the same default and must be raised separately for a
    // taller world.
    float MapDebugTeleportSkyHeight = 500.0f;
    float MapDebugTeleportChunkLoadDelay = 0.25f;
    bool FallThroughProtectionEnabled = true;
    // Has to lie below the lowest ground a car or player can properly reach, or the protection
    // would act on someone who has not fallen through. The cooldown below spaces out repeated
    // rescues.
    float FallThroughProtectionMinY = -50.0f;
    float FallThroughProtectionHeightOffset = 0.5f;
    float FallThroughProtectionCooldownSeconds = 2.0f;

    // World entry and streaming.
    float DelayAfterChunkLoadedBeforeSpawn = 0.25f;
    float InitialChunkTimeout = 20.0f;
    // Decides what a timeout of the first chunk means: with the default false, running out of the
    // 20 seconds above does not by itself permit a spawn.
    bool AllowSpawnOnInitialChunkTimeout = false;
    float DelayAfterChunkLoaded = 0.1f;
    // Physics layer mask.
    uint32_t MainMenuSpawnRaycastLayer = engine::AllLayers;
    float MainMenuSpawnRaycastSkyHeight = 500.0f;
    float MainMenuSpawnHeightOffset = 0.5f;
    int32_t chunkStreamingChunksPerRow = 4;
    // On a square grid, an inner chunk has 8 neighbours with diagonals and 4 without, so this
    // switch can double the neighbours to load.
    bool chunkStreamingLoadDiagonalNeighbors = true;
    std::string chunkStreamingCenterMarkerName = "ChunkCenter";
    std::vector<int32_t> chunkStreamingPreloadChunkIndexes;
    // An index depends on chunkStreamingChunksPerRow: counted row by row from 0 with 4 in a row,
    // 33 is row 8, column 1. If the row length changes, indexes stored here and in the preload
    // list point to other places.
    int32_t chunkStreamingInitialChunkIndex = 33;
    float chunkStreamingCameraCatchUpDelaySeconds = 1.0f;
    float chunkStreamingSpawnSafeguardWindowSeconds = 3.0f;
    // A wait in frames paired with one in seconds. At 60 frames per second, 4 frames take about
    // 0.067 seconds, less than the 0.15 below; at 20 they take 0.2 and become the longer of the
    // two.
    int32_t chunkStreamingFramesBetweenLayers = 4;
    float chunkStreamingDelayBetweenLayersSeconds = 0.15f;
    bool chunkStreamingDeferTreeSceneActivation = true;
    // The same pairing for trees: 6 frames are 0.1 seconds at 60 frames per second, against 0.15
    // in the next field.
    int32_t chunkStreamingFramesBeforeTreeActivation = 6;
    float chunkStreamingDelayBeforeTreeActivationSeconds = 0.15f;
    float chunkStreamingUpdateInterval = 0.2f;
    float chunkStreamingPredictiveLoadSeconds = 2.0f;
    // With 1, chunk loads follow one another instead of overlapping; 0 would leave no room for a
    // load.
    int32_t chunkStreamingMaxConcurrentLoads = 1;
    // Load, unload and stuck state have separate limits. InitialChunkTimeout above also defaults
    // to 20, but is a field of its own and does not follow this one.
    float chunkStreamingLoadTimeoutSeconds = 20.0f;
    float chunkStreamingUnloadTimeoutSeconds = 10.0f;
    float chunkStreamingStuckStateTimeoutSeconds = 10.0f;
    float chunkStreamingRecoveryCooldownSeconds = 2.0f;
    float chunkStreamingViewCullGraceSeconds = 2.5f;
    bool chunkStreamingUnloadOnlyWhenBehindCamera = true;

    // Ground, cars and physics layers.
    GroundPaintPoolConfig groundPaintPool;
    bool verboseMudLogs = false;
    MudConfigs mudConfigs;
    std::vector<SurfaceTorqueModifier> surfaceModifiers;
    // Filled at run time only; not part of the authored record.
    std::map<std::string, float> surfaceTorqueDict;
    // The garage order; GameData::SelectedVehicleIndex indexes it.
    std::vector<CarConfig> cars;
    // The cars of a new game, copied into GameData::Vehicles.
    std::vector<VehicleData> carsBaseSaves;
    // An entry carries its category in its type field, so its place in the list has no meaning.
    // Nothing here prevents a missing or repeated category.
    std::vector<CarTypesConfig> carTypesConfig;
    std::vector<engine::Color> carColors;
    engine::AssetRef<engine::Sprite> AllDifferentialsLockedSprite;
    engine::AssetRef<engine::Sprite> AllDifferentialsSprite;
    engine::AssetRef<engine::Sprite> FrontDifferentialsSprite;
    engine::AssetRef<engine::Sprite> BackDifferentialsSprite;
    engine::AssetRef<engine::Sprite> AWDSprite;
    engine::AssetRef<engine::Sprite> FWDSprite;
    engine::AssetRef<engine::Sprite> RWDSprite;
    // Physics layer masks.
    uint32_t groundMask = 0;
    // A mask of 0 has no layer bit set, so these masks select nothing until the content fills
    // them, unlike the two above that start with AllLayers.
    uint32_t raycastLayer = 0;
    uint32_t playerExitLayers = 0;
    uint32_t craneAttachmentLayer = 0;
    float playerRaycastDistance = 50.0f;
    // Shorter than the ray distance above by default, so something hit between 12 and 50 units
    // away is found but too far to enter.
    float tapEnterVehicleMaxDistance = 12.0f;
    float raycastUpdateInterval = 0.05f;
    int32_t telegramExperienceReward = 0;

    // Works with whatever visitor type has a Field overload or template for the member types used
    // here, from plain numbers to lists of records. The text is the name the visitor sees, so
    // changing it while the content keeps the old name would separate a value from its field.
    template <class V>
    void Fields(V& v) {
        v.Field("analyticsID", analyticsID);
        v.Field("appKey", appKey);
        v.Field("intersDelaySeconds", intersDelaySeconds);
        v.Field("maxHoodCameraOffset", maxHoodCameraOffset);
        v.Field("stepHoodCameraOffset", stepHoodCameraOffset);
        v.Field("minDistForCarInteractions", minDistForCarInteractions);
        v.Field("minDistForCarInteractionsMin", minDistForCarInteractionsMin);
        v.Field("carInteractionCheckEveryNFrames", carInteractionCheckEveryNFrames);
        v.Field("carPhysicsWakeNearbyRadius", carPhysicsWakeNearbyRadius);
        // The one shared_ptr among the fields, null by default, so a visitor has to cope with both
        // a missing and a present record.
        v.Field("tpsCameraSettings", tpsCameraSettings);
        v.Field("fpsInCarYawSensitivity", fpsInCarYawSensitivity);
        v.Field("fpsInCarPitchSensitivity", fpsInCarPitchSensitivity);
        v.Field("fpsInCarLookSmooth", fpsInCarLookSmooth);
        v.Field("fpsInCarLookDeadZone", fpsInCarLookDeadZone);
        v.Field("fpsInCarHeadBobEnabled", fpsInCarHeadBobEnabled);
        v.Field("objectiveIconConfig", objectiveIconConfig);
        v.Field("winchIconConfig", winchIconConfig);
        v.Field("winchIconConfigForNonCar", winchIconConfigForNonCar);
        // Visits the reference to the audio asset; the sounds and ids inside belong to
        // AudioConfig's own Fields.
        v.Field("audioConfig", audioConfig);
        v.Field("startEngineSprite", startEngineSprite);
        v.Field("stopEngineSprite", stopEngineSprite);
        v.Field("engineStartOverlayColor", engineStartOverlayColor);
        v.Field("fuelTransferRate", fuelTransferRate);
        v.Field("trialTimeSeconds", trialTimeSeconds);
        // The leading underscore is part of the name the visitor sees.
        v.Field("_maxRopeLength", _maxRopeLength);
        v.Field("WinchSpeed", WinchSpeed);
        v.Field("WinchForce", WinchForce);
        v.Field("WinchPullAcceleration", WinchPullAcceleration);
        v.Field("WinchPullAccelerationSmoothing", WinchPullAccelerationSmoothing);
        v.Field("WinchPassiveTensionAcceleration", WinchPassiveTensionAcceleration);
        v.Field("WinchPassiveTensionTightnessStart", WinchPassiveTensionTightnessStart);
        v.Field("WinchMaxPullSpeed", WinchMaxPullSpeed);
        v.Field("WinchSpring", WinchSpring);
        v.Field("WinchDamper", WinchDamper);
        v.Field("WinchCarToCarSpring", WinchCarToCarSpring);
        v.Field("WinchCarToCarDamper", WinchCarToCarDamper);
        v.Field("WinchUseForce", WinchUseForce);
        v.Field("WinchEnableRolloverAssist", WinchEnableRolloverAssist);
        v.Field("WinchRolloverAssistTorque", WinchRolloverAssistTorque);
        v.Field("WinchRolloverSideLocalXThreshold", WinchRolloverSideLocalXThreshold);
        v.Field("WinchRolloverFlippedUpDotThreshold", WinchRolloverFlippedUpDotThreshold);
        v.Field("WinchEnableCrawlAssist", WinchEnableCrawlAssist);
        v.Field("WinchCrawlAssistThrottle", WinchCrawlAssistThrottle);
        v.Field("WinchOnFootInteractDistance", WinchOnFootInteractDistance);
        v.Field("WinchOnFootTargetDisplayDistance", WinchOnFootTargetDisplayDistance);
        v.Field("WinchOnFootRetractSpeed", WinchOnFootRetractSpeed);
        v.Field("WinchOnFootRetractDuration", WinchOnFootRetractDuration);
        v.Field("fuelIconVerticalOffset", fuelIconVerticalOffset);
        v.Field("enterIconVerticalOffset", enterIconVerticalOffset);
        v.Field("dashboardUIFadeInDurationSeconds", dashboardUIFadeInDurationSeconds);
        v.Field("dashboardUIFadeInUseUnscaledTime", dashboardUIFadeInUseUnscaledTime);
        v.Field("fuelOverlayColor", fuelOverlayColor);
        v.Field("enterOverlayColor", enterOverlayColor);
        v.Field("ropeOverlayColor", ropeOverlayColor);
        v.Field("ropeIcon", ropeIcon);
        v.Field("winchPointIcon", winchPointIcon);
        v.Field("crossIcon", crossIcon);
        v.Field("enterCarIcon", enterCarIcon);
        v.Field("transferFuelIcon", transferFuelIcon);
        v.Field("UnlockZoneIcon", UnlockZoneIcon);
        v.Field("TakeOrderIcon", TakeOrderIcon);
        v.Field("TurnInOrderIcon", TurnInOrderIcon);
        v.Field("Fps30ButtonActiveColor", Fps30ButtonActiveColor);
        v.Field("Fps60ButtonActiveColor", Fps60ButtonActiveColor);
        v.Field("FpsButtonInactiveColor", FpsButtonInactiveColor);
        v.Field("PostProcessingOnColor", PostProcessingOnColor);
        v.Field("PostProcessingOffColor", PostProcessingOffColor);
        v.Field("ColorPickerHsModeColor", ColorPickerHsModeColor);
        v.Field("ColorPickerHvModeColor", ColorPickerHvModeColor);
        v.Field("ColorPickerHsModeFontColor", ColorPickerHsModeFontColor);
        v.Field("ColorPickerHvModeFontColor", ColorPickerHvModeFontColor);
        v.Field("OrdersRewardAvailableColor", OrdersRewardAvailableColor);
        v.Field("OrdersRewardLockedColor", OrdersRewardLockedColor);
        v.Field("OrdersFilterButtonOnColor", OrdersFilterButtonOnColor);
        v.Field("OrdersFilterButtonOffColor", OrdersFilterButtonOffColor);
        v.Field("MapTakeOrderZoneIcon", MapTakeOrderZoneIcon);
        v.Field("MapUnlockZoneIcon", MapUnlockZoneIcon);
        v.Field("MapRepairZoneIcon", MapRepairZoneIcon);
        v.Field("MapFuelUpZoneIcon", MapFuelUpZoneIcon);
        v.Field("MapObjectiveIcon", MapObjectiveIcon);
        v.Field("MapObjectiveDestinationIcon", MapObjectiveDestinationIcon);
        v.Field("MapOtherCarIcon", MapOtherCarIcon);
        v.Field("navigationSplineConfig", navigationSplineConfig);
        v.Field("OverlayTakeOrderZoneIcon", OverlayTakeOrderZoneIcon);
        v.Field("OverlayPickupObjectiveIcon", OverlayPickupObjectiveIcon);
        v.Field("OverlayTurnInObjectiveIcon", OverlayTurnInObjectiveIcon);
        v.Field("OverlayTakeOrderZoneColor", OverlayTakeOrderZoneColor);
        v.Field("OverlayPickupObjectiveColor", OverlayPickupObjectiveColor);
        v.Field("OverlayTurnInObjectiveColor", OverlayTurnInObjectiveColor);
        v.Field("MapTextColor", MapTextColor);
        v.Field("koreanFont", koreanFont);
        v.Field("hindiFont", hindiFont);
        v.Field("urduFont", urduFont);
        v.Field("MapDestinationPingpongColorA", MapDestinationPingpongColorA);
        v.Field("MapDestinationPingpongColorB", MapDestinationPingpongColorB);
        v.Field("MapDestinationPingpongSpeed", MapDestinationPingpongSpeed);
        v.Field("MapTakeOrderPingpongColorA", MapTakeOrderPingpongColorA);
        v.Field("MapTakeOrderPingpongColorB", MapTakeOrderPingpongColorB);
        v.Field("MapTakeOrderPingpongSpeed", MapTakeOrderPingpongSpeed);
        v.Field("MapUnlockZonePingpongColorA", MapUnlockZonePingpongColorA);
        v.Field("MapUnlockZonePingpongColorB", MapUnlockZonePingpongColorB);
        v.Field("MapUnlockZonePingpongSpeed", MapUnlockZonePingpongSpeed);
        v.Field("MapEligibleZoneFogColor", MapEligibleZoneFogColor);
        v.Field("MapWorldSize", MapWorldSize);
        v.Field("MapWorldOrigin", MapWorldOrigin);
        v.Field("MapZoomSpeed", MapZoomSpeed);
        v.Field("MapZoomMax", MapZoomMax);
        v.Field("MapZoomMin", MapZoomMin);
        v.Field("MapUnlockRevealStartZoom", MapUnlockRevealStartZoom);
        v.Field("MapUnlockRevealTargetZoom", MapUnlockRevealTargetZoom);
        v.Field("MapUnlockRevealStartDelay", MapUnlockRevealStartDelay);
        v.Field("MapUnlockRevealMoveDuration", MapUnlockRevealMoveDuration);
        v.Field("MapUnlockRevealFogColorA", MapUnlockRevealFogColorA);
        v.Field("MapUnlockRevealFogColorB", MapUnlockRevealFogColorB);
        v.Field("MapUnlockRevealFogFlickerHalfDuration", MapUnlockRevealFogFlickerHalfDuration);
        v.Field("MapUnlockRevealFogFlickerLoops", MapUnlockRevealFogFlickerLoops);
        v.Field("MapUnlockRevealArrowDuration", MapUnlockRevealArrowDuration);
        v.Field("MapUnlockRevealArrowTextDelay", MapUnlockRevealArrowTextDelay);
        v.Field("MapUnlockRevealArrowTextDuration", MapUnlockRevealArrowTextDuration);
        v.Field("MapUnlockRevealArrowColor", MapUnlockRevealArrowColor);
        v.Field("MapUnlockRevealArrowTextColor", MapUnlockRevealArrowTextColor);
        v.Field("MapObjectiveIconScale", MapObjectiveIconScale);
        v.Field("MapObjectiveIconVisibilityMultiplier", MapObjectiveIconVisibilityMultiplier);
        v.Field("MapObjectiveIconOffset", MapObjectiveIconOffset);
        v.Field("MapRouteLineOffset", MapRouteLineOffset);
        v.Field("MapDebugTeleportEnabled", MapDebugTeleportEnabled);
        v.Field("MapDebugTeleportHeightOffset", MapDebugTeleportHeightOffset);
        // Masks are passed as plain uint32_t numbers, so the visitor sees bits and not layer
        // names.
        v.Field("MapDebugTeleportRaycastLayer", MapDebugTeleportRaycastLayer);
        v.Field("MapDebugTeleportSkyHeight", MapDebugTeleportSkyHeight);
        v.Field("MapDebugTeleportChunkLoadDelay", MapDebugTeleportChunkLoadDelay);
        v.Field("FallThroughProtectionEnabled", FallThroughProtectionEnabled);
        v.Field("FallThroughProtectionMinY", FallThroughProtectionMinY);
        v.Field("FallThroughProtectionHeightOffset", FallThroughProtectionHeightOffset);
        v.Field("FallThroughProtectionCooldownSeconds", FallThroughProtectionCooldownSeconds);
        v.Field("DelayAfterChunkLoadedBeforeSpawn", DelayAfterChunkLoadedBeforeSpawn);
        v.Field("InitialChunkTimeout", InitialChunkTimeout);
        v.Field("AllowSpawnOnInitialChunkTimeout", AllowSpawnOnInitialChunkTimeout);
        v.Field("DelayAfterChunkLoaded", DelayAfterChunkLoaded);
        v.Field("MainMenuSpawnRaycastLayer", MainMenuSpawnRaycastLayer);
        v.Field("MainMenuSpawnRaycastSkyHeight", MainMenuSpawnRaycastSkyHeight);
        v.Field("MainMenuSpawnHeightOffset", MainMenuSpawnHeightOffset);
        v.Field("chunkStreamingChunksPerRow", chunkStreamingChunksPerRow);
        v.Field("chunkStreamingLoadDiagonalNeighbors", chunkStreamingLoadDiagonalNeighbors);
        v.Field("chunkStreamingCenterMarkerName", chunkStreamingCenterMarkerName);
        v.Field("chunkStreamingPreloadChunkIndexes", chunkStreamingPreloadChunkIndexes);
        v.Field("chunkStreamingInitialChunkIndex", chunkStreamingInitialChunkIndex);
        v.Field("chunkStreamingCameraCatchUpDelaySeconds", chunkStreamingCameraCatchUpDelaySeconds);
        v.Field("chunkStreamingSpawnSafeguardWindowSeconds", chunkStreamingSpawnSafeguardWindowSeconds);
        v.Field("chunkStreamingFramesBetweenLayers", chunkStreamingFramesBetweenLayers);
        v.Field("chunkStreamingDelayBetweenLayersSeconds", chunkStreamingDelayBetweenLayersSeconds);
        v.Field("chunkStreamingDeferTreeSceneActivation", chunkStreamingDeferTreeSceneActivation);
        v.Field("chunkStreamingFramesBeforeTreeActivation", chunkStreamingFramesBeforeTreeActivation);
        v.Field("chunkStreamingDelayBeforeTreeActivationSeconds", chunkStreamingDelayBeforeTreeActivationSeconds);
        v.Field("chunkStreamingUpdateInterval", chunkStreamingUpdateInterval);
        v.Field("chunkStreamingPredictiveLoadSeconds", chunkStreamingPredictiveLoadSeconds);
        v.Field("chunkStreamingMaxConcurrentLoads", chunkStreamingMaxConcurrentLoads);
        v.Field("chunkStreamingLoadTimeoutSeconds", chunkStreamingLoadTimeoutSeconds);
        v.Field("chunkStreamingUnloadTimeoutSeconds", chunkStreamingUnloadTimeoutSeconds);
        v.Field("chunkStreamingStuckStateTimeoutSeconds", chunkStreamingStuckStateTimeoutSeconds);
        v.Field("chunkStreamingRecoveryCooldownSeconds", chunkStreamingRecoveryCooldownSeconds);
        v.Field("chunkStreamingViewCullGraceSeconds", chunkStreamingViewCullGraceSeconds);
        v.Field("chunkStreamingUnloadOnlyWhenBehindCamera", chunkStreamingUnloadOnlyWhenBehindCamera);
        v.Field("groundPaintPool", groundPaintPool);
        v.Field("verboseMudLogs", verboseMudLogs);
        v.Field("mudConfigs", mudConfigs);
        // surfaceTorqueDict, declared after this list, is left out here on purpose of its role:
        // visiting it would make values built at run time part of the record.
        v.Field("surfaceModifiers", surfaceModifiers);
        // A list of records that have their own Fields. Reordering its entries changes which car a
        // stored SelectedVehicleIndex means.
        v.Field("cars", cars);
        v.Field("carsBaseSaves", carsBaseSaves);
        v.Field("carTypesConfig", carTypesConfig);
        v.Field("carColors", carColors);
        v.Field("AllDifferentialsLockedSprite", AllDifferentialsLockedSprite);
        v.Field("AllDifferentialsSprite", AllDifferentialsSprite);
        v.Field("FrontDifferentialsSprite", FrontDifferentialsSprite);
        v.Field("BackDifferentialsSprite", BackDifferentialsSprite);
        v.Field("AWDSprite", AWDSprite);
        v.Field("FWDSprite", FWDSprite);
        v.Field("RWDSprite", RWDSprite);
        v.Field("groundMask", groundMask);
        v.Field("raycastLayer", raycastLayer);
        v.Field("playerExitLayers", playerExitLayers);
        v.Field("craneAttachmentLayer", craneAttachmentLayer);
        v.Field("playerRaycastDistance", playerRaycastDistance);
        v.Field("tapEnterVehicleMaxDistance", tapEnterVehicleMaxDistance);
        v.Field("raycastUpdateInterval", raycastUpdateInterval);
        v.Field("telegramExperienceReward", telegramExperienceReward);
    }
};

} // namespace game
