// The tutorial's screen spotlight, focus dimming and camera look lock.
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/FrostkarrCameraRotation.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/hud/UIController.h"
#include "game/interaction/CarInteractionComponents.h"
#include "game/interaction/CarInteractionOverlayController.h"
#include "game/orders/OrderObjectiveOverlayIcon.h"
#include "game/ui/OverlayIconsComponents.h"
#include "game/vehicles/CarPartOpenable.h"
#include "engine/ui/ElementGroup.h"
#include "game/tutorial/TutorialScenario.h"
#include "game/tutorial/TutorialSpotlightCutout.h"
#include "game/ui/DashboardUIComponents.h"
#include "game/ui/FPSModeUIComponents.h"
#include "game/ui/MyButton.h"
#include "game/ui/TakeOrderPanelUIComponents.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The material's property ids, resolved once.
struct SpotlightIds {
    engine::ShaderPropertyId holeCenter = engine::ShaderPropertyId::Of("_HoleCenter");
    engine::ShaderPropertyId holeRadius = engine::ShaderPropertyId::Of("_HoleRadius");
    engine::ShaderPropertyId feather = engine::ShaderPropertyId::Of("_Feather");
    engine::ShaderPropertyId dimAlpha = engine::ShaderPropertyId::Of("_DimAlpha");
};
// The ids are looked up on the first call and not during static initialisation, so no order
// between this file's globals and the engine's matters.
const SpotlightIds& Ids() {
    static const SpotlightIds ids;
    return ids;
}

// Takes a pointer to a member so one helper serves all the float fields. It returns the raw value;
// the range is each caller's job.
float Holder(const DashboardUIComponents* ui, float DashboardUIComponents::*field, float fallback) {
    return ui ? ui->*field : fallback;
}

} // namespace

// ------------------------------------------------------------------ tuning

float TutorialScenario::TutorialSpotlightDimAlpha() const {
    // Limits the darkness to 0..1: an authored 1.4 acts as 1, a negative value as 0.
    return engine::Mathf::Clamp01(Holder(Ui(), &DashboardUIComponents::tutorialSpotlightDimAlpha, DefaultTutorialSpotlightDimAlpha));
}
float TutorialScenario::TutorialSpotlightFeather() const {
    // The lower limit keeps the soft edge above zero width, even when the holder field is 0.
    return engine::Mathf::Clamp(Holder(Ui(), &DashboardUIComponents::tutorialSpotlightFeather, DefaultTutorialSpotlightFeather), 0.001f, 0.5f);
}
float TutorialScenario::TutorialSpotlightAnimationDuration() const {
    // An authored 0 still gives a tween of 0.05 seconds, so moves and fades are never started with
    // a zero or negative length.
    return engine::Mathf::Clamp(Holder(Ui(), &DashboardUIComponents::tutorialSpotlightAnimationDuration,
                                       DefaultTutorialSpotlightAnimationDuration), 0.05f, 2.0f);
}
float TutorialScenario::TutorialSpotlightPaddingPixels() const {
    // A negative padding counts as 0, so padding can widen the hole but never cut into the target.
    return engine::Mathf::Clamp(Holder(Ui(), &DashboardUIComponents::tutorialSpotlightPaddingPixels,
                                       DefaultTutorialSpotlightPaddingPixels), 0.0f, 1024.0f);
}
float TutorialScenario::TutorialSpotlightMinRadius() const {
    // The upper limit of 0.95 lies below the maximum's own 0.98, so the range used by
    // TutorialSpotlightMaxRadius can never be inverted. Keep that order if either number changes.
    return engine::Mathf::Clamp(Holder(Ui(), &DashboardUIComponents::tutorialSpotlightMinRadius, DefaultTutorialSpotlightMinRadius), 0.005f, 0.95f);
}
float TutorialScenario::TutorialSpotlightMaxRadius() const {
    // A maximum authored below the minimum acts as the minimum.
    return engine::Mathf::Clamp(Holder(Ui(), &DashboardUIComponents::tutorialSpotlightMaxRadius, DefaultTutorialSpotlightMaxRadius),
                                TutorialSpotlightMinRadius(), 0.98f);
}

