// The tutorial's camera moves (a cinematic look at a point, a plain turn
// toward a point or a car, on foot, in the cabin view and with the follow
// camera), the locked wrappers and the target guides.
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/cameras/FirstPersonCameraView.h"
#include "game/cameras/FrostkarrCameraRotation.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerConfig.h"
#include "game/data/TPSCameraSettings.h"
#include "game/hud/UIController.h"
#include "game/interaction/CarInteractionOverlayController.h"
#include "game/player/FPSMover.h"
#include "game/player/PlayerController.h"
#include "game/tutorial/TutorialScenario.h"
#include "game/orders/TurnInOrderZoneView.h"
#include "game/ui/ColorPingPong.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/vehicles/CarCraneView.h"
#include "game/vehicles/CarPartOpenable.h"
#include "game/vehicles/CarView.h"
#include "game/winch/WinchController.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float RadToDeg = 57.29577951f;
// Radius of the spotlight in its wide state. The cinematic look starts from it and widens back
// toward it while the dimming fades, so it must stay larger than the guide radii, which are
// clamped to 0.7 at most.
constexpr float GuideEdgeRadius = 1.15f;

// The pointer to member lets each tuning getter below name its field and share this body. The
// fallback passes through the same clamp as the configured value. With the limits 0.1 to 3.0, a
// configured 5.0 gives 3.0, and a null ui gives the fallback 1.1.
float HolderOr(const DashboardUIComponents* ui, float DashboardUIComponents::*field, float fallback, float lo, float hi) {
    return engine::Mathf::Clamp(ui ? ui->*field : fallback, lo, hi);
}

// The direction from the camera (or the fallback origin when the camera sits
// on the aim point); false when both coincide.
bool AimDirection(engine::Vector3 cameraPosition, engine::Vector3 aim, engine::Vector3 fallback, engine::Vector3& unit) {
    engine::Vector3 d = aim - cameraPosition;
    // The threshold is on the squared length, so points closer than 0.01 units count as
    // coincident. The fallback then supplies the direction from itself to the aim point.
    if (d.SqrMagnitude() < 0.0001f) d = aim - fallback;
    // On false, unit is left untouched, so a caller must set its own default angles before
    // returning.
    if (d.SqrMagnitude() < 0.0001f) return false;
    const float length = d.Magnitude();
    unit = length > 0.00001f ? d / length : engine::Vector3();
    return true;
}

// Yaw is measured from +Z toward +X, and pitch is negative when looking up. The direction (1, 0,
// 0) gives yaw 90 and pitch 0; (0, 0.5, 0.866) gives yaw 0 and pitch -30.
void YawPitchOf(engine::Vector3 unit, float& yaw, float& pitch) {
    yaw = std::atan2(unit.x, unit.z) * RadToDeg;
    // Rounding can leave a normalised y slightly beyond 1, where asin would return NaN, so it is
    // clamped first.
    pitch = -std::asin(engine::Mathf::Clamp(unit.y, -1.0f, 1.0f)) * RadToDeg;
}

// The defaults hold unless the whole chain of world, config and camera settings is present. As
// negative pitch looks up, they allow 15 degrees up and 35 degrees down.
void FollowPitchLimits(const GameWorld* world, float& minPitch, float& maxPitch) {
    minPitch = -15.0f;
    maxPitch = 35.0f;
    if (world && world->gameConfig && world->gameConfig->tpsCameraSettings) {
        minPitch = world->gameConfig->tpsCameraSettings->minPitch;
        maxPitch = world->gameConfig->tpsCameraSettings->maxPitch;
    }
}

} // namespace

// One camera form of a move: the player on foot, the cabin view or the follow camera.
struct TutorialScenario::LookForm {
    // The kind decides which pointers below are filled: player and mover on foot, cabin for the
    // cabin view, follow and rotation for the follow camera. The others stay null, and the code
    // that applies or ends a move relies on that. The form is copied into tween callbacks, so its
    // objects must live as long as the move.
    enum Kind { OnFoot, Cabin, Follow } kind = Follow;
    PlayerController* player = nullptr;
    FPSMover* mover = nullptr;
    FirstPersonCameraView* cabin = nullptr;
    FrostkarrCameraView* follow = nullptr;
    FrostkarrCameraRotation* rotation = nullptr;
    // Guaranteed by PrepareLookForm on foot and in the cabin, but it may be null in the follow
    // form, where the rotation component's transform takes over as the viewpoint.
    engine::Camera* camera = nullptr;
    engine::Camera* spotlightCamera = nullptr;
    // Angles at the moment the form was prepared, in degrees. Each step of a turn interpolates
    // from them rather than from the current pose, so rounding does not build up.
    float startYaw = 0.0f, startPitch = 0.0f;
};

// ------------------------------------------------------------------ tuning

float TutorialScenario::TutorialGuideUiFadeOutDuration() const {
    return HolderOr(Ui(), &DashboardUIComponents::tutorialGuideUiFadeOutDuration, 0.35f, 0.05f, 2.0f);
}
// Also the base length for RotateCameraToTutorialCar, which multiplies it by its own scale.
float TutorialScenario::TutorialGuideRotateDuration() const {
    return HolderOr(Ui(), &DashboardUIComponents::tutorialGuideRotateDuration, 1.1f, 0.1f, 3.0f);
}
// Zero is allowed here because this is a plain pause in the sequence, while the limits of the fade
// and turn durations keep those above zero.
float TutorialScenario::TutorialGuideHoldDuration() const {
    return HolderOr(Ui(), &DashboardUIComponents::tutorialGuideHoldDuration, 0.55f, 0.0f, 4.0f);
}
// Added to the camera's current field of view, so a negative value zooms in: with the fallback -8,
// a camera at 60 goes to 52.
float TutorialScenario::TutorialGuideFovOffset() const {
    return HolderOr(Ui(), &DashboardUIComponents::tutorialGuideFovOffset, -8.0f, -20.0f, 20.0f);
}
float TutorialScenario::TutorialGuideFovInDuration() const {
    return HolderOr(Ui(), &DashboardUIComponents::tutorialGuideFovInDuration, 0.35f, 0.05f, 2.0f);
}
float TutorialScenario::TutorialGuideFovHoldDuration() const {
    return HolderOr(Ui(), &DashboardUIComponents::tutorialGuideFovHoldDuration, 0.35f, 0.0f, 4.0f);
}
// Shared by the field of view, the HUD and the dimming at the end of the cinematic, so that all
// three finish together.
float TutorialScenario::TutorialGuideRestoreDuration() const {
    return HolderOr(Ui(), &DashboardUIComponents::tutorialGuideRestoreDuration, 0.7f, 0.1f, 3.0f);
}
// These limits lie inside the 0.04 to 0.7 range of TryComputeWorldSpotlightTarget, so the later
// clamp there does not change a radius taken from here.
float TutorialScenario::TutorialGuideSpotlightRadius() const {
    return HolderOr(Ui(), &DashboardUIComponents::tutorialGuideSpotlightRadius, 0.14f, 0.04f, 0.6f);
}
float TutorialScenario::TutorialGuideSpotlightDimAlpha() const {
    return HolderOr(Ui(), &DashboardUIComponents::tutorialGuideSpotlightDimAlpha, 0.78f, 0.0f, 1.0f);
}
float TutorialScenario::TutorialGuideFinalOverlayDelay() const {
    return HolderOr(Ui(), &DashboardUIComponents::tutorialGuideFinalOverlayDelay, 5.0f, 0.0f, 10.0f);
}

// ------------------------------------------------------------------ queries

bool TutorialScenario::IsTutorialOnFoot(const GameWorld* world) {
    if (!world || !world->Player) return false;
    if (!world->Player->GetGameObject().ActiveSelf()) return false;
    const CarView* car = world->currentCarView.Get();
    // Having no current car also counts as on foot; otherwise the player must be outside it.
    return !car || !car->isPlayerInside;
}

bool TutorialScenario::IsTutorialFirstPersonVehicleCameraActive(const GameManager* manager) {
    return manager && manager->firstPersonCameraView && manager->firstPersonCameraView->GetGameObject().ActiveSelf();
}

// Tests the forms in the same order as PrepareLookForm: on foot, then cabin, then follow. It
// changes nothing, so it can be asked before a move. The first form that applies decides the
// answer, and an incomplete one is not replaced by the next.
bool TutorialScenario::IsTutorialCameraRigReadyForLookAt(const GameWorld* world, const GameManager* manager) {
    if (IsTutorialOnFoot(world)) {
        const PlayerController* player = world->Player.Get();
        return player->fpsMover && player->fpsMover->rotationTarget && player->cam;
    }
    if (IsTutorialFirstPersonVehicleCameraActive(manager))
        return manager->firstPersonCameraView->followTarget && manager->firstPersonCameraView->camera;
    const FrostkarrCameraView* view = manager ? manager->frostkarrCameraView.Get() : nullptr;
    return view && view->cam_rotation && view->cam_rotation->pivot;
}

engine::Camera* TutorialScenario::GetTutorialSpotlightCamera() const {
    const GameWorld* world = World();
    // A player on foot without a camera falls through to the active vehicle camera, so the result
    // is null only when neither source supplies one.
    if (IsTutorialOnFoot(world) && world->Player->cam) return world->Player->cam.Get();
    const GameManager* manager = Manager();
    return manager ? manager->GetActiveVehicleCamera() : nullptr;
}

// ------------------------------------------------------------------ aim

void TutorialScenario::ComputeTutorialOnFootLookYawPitchFullAim(engine::Vector3 cameraPosition, engine::Vector3 aim,
                                                                engine::Vector3 fallback, const GameWorld* world,
                                                                float& yaw, float& pitch) {
    engine::Vector3 unit;
    // Without a usable direction the result is yaw 0 and pitch 0, and the pitch limits below are
    // not applied.
    if (!AimDirection(cameraPosition, aim, fallback, unit)) {
        yaw = 0.0f;
        pitch = 0.0f;
        return;
    }
    YawPitchOf(unit, yaw, pitch);
    // The limits come from the player config; without it the pitch keeps its full range of -90 to
    // 90.
    if (world && world->playerConfig)
        pitch = engine::Mathf::Clamp(pitch, world->playerConfig->BottomAngleClamp(), world->playerConfig->TopAngleClamp());
}

void TutorialScenario::ComputeTutorialFpsLookYawPitchFullAim(const engine::Transform* followTarget,
                                                             engine::Vector3 cameraPosition, engine::Vector3 aim,
                                                             engine::Vector3 fallback, float minPitch, float maxPitch,
                                                             float& yaw, float& pitch) {
    engine::Vector3 unit;
    if (!AimDirection(cameraPosition, aim, fallback, unit)) {
        yaw = 0.0f;
        pitch = 0.0f;
        return;
    }
    // Cabin angles are relative to the follow target, so the world direction is first turned into
    // its local space. If the target faces yaw 90 and the aim lies along world +X, the local
    // direction is +Z and the yaw becomes 0. Without a follow target the angles stay in world
    // space.
    if (followTarget) unit = engine::Quaternion::Inverse(followTarget->Rotation()) * unit;
    YawPitchOf(unit, yaw, pitch);
    pitch = engine::Mathf::Clamp(pitch, minPitch, maxPitch);
}

void TutorialScenario::ComputeTutorialFpsLookHorizontalYawAndGuidePitch(const FirstPersonCameraView& view, engine::Vector3 aim,
                                                                        engine::Vector3 fallback, float& yaw, float& pitch) {
    // The direction is measured from the camera itself when there is one, since the view's own
    // transform may stand elsewhere.
    const engine::Transform* cameraTransform = view.camera ? &view.camera->GetTransform() : &view.GetTransform();
    ComputeTutorialFpsLookYawPitchFullAim(view.followTarget.Get(), cameraTransform->Position(), aim, fallback, view.minPitch,
                                          view.maxPitch, yaw, pitch);
}

void TutorialScenario::ComputeTutorialFrostkarrYawPitchFullAim(const engine::Transform* cameraTransform, engine::Vector3 aim,
                                                               engine::Vector3 fallback, float minPitch, float maxPitch,
                                                               float& yaw, float& pitch) {
    engine::Vector3 unit;
    const engine::Vector3 from = cameraTransform ? cameraTransform->Position() : engine::Vector3();
    if (!AimDirection(from, aim, fallback, unit)) {
        // With no direction to follow, the current heading is kept, so the rig levels its pitch
        // instead of swinging round to yaw 0.
        yaw = cameraTransform ? cameraTransform->EulerAngles().y : 0.0f;
        pitch = 0.0f;
        return;
    }
    YawPitchOf(unit, yaw, pitch);
    pitch = engine::Mathf::Clamp(pitch, minPitch, maxPitch);
}