// ------------------------------------------------------------------ overlay

engine::Canvas* TutorialScenario::SpotlightCanvas() const { return _tutorialSpotlightCanvas.Get(); }
engine::Image* TutorialScenario::SpotlightImage() const { return _tutorialSpotlightImage.Get(); }
engine::Transform* TutorialScenario::CurrentFocusRoot() const { return _tutorialCurrentFocusRoot.Get(); }

bool TutorialScenario::SpotlightVisible() const {
    // The hierarchy is tested and not just the image's own flag, so a disabled canvas counts as
    // not visible. During a fade-out this stays true until the dim tween completes, and the camera
    // lock lasts that long too.
    const engine::Image* image = _tutorialSpotlightImage.Get();
    return image && image->GetGameObject().ActiveInHierarchy();
}

void TutorialScenario::SetSpotlightMaterial(engine::Vector2 centre, float radius) {
    if (!_tutorialSpotlightMaterial) return;
    // Only the first two components carry the centre; the other two are filled with zero.
    _tutorialSpotlightMaterial->SetVector(Ids().holeCenter, {centre.x, centre.y, 0.0f, 0.0f});
    _tutorialSpotlightMaterial->SetFloat(Ids().holeRadius, radius);
}

void TutorialScenario::SetDimAlpha(float alpha) {
    if (_tutorialSpotlightMaterial) _tutorialSpotlightMaterial->SetFloat(Ids().dimAlpha, alpha);
}

float TutorialScenario::DimAlpha() const {
    // The material itself stores the current darkness. No field mirrors it, so the tweens read
    // their start value back from here.
    return _tutorialSpotlightMaterial ? _tutorialSpotlightMaterial->GetFloat(Ids().dimAlpha) : 0.0f;
}

void TutorialScenario::KillSpotlightTweens() {
    // Stops each tween where it is. Every new movement starts with this call, otherwise an older
    // tween would go on writing the same values.
    _tutorialSpotlightCenterTween.Kill(false);
    _tutorialSpotlightRadiusTween.Kill(false);
    _tutorialSpotlightDimTween.Kill(false);
}

void TutorialScenario::EnsureTutorialSpotlightOverlay() {
    // Both parts are needed before the work can be skipped. If either is gone, the steps below
    // rebuild just what is missing.
    if (_tutorialSpotlightImage && _tutorialSpotlightMaterial) return;
    // Checked before anything is created, so an unsupported device gets no empty canvas. The
    // result is not remembered: each new focus asks again and logs the warning again.
    if (!TutorialSpotlightCutout::IsSupported()) {
        engine::Log::Warning("[TutorialSpotlight] UI/TutorialSpotlightCutout shader is missing or unsupported on this device.");
        return;
    }
    if (!_tutorialSpotlightCanvas) {
        engine::GameObject* object = engine::GameObject::Create("TutorialFocusSpotlightCanvas");
        auto* canvas = object->AddComponent<engine::Canvas>();
        // The high order draws this canvas above those with a lower one, so the darkness covers
        // the HUD as well as the world.
        canvas->SetSortingOrder(30000);
        _tutorialSpotlightCanvas = canvas;
    }
    if (!_tutorialSpotlightImage) {
        engine::GameObject* object = engine::GameObject::Create("SpotlightOverlay");
        auto* rect = object->AddComponent<engine::RectTransform>();
        object->GetTransform().SetParent(&_tutorialSpotlightCanvas->GetTransform(), false);
        auto* image = object->AddComponent<engine::Image>();
        image->SetColor(engine::Color(0, 0, 0, 1));
        // The overlay covers the whole screen, so as a raycast target it would take the taps meant
        // for the highlighted button. Other buttons are blocked through their interactable state,
        // not by this image.
        image->SetRaycastTarget(false);
        // Anchors at opposite corners with zero offsets stretch the image over its parent,
        // whatever the resolution.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        // Starts switched off, so that AnimateTutorialSpotlightTo sees an inactive object and
        // plays the appearance from the wide radius.
        object->SetActive(false);
        _tutorialSpotlightImage = image;
    }
    if (!_tutorialSpotlightMaterial) {
        _tutorialSpotlightMaterial = std::make_shared<engine::Material>(SpotlightShaderName);
        _tutorialSpotlightMaterial->SetFloat(Ids().feather, TutorialSpotlightFeather());
        _tutorialSpotlightMaterial->SetFloat(Ids().dimAlpha, TutorialSpotlightDimAlpha());
        SetSpotlightMaterial(_tutorialSpotlightCenterUv, _tutorialSpotlightRadiusUv);
    } else {
        // Reached when the material survived but the image had to be made again. The tuning is
        // read afresh; the centre and radius already in the material are kept.
        _tutorialSpotlightMaterial->SetFloat(Ids().feather, TutorialSpotlightFeather());
        _tutorialSpotlightMaterial->SetFloat(Ids().dimAlpha, TutorialSpotlightDimAlpha());
    }
    engine::GameObject& overlayObject = _tutorialSpotlightImage->GetGameObject();
    // Reuses a cutout that is already on the object, so a rebuilt material is attached to the same
    // component and no second one is stacked on top.
    auto* cutout = overlayObject.GetComponent<TutorialSpotlightCutout>();
    if (!cutout) cutout = overlayObject.AddComponent<TutorialSpotlightCutout>();
    cutout->Attach(*_tutorialSpotlightImage, _tutorialSpotlightMaterial);
}

bool TutorialScenario::TryComputeSpotlightTarget(const engine::Transform& transform, engine::Vector2& centre,
                                                 float& radius) const {
    // Set first, so that every early return leaves defined values in both outputs.
    centre = {0.5f, 0.5f};
    radius = 0.16f;
    // The transform may itself be a rect transform. If not, its object is asked for one, and a
    // plain world transform with neither gives false.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform);
    if (!rect) rect = transform.GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect) return false;
    // Every canvas here is a screen-space overlay: world units are screen pixels.
    const std::array<engine::Vector3, 4> corners = rect->WorldCorners();
    // The midpoint of two opposite corners is the true centre, wherever the pivot sits.
    const engine::Vector3 mid = (corners[0] + corners[2]) * 0.5f;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // Guards the divisions below against a screen that reports no size.
    if (width < 1.0f || height < 1.0f) return false;
    centre = {engine::Mathf::Clamp01(mid.x / width), engine::Mathf::Clamp01(mid.y / height)};
    // Measured along the rectangle's edges instead of from x and y differences, so a rotated
    // control keeps its real size.
    const float w = (corners[3] - corners[0]).Magnitude();
    const float h = (corners[1] - corners[0]).Magnitude();
    // Half the longer side plus padding, as a share of the shorter screen side. On 1920x1080 with
    // the defaults, a 200x100 button gives (100 + 26) / 1080, about 0.117. One 1000 wide gives
    // about 0.487 and is cut to 0.38, and a 20 pixel icon gives about 0.033 and is raised to 0.06.
    radius = engine::Mathf::Clamp((std::max(w, h) * 0.5f + TutorialSpotlightPaddingPixels()) / std::max(1.0f, std::min(width, height)),
                                  TutorialSpotlightMinRadius(), TutorialSpotlightMaxRadius());
    return true;
}