float TutorialScenario::LerpAngleShortest(float start, float target, float t) {
    t = engine::Mathf::Clamp01(t);
    // The difference is wrapped into the range above -180 up to 180, so the turn takes the short
    // way. From 350 to 10 the raw -340 becomes +20, and the turn ends at 370; from 10 to 350 it
    // becomes -20 and ends at -10. The result is not wrapped back, and an exact half turn from 0
    // to 180 goes in the positive direction.
    float d = std::fmod(target - start, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return start + d * t;
}

bool TutorialScenario::TryComputeWorldSpotlightTarget(const engine::Camera* camera, engine::Vector3 point, float radius,
                                                      engine::Vector2& centre, float& radiusOut) {
    // The outputs get defaults before the first early return, so they are defined even on false:
    // the middle of the screen and the radius as passed in.
    centre = {0.5f, 0.5f};
    radiusOut = radius;
    if (!camera) return false;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    if (width <= 0.0f || height <= 0.0f) return false;
    const engine::Vector3 p = camera->WorldToScreenPoint(point);
    // A point behind the camera, or almost in its plane, has no meaningful screen position, so it
    // is rejected before the division.
    if (p.z <= 0.01f) return false;
    // Pixels become 0 to 1 screen coordinates. A point in front of the camera but off screen is
    // pulled to the nearest border and still counts as a success: x = 2000 on a 1600 wide screen
    // gives 1.
    centre = {engine::Mathf::Clamp01(p.x / width), engine::Mathf::Clamp01(p.y / height)};
    radiusOut = engine::Mathf::Clamp(radius, 0.04f, 0.7f);
    return true;
}

// ------------------------------------------------------------------ forms

bool TutorialScenario::PrepareLookForm(LookForm& form, bool rotationForm) const {
    GameWorld* world = World();
    GameManager* manager = Manager();
    // The manager is required even on foot, although only the vehicle forms read their cameras
    // from it.
    if (!manager) return false;
    (void)rotationForm;
    if (IsTutorialOnFoot(world)) {
        form.kind = LookForm::OnFoot;
        form.player = world->Player.Get();
        form.mover = form.player->fpsMover.Get();
        form.camera = form.player->cam.Get();
        // An incomplete on-foot rig fails the whole preparation rather than falling back to a
        // vehicle camera. Nothing in the scene has been changed at this point, so the caller has
        // nothing to undo.
        if (!form.mover || !form.camera) return false;
        form.mover->GetCurrentLookAngles(form.startYaw, form.startPitch);
        form.spotlightCamera = GetTutorialSpotlightCamera();
        return true;
    }
    if (IsTutorialFirstPersonVehicleCameraActive(manager)) {
        form.kind = LookForm::Cabin;
        form.cabin = manager->firstPersonCameraView.Get();
        form.camera = form.cabin->camera.Get();
        if (!form.cabin->followTarget || !form.camera) return false;
        form.cabin->GetCurrentLookAngles(form.startYaw, form.startPitch);
        form.spotlightCamera = GetTutorialSpotlightCamera();
        return true;
    }
    // The follow camera is what remains when the player is neither on foot nor using the cabin
    // view. Its rotation component and pivot are required, because the turn is written to them.
    form.kind = LookForm::Follow;
    form.follow = manager->frostkarrCameraView.Get();
    form.rotation = form.follow ? form.follow->cam_rotation.Get() : nullptr;
    if (!form.rotation || !form.rotation->pivot) return false;
    form.camera = form.follow->camera.Get();
    form.spotlightCamera = form.camera;
    // Yaw is read from the rig's world rotation and pitch from the pivot's local one, the same two
    // places ApplyLookAngles writes to. The turn therefore begins at the current pose without a
    // jump.
    form.startYaw = form.rotation->GetTransform().EulerAngles().y;
    form.startPitch = NormalizeAngle180(form.rotation->pivot->LocalEulerAngles().x);
    return true;
}

void TutorialScenario::ApplyLookAngles(const LookForm& form, float yaw, float pitch) const {
    switch (form.kind) {
    case LookForm::OnFoot:
        if (form.mover) form.mover->SetTutorialLookAngles(yaw, pitch);
        break;
    case LookForm::Cabin:
        if (form.cabin) form.cabin->SetTutorialCinematicLookAngles(yaw, pitch);
        break;
    case LookForm::Follow:
        // The follow rig splits the turn: the outer transform takes only yaw and the pivot only
        // pitch, with roll set to 0 on both. The rotation component has to be disabled during the
        // move, or it could write over these values.
        if (form.rotation && form.rotation->pivot) {
            form.rotation->GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
            form.rotation->pivot->SetLocalRotation(engine::Quaternion::Euler(pitch, 0.0f, 0.0f));
        }
        break;
    }
}

// Counterpart of the takeover in StartCinematic and StartRotation. It hands control back at the
// angles the move reached; it does not turn the view back to where it started.
void TutorialScenario::EndLookForm(const LookForm& form) const {
    switch (form.kind) {
    case LookForm::OnFoot:
        if (form.mover) form.mover->SetTutorialCinematicLookActive(false);
        break;
    case LookForm::Cabin:
        if (form.cabin) form.cabin->SetTutorialCinematicLookActive(false);
        break;
    case LookForm::Follow:
        if (form.rotation) {
            // The sync comes before the component is enabled, so that it resumes from the turned
            // pose and not from the angles it held before the move.
            form.rotation->SyncRuntimeStateFromCurrentTransform();
            form.rotation->SetEnabled(true);
        }
        break;
    }
}

// ------------------------------------------------------------------ cinematic look

bool TutorialScenario::StartCinematic(const LookForm& formIn, engine::Vector3 aim, engine::Vector3 fallback,
                                      std::function<void()> onComplete) {
    // The callbacks below run long after this call returns, so they capture this copy and not the
    // caller's local form.
    const LookForm form = formIn;
    _tutorialCameraGuidePlaying = true;
    _tutorialCameraGuideSequence.Kill(false);
    KillSpotlightTweens();
    // The original HUD alphas must be saved before the first fade, because SetTutorialGuideUiAlpha
    // multiplies those saved values.
    _hud.CacheUiAlphaTargetsIfNeeded();
    SetTutorialGuideUiAlpha(1.0f);
    EnsureTutorialSpotlightOverlay();
    // Checked before the camera is taken over, so a false return leaves no look flag set and no
    // rotation component disabled; only the playing flag has to be cleared.
    if (!_tutorialSpotlightImage || !_tutorialSpotlightMaterial) {
        _tutorialCameraGuidePlaying = false;
        return false;
    }
    _tutorialSpotlightImage->GetGameObject().SetActive(true);
    if (form.mover) form.mover->SetTutorialCinematicLookActive(true);
    if (form.cabin) form.cabin->SetTutorialCinematicLookActive(true);
    // The follow camera is taken over by disabling its rotation component, where the other two
    // forms use a cinematic flag.
    if (form.kind == LookForm::Follow && form.rotation) form.rotation->SetEnabled(false);

    // The target angles are computed once, from the pose at the start. The turn does not track an
    // aim point that moves later.
    float targetYaw = 0.0f, targetPitch = 0.0f;
    const GameWorld* world = World();
    if (form.kind == LookForm::OnFoot) {
        ComputeTutorialOnFootLookYawPitchFullAim(form.camera->GetTransform().Position(), aim, fallback, world, targetYaw, targetPitch);
    } else if (form.kind == LookForm::Cabin) {
        ComputeTutorialFpsLookHorizontalYawAndGuidePitch(*form.cabin, aim, fallback, targetYaw, targetPitch);
    } else {
        float minPitch = 0.0f, maxPitch = 0.0f;
        FollowPitchLimits(world, minPitch, maxPitch);
        // A follow rig without a camera is measured from the rotation transform instead.
        const engine::Transform* from = form.camera ? &form.camera->GetTransform() : &form.rotation->GetTransform();
        ComputeTutorialFrostkarrYawPitchFullAim(from, aim, fallback, minPitch, maxPitch, targetYaw, targetPitch);
    }
    engine::Camera* fovCamera = form.camera;
    // Read before any tween of this sequence touches the camera, because both completion and kill
    // write this value back. The 60 only keeps the arithmetic going when there is no camera, since
    // setFov then does nothing.
    const float baseFov = fovCamera ? fovCamera->fieldOfView : 60.0f;
    engine::Camera* spotlightCamera = form.spotlightCamera;

    // The overlay begins centred, wide and with no dimming, so that the darkening comes in
    // gradually during the turn.
    _tutorialSpotlightCenterUv = {0.5f, 0.5f};
    _tutorialSpotlightRadiusUv = GuideEdgeRadius;
    SetSpotlightMaterial(_tutorialSpotlightCenterUv, GuideEdgeRadius);
    _tutorialSpotlightMaterial->SetFloat("_Feather", TutorialSpotlightFeather());
    SetDimAlpha(0.0f);

    auto freeze = [this] { FreezePlayerCameraInput(); };
    auto setFov = [fovCamera](float v) {
        if (fovCamera) fovCamera->fieldOfView = v;
    };
    const float guideRadius = TutorialGuideSpotlightRadius();
    const float guideDim = TutorialGuideSpotlightDimAlpha();
    // The getter and setter of a tween are separate closures that outlive this function, so they
    // share their value on the heap. The values for dimming, field of view and HUD are each used
    // by two tweens, and the second starts where the first ended.
    auto turn = std::make_shared<float>(0.0f);
    auto dim = std::make_shared<float>(0.0f);
    auto fov = std::make_shared<float>(baseFov);
    auto hudAlpha = std::make_shared<float>(_tutorialGuideUiAlpha);

    // Append adds a step after the previous one, and Join runs alongside it. With the fallback
    // tuning the steps are 0.35 s HUD fade, 1.1 s turn with dimming, 0.55 s hold, 0.35 s zoom,
    // 0.35 s hold and 0.7 s restore, 3.4 s in total.
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Append(engine::Tweens::To<float>([hudAlpha] { return *hudAlpha; },
                                              [this, hudAlpha, freeze](float v) {
                                                  *hudAlpha = v;
                                                  SetTutorialGuideUiAlpha(v);
                                                  freeze();
                                              },
                                              0.0f, TutorialGuideUiFadeOutDuration())
                        .SetEase(engine::Ease::OutSine));
    sequence.AppendCallback(freeze);
    sequence.Append(engine::Tweens::To<float>(
                        [turn] { return *turn; },
                        [this, form, turn, freeze, targetYaw, targetPitch, spotlightCamera, aim, guideRadius](float t) {
                            *turn = t;
                            // The tween value is a fraction from 0 to 1, so yaw and pitch share
                            // one easing curve and arrive together however far each has to go.
                            ApplyLookAngles(form, LerpAngleShortest(form.startYaw, targetYaw, t),
                                            LerpAngleShortest(form.startPitch, targetPitch, t));
                            engine::Vector2 centre;
                            float radius = 0.0f;
                            // The aim point is projected again at each step because it moves
                            // across the screen as the camera turns. If it cannot be projected,
                            // for instance while still behind the camera, the spotlight keeps its
                            // last centre and radius.
                            if (spotlightCamera && TryComputeWorldSpotlightTarget(spotlightCamera, aim, guideRadius, centre, radius)) {
                                _tutorialSpotlightCenterUv = centre;
                                _tutorialSpotlightRadiusUv = radius;
                                SetSpotlightMaterial(centre, radius);
                            }
                            freeze();
                        },
                        1.0f, TutorialGuideRotateDuration())
                        .SetEase(engine::Ease::OutSine));
    // Runs during the turn and for the same duration, so full dimming is reached as the view
    // arrives at the target.
    sequence.Join(engine::Tweens::To<float>([dim] { return *dim; },
                                            [this, dim, freeze](float v) {
                                                *dim = v;
                                                SetDimAlpha(v);
                                                freeze();
                                            },
                                            guideDim, TutorialGuideRotateDuration())
                      .SetEase(engine::Ease::OutSine));
    sequence.AppendInterval(TutorialGuideHoldDuration());
    // Zooms by the configured offset within 15 to 120 degrees. From a base of 20 an offset of -8
    // would give 12 and is held at 15.
    sequence.Append(engine::Tweens::To<float>([fov] { return *fov; },
                                              [fov, setFov, freeze](float v) {
                                                  *fov = v;
                                                  setFov(v);
                                                  freeze();
                                              },
                                              engine::Mathf::Clamp(baseFov + TutorialGuideFovOffset(), 15.0f, 120.0f),
                                              TutorialGuideFovInDuration())
                        .SetEase(engine::Ease::OutSine));
    sequence.AppendInterval(TutorialGuideFovHoldDuration());
    const float restore = TutorialGuideRestoreDuration();
    // The restore phase: field of view, HUD and overlay return together. The view direction stays
    // on the target.
    sequence.Append(engine::Tweens::To<float>([fov] { return *fov; },
                                              [fov, setFov, freeze](float v) {
                                                  *fov = v;
                                                  setFov(v);
                                                  freeze();
                                              },
                                              baseFov, restore)
                        .SetEase(engine::Ease::InOutSine));
    sequence.Join(engine::Tweens::To<float>([hudAlpha] { return *hudAlpha; },
                                            [this, hudAlpha](float v) {
                                                *hudAlpha = v;
                                                SetTutorialGuideUiAlpha(v);
                                            },
                                            1.0f, restore)
                      .SetEase(engine::Ease::InOutSine));
    sequence.Join(engine::Tweens::To<float>([dim] { return *dim; },
                                            [this, dim, freeze](float v) {
                                                *dim = v;
                                                SetDimAlpha(v);
                                                // Each update closes part of the remaining gap to
                                                // the wide radius: a 0.02 s frame covers 8 percent
                                                // of it. The clamp stops a frame longer than 0.25 s
                                                // from overshooting. The wide radius is only
                                                // approached, and restoreView then hides the
                                                // overlay.
                                                const float step = engine::Mathf::Clamp01(engine::Time::UnscaledDeltaTime() * 4.0f);
                                                _tutorialSpotlightRadiusUv += (GuideEdgeRadius - _tutorialSpotlightRadiusUv) * step;
                                                SetSpotlightMaterial(_tutorialSpotlightCenterUv, _tutorialSpotlightRadiusUv);
                                                freeze();
                                            },
                                            0.0f, restore)
                      .SetEase(engine::Ease::InOutSine));
    // The cinematic runs on real time, so it keeps going while the game's time scale is slowed or
    // zero.
    sequence.SetUnscaledTime(true);
    // Shared by completion and kill, so both leave the same state: exact base field of view, full
    // HUD, hidden spotlight and control handed back. Clearing the playing flag keeps the kill
    // handler from restoring a second time after completion.
    auto restoreView = [this, form, setFov, baseFov] {
        setFov(baseFov);
        SetTutorialGuideUiAlpha(1.0f);
        HideTutorialSpotlight();
        EndLookForm(form);
        _tutorialCameraGuidePlaying = false;
    };
    // The hold intervals have no setter of their own, so this hook keeps the camera input frozen
    // during them too.
    sequence.OnUpdate(freeze);
    sequence.OnComplete([this, restoreView, onComplete] {
        // The closing tween leaves the dimming at 0, so the ordinary spotlight strength is put
        // back for later use of the same overlay.
        SetDimAlpha(TutorialSpotlightDimAlpha());
        restoreView();
        // Called after the view is restored, so the callback finds the playing flag cleared and
        // the camera handed back, and can start another move.
        if (onComplete) onComplete();
    });
    // A kill in mid-play restores the view but does not call onComplete.
    sequence.OnKill([this, restoreView] {
        if (_tutorialCameraGuidePlaying) restoreView();
    });
    _tutorialCameraGuideSequence = sequence;
    return true;
}

bool TutorialScenario::TryStartTutorialCinematicLookAtPoint(engine::Vector3 aim, engine::Vector3 fallback,
                                                            std::function<void()> onComplete) {
    // The startup animation has priority, and no move begins while it is pending or playing. On a
    // false return onComplete is not called, so the caller must continue by itself.
    if (FrostkarrCameraView::IsStartupAnimationPendingOrPlaying()) return false;
    LookForm form;
    if (!PrepareLookForm(form, false)) return false;
    return StartCinematic(form, aim, fallback, std::move(onComplete));
}

// ------------------------------------------------------------------ plain turns

bool TutorialScenario::StartRotation(const LookForm& formIn, engine::Vector3 aim, engine::Vector3 fallback, float duration,
                                     engine::Ease ease, bool /*horizontal*/, std::function<void()> onComplete) {
    const LookForm form = formIn;
    float targetYaw = 0.0f, targetPitch = 0.0f;
    const GameWorld* world = World();
    // Takes over the camera and computes the target in the same way as StartCinematic, but leaves
    // the HUD, the spotlight and the field of view alone.
    if (form.kind == LookForm::OnFoot) {
        form.mover->SetTutorialCinematicLookActive(true);
        ComputeTutorialOnFootLookYawPitchFullAim(form.camera->GetTransform().Position(), aim, fallback, world, targetYaw, targetPitch);
    } else if (form.kind == LookForm::Cabin) {
        form.cabin->SetTutorialCinematicLookActive(true);
        ComputeTutorialFpsLookHorizontalYawAndGuidePitch(*form.cabin, aim, fallback, targetYaw, targetPitch);
    } else {
        float minPitch = 0.0f, maxPitch = 0.0f;
        FollowPitchLimits(world, minPitch, maxPitch);
        const engine::Transform* from = form.camera ? &form.camera->GetTransform() : &form.rotation->GetTransform();
        ComputeTutorialFrostkarrYawPitchFullAim(from, aim, fallback, minPitch, maxPitch, targetYaw, targetPitch);
        form.rotation->SetEnabled(false);
    }
    _tutorialAuxCameraRotateTween.Kill(false);
    auto t = std::make_shared<float>(0.0f);
    // One fraction from 0 to 1 drives both angles. The duration is held at 0.1 s or more, so a
    // zero or negative request still gives a short turn, and unscaled time keeps it moving while
    // the game is paused.
    engine::Tween tween = engine::Tweens::To<float>(
                              [t] { return *t; },
                              [this, form, t, targetYaw, targetPitch](float v) {
                                  *t = v;
                                  ApplyLookAngles(form, LerpAngleShortest(form.startYaw, targetYaw, v),
                                                  LerpAngleShortest(form.startPitch, targetPitch, v));
                                  FreezePlayerCameraInput();
                              },
                              1.0f, std::max(duration, 0.1f))
                              .SetEase(ease)
                              .SetUnscaledTime(true);
    // Control is handed back before the callback runs, so the callback can begin another camera
    // move.
    tween.OnComplete([this, form, onComplete] {
        EndLookForm(form);
        if (onComplete) onComplete();
    });
    if (form.kind != LookForm::Follow) tween.OnKill([form] {
        if (form.mover) form.mover->SetTutorialCinematicLookActive(false);
        if (form.cabin) form.cabin->SetTutorialCinematicLookActive(false);
    });
    _tutorialAuxCameraRotateTween = tween;
    return true;
}

bool TutorialScenario::TryRotateCameraToWorldPointNoUiFade(engine::Vector3 aim, engine::Vector3 fallback, float duration,
                                                           std::function<void()> onComplete) {
    if (FrostkarrCameraView::IsStartupAnimationPendingOrPlaying()) return false;
    LookForm form;
    if (!PrepareLookForm(form, true)) return false;
    return StartRotation(form, aim, fallback, duration, engine::Ease::Linear, false, std::move(onComplete));
}

// Unlike the Try functions, this one reports a turn that cannot start by calling onComplete at
// once. TryPlayTutorialLockedCameraToCar depends on that to release its input lock.
void TutorialScenario::RotateCameraToTutorialCar(CarView* target, float durationScale, std::function<void()> onComplete) {
    CarView* current = CurrentCar();
    if (!target || !current || !Manager() || FrostkarrCameraView::IsStartupAnimationPendingOrPlaying()) {
        if (onComplete) onComplete();
        return;
    }
    // Aims 0.8 units above the car's origin. The current car's position serves as the fallback
    // when the camera sits on the aim point.
    const engine::Vector3 aim = target->GetTransform().Position() + engine::Vector3::Up() * 0.8f;
    const engine::Vector3 fallback = current->GetTransform().Position();
    // A scale of 0.5 with the fallback turn of 1.1 s gives 0.55 s. Zero and negative scales are
    // treated as 0.1, which gives 0.11 s.
    const float duration = std::max(std::max(durationScale, 0.1f) * TutorialGuideRotateDuration(), 0.1f);
    LookForm form;
    if (!PrepareLookForm(form, true)) {
        if (onComplete) onComplete();
        return;
    }
    StartRotation(form, aim, fallback, duration, engine::Ease::OutSine, true, std::move(onComplete));
}

// Scales the saved originals and not the current values, so repeated calls during a fade do not
// compound. A group saved at 0.8 shows 0.4 at alpha 0.5 and returns to 0.8 at alpha 1.
void TutorialScenario::SetTutorialGuideUiAlpha(float alpha) {
    _tutorialGuideUiAlpha = engine::Mathf::Clamp01(alpha);
    UIController& h = _hud;
    for (const engine::Ref<engine::ElementGroup>& ref : h._uiToggleCanvasGroups) {
        engine::ElementGroup* group = ref.Get();
        // The spotlight overlay is left out, or it would fade away together with the HUD it is
        // meant to cover.
        if (!group || IsTutorialSpotlightTransformOrChild(&group->GetTransform())) continue;
        const auto saved = h._uiToggleOriginalCanvasGroupAlphaById.find(group->GetInstanceId());
        // An element with no saved value is scaled from its current alpha, which is why
        // StartCinematic fills the cache first.
        const float base = saved != h._uiToggleOriginalCanvasGroupAlphaById.end() ? saved->second : group->Alpha();
        group->SetAlpha(base * _tutorialGuideUiAlpha);
    }
    for (const engine::Ref<engine::Graphic>& ref : h._uiToggleGraphics) {
        engine::Graphic* graphic = ref.Get();
        if (!graphic || IsTutorialSpotlightTransformOrChild(&graphic->GetTransform())) continue;
        const auto saved = h._uiToggleOriginalGraphicColorById.find(graphic->GetInstanceId());
        engine::Color colour = saved != h._uiToggleOriginalGraphicColorById.end() ? saved->second : graphic->GetColor();
        // Only the alpha channel is scaled; the hue comes from the saved colour.
        colour.a *= _tutorialGuideUiAlpha;
        graphic->SetColor(colour);
    }
}

void TutorialScenario::PlayTutorialFrontAttachGentleFovPulse(std::function<void()> onComplete) {
    engine::Camera* camera = GetTutorialSpotlightCamera();
    if (!camera) {
        if (onComplete) onComplete();
        return;
    }
    const float base = camera->fieldOfView;
    // The callbacks hold a Ref and test it at each use, so the pulse skips a camera that has gone
    // away.
    engine::Ref<engine::Camera> ref = camera;
    auto set = [this, ref](float v) {
        if (ref) ref->fieldOfView = v;
        FreezePlayerCameraInput();
    };
    auto value = std::make_shared<float>(base);
    _tutorialFovPulseSequence.Kill(false);
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    // Zooms in by 4 degrees and back: from 60 to 56 in 0.28 s, then to 60 in 0.34 s. The lower
    // limit of 15 matters only for a base below 19.
    sequence.Append(engine::Tweens::To<float>([value] { return *value; }, [value, set](float v) { *value = v; set(v); },
                                              engine::Mathf::Clamp(base - 4.0f, 15.0f, 120.0f), 0.28f)
                        .SetEase(engine::Ease::OutSine));
    sequence.Append(engine::Tweens::To<float>([value] { return *value; }, [value, set](float v) { *value = v; set(v); }, base, 0.34f)
                        .SetEase(engine::Ease::InOutSine));
    sequence.SetUnscaledTime(true);
    // Completion and kill both write the exact base value back, but only completion calls
    // onComplete.
    sequence.OnComplete([ref, base, onComplete] {
        if (ref) ref->fieldOfView = base;
        if (onComplete) onComplete();
    });
    sequence.OnKill([ref, base] {
        if (ref) ref->fieldOfView = base;
    });
    _tutorialFovPulseSequence = sequence;
}

// ------------------------------------------------------------------ locked wrappers

bool TutorialScenario::TryPlayTutorialLockedCameraToCar(CarView* target, float durationScale, std::function<void()> onComplete) {
    if (!target) return false;
    // The lock is taken before the turn is requested, because RotateCameraToTutorialCar may call
    // its callback immediately. Locking afterwards would then leave the input locked. The return
    // value says only that a target was given, not that the camera turned.
    SetTutorialScenarioInputLock(true);
    RotateCameraToTutorialCar(target, durationScale, [this, onComplete] {
        SetTutorialScenarioInputLock(false);
        if (onComplete) onComplete();
    });
    return true;
}

bool TutorialScenario::TryPlayTutorialCinematicFocusOnCar(CarView* target, std::function<void()> onComplete) {
    if (!target || !World()) return false;
    SetTutorialScenarioInputLock(true);
    const engine::Vector3 aim = target->GetTransform().Position() + engine::Vector3::Up() * 0.8f;
    const CarView* current = CurrentCar();
    // Without a current car the fallback equals the aim point. It then adds no second direction,
    // and a camera already on the aim point gets the default angles.
    const engine::Vector3 fallback = current ? current->GetTransform().Position() : aim;
    const bool started = TryStartTutorialCinematicLookAtPoint(aim, fallback, [this, onComplete] {
        SetTutorialScenarioInputLock(false);
        if (onComplete) onComplete();
    });
    // The callback does not run when the move fails to start, so the lock is released here. The
    // two point wrappers below follow the same rule: onComplete comes only after a true return.
    if (!started) SetTutorialScenarioInputLock(false);
    return started;
}

bool TutorialScenario::TryPlayTutorialCinematicFocusOnPoint(engine::Vector3 point, engine::Vector3 fallback,
                                                            std::function<void()> onComplete) {
    if (!World()) return false;
    SetTutorialScenarioInputLock(true);
    const bool started = TryStartTutorialCinematicLookAtPoint(point, fallback, [this, onComplete] {
        // The input is unlocked before the caller's callback, so that a callback which starts
        // another locked move keeps its own lock.
        SetTutorialScenarioInputLock(false);
        if (onComplete) onComplete();
    });
    if (!started) SetTutorialScenarioInputLock(false);
    return started;
}

bool TutorialScenario::TryPlayTutorialLockedCameraToPoint(engine::Vector3 point, float duration, std::function<void()> onComplete) {
    const CarView* current = CurrentCar();
    // The current car is needed because its position is the fallback for the aim direction.
    if (!World() || !current) return false;
    SetTutorialScenarioInputLock(true);
    const bool started = TryRotateCameraToWorldPointNoUiFade(point, current->GetTransform().Position(), duration, [this, onComplete] {
        SetTutorialScenarioInputLock(false);
        if (onComplete) onComplete();
    });
    if (!started) SetTutorialScenarioInputLock(false);
    return started;
}

// ------------------------------------------------------------------ target guides

engine::Transform* TutorialScenario::GetTutorialFrontAttachmentPointFromCar(const CarView* car) {
    if (!car) return nullptr;
    // The front point is the first valid entry of craneViews, so the order of that list decides
    // what counts as front.
    for (const engine::Ref<CarCraneView>& crane : car->craneViews)
        if (crane) return &crane->GetTransform();
    return nullptr;
}

engine::Transform* TutorialScenario::GetTutorialRearAttachmentPointFromCar(const CarView* car) {
    if (!car) return nullptr;
    // Searches from the end, so the rear point is the last valid crane. On a car with a single
    // valid crane, front and rear are the same transform.
    for (auto it = car->craneViews.rbegin(); it != car->craneViews.rend(); ++it)
        if (*it) return &(*it)->GetTransform();
    return nullptr;
}

engine::Transform* TutorialScenario::GetTutorialFrontAttachmentPointFromCurrentCar() const {
    return GetTutorialFrontAttachmentPointFromCar(CurrentCar());
}

engine::Transform* TutorialScenario::GetTutorialRearAttachmentPointFromCurrentCar() const {
    return GetTutorialRearAttachmentPointFromCar(CurrentCar());
}

bool TutorialScenario::TryStartTutorialFrontAttachPointGuide() {
    CarView* car = CurrentCar();
    // The guide is meant for a player standing outside the current car. Up to the attachment point
    // check below, a false return has not marked the guide as started.
    if (!World() || !car || car->isPlayerInside) return false;
    _tutorialFrontAttachPoint = GetTutorialFrontAttachmentPointFromCar(car);
    if (!_tutorialFrontAttachPoint) return false;
    _tutorialRearAttachPoint = GetTutorialRearAttachmentPointFromCar(car);
    _tutorialFrontAttachGuideStarted = true;
    if (overlay) {
        overlay->SetForcedVisibleRopeTargets({_tutorialFrontAttachPoint.Get()});
        overlay->StartRopeAttachmentSelectionForCar(car);
    }
    // The ping state is cleared before endStep, because an applied flag left from an earlier run
    // would make EnableRopePing return at once.
    _tutorialFrontAttachFocusShown = false;
    _tutorialFrontAttachPingPongApplied = false;
    _tutorialFrontAttachNextPingAttemptAt = 0.0f;
    // Runs when the camera turn ends, or directly if the turn cannot start, so the tutorial
    // reaches the overlay icon stage either way.
    auto endStep = [this] {
        _tutorialEnterSpotlightStage = TutorialEnterSpotlightStage::FrontAttachOverlayIcon;
        _tutorialFrontAttachFocusShown = true;
        TryEnableTutorialFrontAttachOverlayPingPong();
        PlayTutorialFrontAttachGentleFovPulse(nullptr);
    };
    const engine::Vector3 aim = _tutorialFrontAttachPoint->Position() + engine::Vector3::Up() * 0.15f;
    if (TryPlayTutorialLockedCameraToPoint(aim, 0.75f, endStep)) return true;
    // The false that follows means only that the camera did not turn; the guide itself is started
    // and its stage is set.
    endStep();
    return false;
}

namespace {

void EnableRopePing(CarInteractionOverlayController* overlay, engine::Transform* target, bool forceVisible, bool& applied,
                    float& retryAt) {
    // The applied flag makes repeated calls harmless: once the ping is on, further calls do
    // nothing until DisableRopePing clears it.
    if (!overlay || !target || applied) return;
    if (forceVisible) overlay->SetForcedVisibleRopeTargets({target});
    applied = overlay->SetRopeTargetPingPong(target, true);
    // A failed attempt records when the next one is due: at 10.0 s unscaled time it stores 10.35.
    // This function only stores the time, so waiting for it is up to the caller.
    retryAt = applied ? 0.0f : engine::Time::UnscaledTime() + 0.35f;
}

// Clears the pulse and the forced targets on the whole overlay, not for a single point. The flag
// and retry time are reset even without an overlay, so a later guide can start afresh.
void DisableRopePing(CarInteractionOverlayController* overlay, bool& applied, float& retryAt) {
    if (overlay) {
        overlay->ClearRopeTargetPingPong();
        overlay->ClearForcedVisibleRopeTargets();
    }
    retryAt = 0.0f;
    applied = false;
}

} // namespace

void TutorialScenario::TryEnableTutorialFrontAttachOverlayPingPong() {
    // Passes false because TryStartTutorialFrontAttachPointGuide has already forced this target
    // visible. The second attach and detach variants pass true and force theirs at each attempt.
    EnableRopePing(overlay, _tutorialFrontAttachPoint.Get(), false, _tutorialFrontAttachPingPongApplied,
                   _tutorialFrontAttachNextPingAttemptAt);
}
void TutorialScenario::TryEnableTutorialSecondAttachOverlayPingPong() {
    EnableRopePing(overlay, _tutorialSecondAttachPoint.Get(), true, _tutorialSecondAttachPingPongApplied,
                   _tutorialSecondAttachNextPingAttemptAt);
}
void TutorialScenario::TryEnableTutorialRescueRearDetachOverlayPingPong() {
    EnableRopePing(overlay, _tutorialRescueRearDetachPoint.Get(), true, _tutorialDetachPingPongApplied,
                   _tutorialDetachNextPingAttemptAt);
}
void TutorialScenario::DisableTutorialFrontAttachOverlayPingPong() {
    DisableRopePing(overlay, _tutorialFrontAttachPingPongApplied, _tutorialFrontAttachNextPingAttemptAt);
}
void TutorialScenario::DisableTutorialSecondAttachOverlayPingPong() {
    DisableRopePing(overlay, _tutorialSecondAttachPingPongApplied, _tutorialSecondAttachNextPingAttemptAt);
}
void TutorialScenario::DisableTutorialRescueRearDetachOverlayPingPong() {
    DisableRopePing(overlay, _tutorialDetachPingPongApplied, _tutorialDetachNextPingAttemptAt);
    // The point is dropped as well, so further enable calls do nothing until a new detach guide
    // chooses one.
    _tutorialRescueRearDetachPoint = nullptr;
}

bool TutorialScenario::TryStartTutorialSecondAttachRearPointGuide() {
    CarView* rescue = _tutorialRescueCar.Get();
    if (!World() || !rescue || rescue->isPlayerInside) return false;
    _tutorialSecondAttachPoint = GetTutorialRearAttachmentPointFromCar(rescue);
    if (!_tutorialSecondAttachPoint) return false;
    _tutorialSecondAttachGuideStarted = true;
    // Reset before the enable call below, which would otherwise skip its work on a leftover
    // applied flag. This guide does not move the camera.
    _tutorialSecondAttachPingPongApplied = false;
    _tutorialSecondAttachNextPingAttemptAt = 0.0f;
    if (overlay) overlay->SetForcedVisibleRopeTargets({_tutorialSecondAttachPoint.Get()});
    TryEnableTutorialSecondAttachOverlayPingPong();
    return true;
}

CarPartOpenable* TutorialScenario::GetTutorialRescueLeftDoor() const {
    const CarView* rescue = _tutorialRescueCar.Get();
    if (!rescue) return nullptr;
    // The first valid entry in the doors list is taken, so the list order decides which door is
    // used.
    for (const engine::Ref<CarPartOpenable>& door : rescue->doors)
        if (door) return door.Get();
    return nullptr;
}

bool TutorialScenario::TryStartTutorialRescueDoorGuide() {
    CarView* current = CurrentCar();
    if (!World() || !current || current->isPlayerInside || !_tutorialRescueCar) return false;
    CarPartOpenable* door = GetTutorialRescueLeftDoor();
    // Stored before the check, so a missing door also clears the one kept from an earlier guide.
    _tutorialRescueDoorPart = door;
    if (!door || !door->outsidePointer) return false;
    _tutorialRescueDoorGuideStarted = true;
    door->outsidePointer->SetActive(true);
    EnsureTutorialRescueDoorPointerPingPong(door);
    auto endStep = [this] { _tutorialEnterSpotlightStage = TutorialEnterSpotlightStage::RescueDoorWorldIcon; };
    // If the turn cannot start, the stage is set immediately. The guide counts as started in both
    // cases, since the door pointer is already shown.
    if (!TryPlayTutorialLockedCameraToPoint(door->outsidePointer->GetTransform().Position(), 0.8f, endStep)) endStep();
    return true;
}

void TutorialScenario::EnsureTutorialRescueDoorPointerPingPong(CarPartOpenable* door) {
    if (!door || !door->outsidePointer) return;
    engine::GameObject& pointer = *door->outsidePointer;
    engine::Image* image = pointer.GetComponent<engine::Image>();
    if (!image) image = pointer.GetComponentInChildren<engine::Image>(true);
    if (!image) return;
    // An existing component is reused, so starting the guide again does not stack a second one on
    // the same image.
    ColorPingPong* ping = image->GetGameObject().GetComponent<ColorPingPong>();
    if (!ping) ping = image->GetGameObject().AddComponent<ColorPingPong>();
    ping->targetImage = image;
    ping->isOn = true;
    ping->speed = 2.0f;
    // The pointer alternates between white and a blue whose green channel is 136 / 255, about
    // 0.53.
    ping->colorB = engine::Color(1, 1, 1, 1);
    ping->colorA = engine::Color(0.0f, 136.0f / 255.0f, 1.0f, 1.0f);
    ping->SetEnabled(true);
    image->SetEnabled(true);
    _tutorialRescueDoorPointerPingPong = ping;
}

void TutorialScenario::UpdateTutorialRescueDoorGuide() {
    CarPartOpenable* door = _tutorialRescueDoorPart.Get();
    if (!door) return;
    // An attempt to open the door is enough to end the guide. Stopping clears the stored door, so
    // later updates return at the check above.
    if (door->IsOpen || door->isTryOpen) {
        StopTutorialRescueDoorGuide();
        return;
    }
    // The pointer and the stage are set again at each update, so the guide recovers if something
    // else hid the pointer or changed the stage.
    if (door->outsidePointer && !door->outsidePointer->ActiveSelf()) door->outsidePointer->SetActive(true);
    _tutorialEnterSpotlightStage = TutorialEnterSpotlightStage::RescueDoorWorldIcon;
}

void TutorialScenario::StopTutorialRescueDoorGuide() {
    if (ColorPingPong* ping = _tutorialRescueDoorPointerPingPong.Get()) {
        ping->isOn = false;
        ping->SetEnabled(false);
        // The pulse may have stopped at any moment, so the image is explicitly left enabled;
        // visibility is then governed by the pointer object, which is switched off below.
        if (ping->targetImage) ping->targetImage->SetEnabled(true);
    }
    _tutorialRescueDoorPointerPingPong = nullptr;
    if (CarPartOpenable* door = _tutorialRescueDoorPart.Get())
        if (door->outsidePointer) door->outsidePointer->SetActive(false);
    _tutorialRescueDoorPart = nullptr;
    // The stage is reset only if it still belongs to this guide, so a stage set by another step
    // survives.
    if (_tutorialEnterSpotlightStage == TutorialEnterSpotlightStage::RescueDoorWorldIcon)
        _tutorialEnterSpotlightStage = TutorialEnterSpotlightStage::None;
}

engine::Transform* TutorialScenario::FindTutorialDetachPointOnCar(CarView* car) {
    if (!car) return nullptr;
    // The cast gives null both for a car without a winch and for another kind of controller, and
    // either means there is no detach point.
    auto* winch = dynamic_cast<WinchController*>(car->GetWinchController());
    if (!winch || !winch->HasActiveConnections()) return nullptr;
    const engine::Transform& own = car->GetTransform();
    for (const WinchController::ConnectionPair& connection : winch->GetConnections()) {
        engine::Transform* first = connection.first;
        engine::Transform* second = connection.second ? &connection.second->GetTransform() : nullptr;
        // Either end of a connection may be on this car. The end that is the car itself or sits
        // below it in the hierarchy is returned, the first end being tested before the second.
        // With several connections, the earliest match in the list wins.
        if (first && (first == &own || first->IsChildOf(own))) return first;
        if (second && (second == &own || second->IsChildOf(own))) return second;
    }
    return nullptr;
}

engine::Transform* TutorialScenario::FindTutorialDetachPointOnCurrentCar() const {
    return FindTutorialDetachPointOnCar(CurrentCar());
}

void TutorialScenario::TryStartTutorialDetachGuide(std::function<void()> showDetachPopup) {
    CarView* car = CurrentCar();
    // When the guide does not apply, the popup is shown at once, so the tutorial still moves on.
    if (!IsTutorialActive() || !car || !IsTutorialOnFoot(World())) {
        if (showDetachPopup) showDetachPopup();
        return;
    }
    HideAllWorldOverlayIcons();
    engine::Transform* rear = GetTutorialRearAttachmentPointFromCar(car);
    engine::Transform* detach = FindTutorialDetachPointOnCurrentCar();
    // The rear crane is preferred, and the connected rope end is used only when the car has no
    // valid crane. The point is stored before the ping is enabled, because that call reads it from
    // the member.
    _tutorialRescueRearDetachPoint = rear ? rear : detach;
    if (_tutorialRescueRearDetachPoint && overlay) {
        overlay->SetForcedVisibleRopeTargets({_tutorialRescueRearDetachPoint.Get()});
        overlay->StartRopeAttachmentSelection();
        TryEnableTutorialRescueRearDetachOverlayPingPong();
    }
    const engine::Vector3 up = engine::Vector3::Up();
    // Aims 0.2 units above the chosen point, or 0.8 above the car's origin when neither point
    // exists.
    const engine::Vector3 aim = rear ? rear->Position() + up * 0.2f
                                     : detach ? detach->Position() + up * 0.2f : car->GetTransform().Position() + up * 0.8f;
    auto endStep = [this, showDetachPopup] {
        _tutorialEnterSpotlightStage = TutorialEnterSpotlightStage::DetachOnFootOverlayIcon;
        SetTutorialScenarioInputLock(false);
        _tutorialDetachGuideDone = true;
        // The popup follows 0.3 s after the camera move ends, counted in real time so that a
        // paused game does not hold it back.
        engine::Tweens::DelayedCall(0.3f, [showDetachPopup] {
            if (showDetachPopup) showDetachPopup();
        }).SetUnscaledTime(true);
    };
    // If the camera move cannot start, the guide is marked done and the popup appears without the
    // delay.
    if (!TryPlayTutorialCinematicFocusOnPoint(aim, car->GetTransform().Position(), endStep)) {
        _tutorialDetachGuideDone = true;
        if (showDetachPopup) showDetachPopup();
    }
}

void TutorialScenario::TryStartTutorialLookAtTurnInZone() {
    // Ends the whole spotlight part of the tutorial. It is also used when the zone or car is
    // missing and when the camera move cannot start, so the tutorial does not wait for a look that
    // will not happen.
    auto endStep = [this] {
        _tutorialTurnInZoneGuideDone = true;
        _tutorialAllSpotlightsDone = true;
        _tutorialEnterSpotlightStage = TutorialEnterSpotlightStage::Completed;
        _tutorialSpotlightCooldownUntil = Now() + 0.05f;
        FadeOutTutorialSpotlight(0.2f);
    };
    // The queued request is consumed first, so each of the outcomes below leaves it cleared.
    _tutorialTurnInZoneGuideQueued = false;
    const TurnInOrderZoneView* zone = FindActiveTurnInZoneForTutorial();
    const CarView* car = CurrentCar();
    if (!zone || !car) {
        endStep();
        return;
    }
    const engine::Vector3 aim = zone->GetTransform().Position() +
                                engine::Vector3::Up() * 0.8f;
    if (!TryPlayTutorialCinematicFocusOnPoint(aim, car->GetTransform().Position(), endStep)) endStep();
}

} // namespace game