void TutorialScenario::AnimateTutorialSpotlightTo(engine::Transform* root) {
    if (!root) return;
    EnsureTutorialSpotlightOverlay();
    if (!_tutorialSpotlightImage || !_tutorialSpotlightMaterial) return;
    engine::Vector2 centre;
    float radius = 0.0f;
    // Leaves before anything is changed, so a root that cannot be measured keeps the spotlight as
    // it was.
    if (!TryComputeSpotlightTarget(*root, centre, radius)) return;
    engine::GameObject& object = _tutorialSpotlightImage->GetGameObject();
    // Has to be read before SetActive, because it decides between a fresh appearance and a move
    // from the present place.
    const bool wasActive = object.ActiveSelf();
    object.SetActive(true);
    KillSpotlightTweens();
    // A fresh appearance starts on the target, wide open and fully clear. Without this reset the
    // hole would slide in from where the previous spotlight ended.
    if (!wasActive) {
        _tutorialSpotlightCenterUv = centre;
        _tutorialSpotlightRadiusUv = TutorialSpotlightAppearStartRadius;
        SetSpotlightMaterial(centre, TutorialSpotlightAppearStartRadius);
        SetDimAlpha(0.0f);
    }
    const float duration = TutorialSpotlightAnimationDuration();
    // Unscaled time lets the spotlight move while the game's time scale is zero, as in a pause.
    _tutorialSpotlightCenterTween =
        engine::Tweens::To<engine::Vector2>([this] { return _tutorialSpotlightCenterUv; },
                                            [this](engine::Vector2 v) {
                                                _tutorialSpotlightCenterUv = v;
                                                SetSpotlightMaterial(v, _tutorialSpotlightRadiusUv);
                                            },
                                            centre, duration)
            .SetEase(engine::Ease::OutCubic)
            .SetUnscaledTime(true);
    _tutorialSpotlightRadiusTween =
        engine::Tweens::To<float>([this] { return _tutorialSpotlightRadiusUv; },
                                  [this](float v) {
                                      _tutorialSpotlightRadiusUv = v;
                                      SetSpotlightMaterial(_tutorialSpotlightCenterUv, v);
                                  },
                                  radius, duration)
            .SetEase(engine::Ease::OutCubic)
            .SetUnscaledTime(true);
    // A spotlight caught in mid-fade goes on from its present darkness: at 0.4 it climbs from 0.4
    // to 0.86 with the default, without a flash to clear.
    const float startDim = wasActive ? engine::Mathf::Clamp01(DimAlpha()) : 0.0f;
    SetDimAlpha(startDim);
    _tutorialSpotlightDimTween = engine::Tweens::To<float>([this] { return DimAlpha(); }, [this](float v) { SetDimAlpha(v); },
                                                           TutorialSpotlightDimAlpha(), duration)
                                     .SetEase(engine::Ease::OutCubic)
                                     .SetUnscaledTime(true);
}

void TutorialScenario::FadeOutTutorialSpotlight(float duration) {
    if (!_tutorialSpotlightImage || !_tutorialSpotlightMaterial) return;
    if (!_tutorialSpotlightImage->GetGameObject().ActiveSelf()) return;
    // Also stops the centre tween, so the hole opens out from the place it has reached.
    KillSpotlightTweens();
    // A duration of zero or less becomes 0.05 seconds, so even an immediate fade goes through the
    // tween and its completion step.
    const float d = std::max(duration, 0.05f);
    _tutorialSpotlightRadiusTween =
        engine::Tweens::To<float>([this] { return _tutorialSpotlightRadiusUv; },
                                  [this](float v) {
                                      _tutorialSpotlightRadiusUv = v;
                                      SetSpotlightMaterial(_tutorialSpotlightCenterUv, v);
                                  },
                                  TutorialSpotlightAppearStartRadius, d)
            .SetEase(engine::Ease::InOutSine)
            .SetUnscaledTime(true);
    SetDimAlpha(engine::Mathf::Clamp01(DimAlpha()));
    // The completion step switches the overlay off, which in turn lets the camera lock go. A new
    // focus during the fade kills this tween first, so the old fade does not hide the new
    // spotlight.
    _tutorialSpotlightDimTween = engine::Tweens::To<float>([this] { return DimAlpha(); }, [this](float v) { SetDimAlpha(v); }, 0.0f, d)
                                     .SetEase(engine::Ease::InOutSine)
                                     .SetUnscaledTime(true)
                                     .OnComplete([this] { HideTutorialSpotlight(); });
}

void TutorialScenario::HideTutorialSpotlight() {
    KillSpotlightTweens();
    if (_tutorialSpotlightImage) _tutorialSpotlightImage->GetGameObject().SetActive(false);
}

bool TutorialScenario::IsTutorialSpotlightTransformOrChild(const engine::Transform* transform) const {
    if (!transform || !_tutorialSpotlightCanvas) return false;
    const engine::Transform& canvas = _tutorialSpotlightCanvas->GetTransform();
    // The canvas itself counts as well as everything below it, so one test covers the whole
    // overlay.
    return transform == &canvas || transform->IsChildOf(canvas);
}

// ------------------------------------------------------------------ focus dimming

engine::Transform* TutorialScenario::FindTutorialOrderOverlayIconTransform() const {
    if (!Ui() || !overlayIcons) return nullptr;
    for (const engine::Ref<OrderObjectiveOverlayIcon>& icon : overlayIcons->icons) {
        if (!icon || !icon->GetGameObject().ActiveInHierarchy()) continue;
        // An icon can be active and yet faded out, so nearly transparent ones are passed over. An
        // icon without a canvas group counts as visible.
        if (icon->canvasGroup && icon->canvasGroup->Alpha() <= 0.01f) continue;
        // The button is the better root, since the hole is then sized to what can be tapped. The
        // icon as a whole is used only when it has no button.
        if (icon->button) return &icon->button->GetTransform();
        return &icon->GetTransform();
    }
    return nullptr;
}

engine::Transform* TutorialScenario::GetTutorialFocusRoot(TutorialFocusTarget target) const {
    const DashboardUIComponents* ui = Ui();
    if (!ui) return nullptr;
    // Turns an unset reference into null, so a control missing from the layout means no focus
    // instead of a crash.
    auto transformOf = [](const auto& ref) -> engine::Transform* { return ref ? &ref->GetTransform() : nullptr; };
    // The panel's own buttons need the panel; the HUD's buttons do not.
    const CarInteractionComponents* panel = carInteraction.Get();
    // Takes the member and not the reference, so the panel is read only after the null check.
    auto panelButton = [&](auto member) -> engine::Transform* { return panel ? transformOf(panel->*member) : nullptr; };
    switch (target) {
    case TutorialFocusTarget::EngineStartButton: return transformOf(ui->btn_toggleEngine);
    case TutorialFocusTarget::GasButton: return transformOf(ui->btn_Throttle);
    case TutorialFocusTarget::FrontAttachOverlayIcon:
        if (!overlay) return nullptr;
        // The second attach point wins while its icon is visible. Otherwise control falls through
        // to the front point's icon.
        if (_tutorialSecondAttachPoint)
            if (engine::Transform* icon = overlay->GetVisibleRopeIconTransformForTarget(_tutorialSecondAttachPoint.Get()))
                return icon;
        return overlay->GetVisibleRopeIconTransformForTarget(_tutorialFrontAttachPoint.Get());
    case TutorialFocusTarget::RescueDoorWorldIcon:
        if (const CarPartOpenable* door = _tutorialRescueDoorPart.Get())
            if (door->outsidePointer && door->outsidePointer->ActiveInHierarchy()) return &door->outsidePointer->GetTransform();
        return nullptr;
    case TutorialFocusTarget::ExitVehicleButton: return transformOf(ui->btn_exitVehicle);
    case TutorialFocusTarget::InteractButton: return transformOf(ui->btn_interactWithCar);
    case TutorialFocusTarget::EnterCar: return panelButton(&CarInteractionComponents::btn_CarEnterOverlay);
    case TutorialFocusTarget::EnterCarWorldIcon: return overlay ? overlay->GetFirstVisibleCarEnterIconTransform() : nullptr;
    case TutorialFocusTarget::OrderOverlayIcon: return FindTutorialOrderOverlayIconTransform();
    case TutorialFocusTarget::AttachWinch: return panelButton(&CarInteractionComponents::btn_OpenRopeAttachmentScreen);
    case TutorialFocusTarget::PullRope: return transformOf(ui->btn_ShortenRope);
    case TutorialFocusTarget::DetachWinch:
        // The icon on the first car is preferred. The fallback is the same panel button that the
        // attach step uses, so two different targets can share one root.
        if (overlay)
            if (engine::Transform* icon = overlay->GetVisibleDetachIconTransformForCar(_tutorialInitialCar.Get())) return icon;
        return panelButton(&CarInteractionComponents::btn_OpenRopeAttachmentScreen);
    case TutorialFocusTarget::None: break;
    }
    return nullptr;
}

void TutorialScenario::UpdateTutorialUiFocusDimming() {
    engine::Transform* root = GetTutorialFocusRoot(ResolveTutorialFocusTarget());
    if (!_tutorialFocusApplied) {
        if (root) ApplyTutorialUiFocusDimming(root);
        return;
    }
    // Same root, nothing to do: the saved button states and any running tween are left alone.
    // Since roots are compared and not targets, two targets with one root count as one focus.
    if (root == _tutorialCurrentFocusRoot.Get()) return;
    // The old focus is undone before the new one is applied. In the other order the new focus
    // would save the locked states as the originals, and those buttons would stay locked for good.
    RestoreTutorialUiFocusDimming(root == nullptr);
    if (root) ApplyTutorialUiFocusDimming(root);
}

void TutorialScenario::ApplyTutorialUiFocusDimming(engine::Transform* root) {
    if (!root) return;
    CacheTutorialUiFocusTargetsIfNeeded();
    _tutorialFocusOriginalInteractableByButtonId.clear();
    for (const engine::Ref<MyButton>& ref : _tutorialFocusButtons) {
        MyButton* button = ref.Get();
        if (!button) continue;
        _tutorialFocusOriginalInteractableByButtonId[button->GetInstanceId()] = button->Interactable();
        const engine::Transform& t = button->GetTransform();
        // Works both ways: buttons outside the root are locked, and those at or below it are
        // switched on even if they were off. The saved state brings both kinds back later.
        button->SetInteractable(&t == root || t.IsChildOf(*root));
    }
    // Locking does not depend on this succeeding. Without shader support the buttons are still
    // limited to the root and the focus still counts as applied.
    AnimateTutorialSpotlightTo(root);
    _tutorialCurrentFocusRoot = root;
    _tutorialFocusApplied = true;
}

void TutorialScenario::RestoreTutorialUiFocusDimming(bool hideSpotlight) {
    if (!_tutorialFocusApplied) return;
    for (const engine::Ref<MyButton>& ref : _tutorialFocusButtons) {
        MyButton* button = ref.Get();
        if (!button) continue;
        const auto found = _tutorialFocusOriginalInteractableByButtonId.find(button->GetInstanceId());
        // Only buttons recorded by the current focus are written, so a button without a saved
        // state keeps whatever it has.
        if (found != _tutorialFocusOriginalInteractableByButtonId.end()) button->SetInteractable(found->second);
    }
    _tutorialFocusOriginalInteractableByButtonId.clear();
    _tutorialCurrentFocusRoot = nullptr;
    _tutorialFocusApplied = false;
    if (hideSpotlight) HideTutorialSpotlight();
}

void TutorialScenario::CacheTutorialUiFocusTargetsIfNeeded() {
    // The scan runs only while the list is empty, which spares a walk through the UI tree at every
    // focus. Buttons added after a successful scan do not join the list here.
    if (!_tutorialFocusButtons.empty()) return;
    if (DashboardUIComponents* ui = Ui()) CacheTutorialUiFocusTargetsFromRoot(&ui->GetGameObject());
    if (FPSModeUIComponents* foot = _hud.fpsModeUIComponents) CacheTutorialUiFocusTargetsFromRoot(&foot->GetGameObject());
    if (TakeOrderPanelUIComponents* take = _hud.takeOrderPanelUIComponents)
        CacheTutorialUiFocusTargetsFromRoot(&take->GetGameObject());
}

void TutorialScenario::CacheTutorialUiFocusTargetsFromRoot(engine::GameObject* root) {
    if (!root) return;
    // Passing true includes inactive children, so a panel that opens during a focus has its
    // buttons locked already. The roots must not overlap: a button found twice would have its
    // saved state replaced by the already changed one.
    for (MyButton* button : root->GetComponentsInChildren<MyButton>(true)) _tutorialFocusButtons.push_back(button);
}

// ------------------------------------------------------------------ look lock

FrostkarrCameraRotation* TutorialScenario::FollowRotation() const {
    // Every link of this chain may be absent, and then the result is null. It is looked up on each
    // call, so a replaced camera view is picked up.
    const GameManager* manager = Manager();
    const FrostkarrCameraView* view = manager ? manager->frostkarrCameraView.Get() : nullptr;
    return view ? view->cam_rotation.Get() : nullptr;
}

void TutorialScenario::UpdateTutorialCameraLookLock() {
    // Any one of the three holds the lock. The spotlight test covers a fade-out that is still
    // running after the focus has ended.
    const bool locked = SpotlightVisible() || _tutorialCameraGuidePlaying || _tutorialFocusApplied;
    FrostkarrCameraRotation* rotation = FollowRotation();
    if (!locked) {
        ReleaseTutorialCameraLookLock();
        return;
    }
    // Repeated on every locked update, because input written since the last one would otherwise
    // still move the player or the camera.
    FreezePlayerCameraInput();
    if (!_tutorialCameraLookLockApplied) {
        _tutorialCameraLookLockApplied = true;
        // Read before the rotation is turned off. With no rotation at hand it is taken as enabled,
        // so a release that does find one will turn it on.
        _tutorialCameraRotationWasEnabledBeforeLock = rotation ? rotation->IsEnabled() : true;
        if (rotation) rotation->SetEnabled(false);
    } else if (rotation && rotation->IsEnabled()) {
        // Something else may have turned the rotation on during the lock. It goes off again, and
        // the remembered state stays as first recorded.
        rotation->SetEnabled(false);
    }
}

void TutorialScenario::ReleaseTutorialCameraLookLock() {
    if (!_tutorialCameraLookLockApplied) return;
    FrostkarrCameraRotation* rotation = FollowRotation();
    // A rotation that was already off before the lock stays off; the release only gives back what
    // the lock took.
    if (rotation && _tutorialCameraRotationWasEnabledBeforeLock) {
        // Comes before the enable, so the rotation carries on from where a guide left the camera
        // and not from the angles it held before the lock.
        rotation->SyncRuntimeStateFromCurrentTransform();
        rotation->SetEnabled(true);
    }
    _tutorialCameraLookLockApplied = false;
}

void TutorialScenario::ForceRestoreTutorialCameraControl() {
    FrostkarrCameraRotation* rotation = FollowRotation();
    // With no rotation to restore, the lock state is left as it is, so a later release can still
    // act on it.
    if (!rotation) return;
    _tutorialCameraLookLockApplied = false;
    _tutorialCameraRotationWasEnabledBeforeLock = true;
    rotation->SyncRuntimeStateFromCurrentTransform();
    rotation->SetEnabled(true);
}

void TutorialScenario::FreezePlayerCameraInput() {
    GameWorld* world = World();
    if (!world) return;
    // Ends a drag in progress as well as clearing the values, since a finger still held down could
    // go on feeding the look direction.
    world->StopDragInput();
    world->PlayerInputs.lookDirection = {0, 0};
    world->PlayerInputs.moveDirection = {0, 0};
    world->PlayerInputs.verticalAirInput = 0.0f;
}

// ------------------------------------------------------------------ disposal

void TutorialScenario::Dispose() {
    // Comes first, while the buttons still exist, so they get their own interactable state back.
    RestoreTutorialUiFocusDimming(true);
    // The callbacks write to this object and its material, so they are stopped before the material
    // is let go below.
    KillSpotlightTweens();
    _tutorialCameraGuideSequence.Kill(false);
    _tutorialAuxCameraRotateTween.Kill(false);
    _tutorialFovPulseSequence.Kill(false);
    // Runs after the guide tweens are stopped, so the rotation takes over a camera that nothing
    // else is still turning.
    ReleaseTutorialCameraLookLock();
    if (_tutorialSpotlightImage) engine::Object::Destroy(&_tutorialSpotlightImage->GetGameObject());
    if (_tutorialSpotlightCanvas) engine::Object::Destroy(&_tutorialSpotlightCanvas->GetGameObject());
    // Cleared at once, so a repeated disposal finds nothing left to destroy.
    _tutorialSpotlightImage = nullptr;
    _tutorialSpotlightCanvas = nullptr;
    _tutorialSpotlightMaterial.reset();
}

} // namespace game
