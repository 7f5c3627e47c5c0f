/*
 * Ties each camera component class to the name under which the registry knows it. The strings are
 * keys of their own: renaming a class in C++ leaves them valid, while changing a string breaks
 * whatever still asks for the old name. A lookup by name can find these types only after this
 * function has run.
 */
#include "game/cameras/CameraTypes.h"

#include "engine/object/ComponentRegistry.h"
#include "game/cameras/FirstPersonCameraView.h"
#include "game/cameras/FrostkarrCameraOffset.h"
#include "game/cameras/FrostkarrCameraRotation.h"
#include "game/cameras/FrostkarrCameraView.h"
#include "game/cameras/HandlerCamera2D.h"
#include "game/cameras/MobileInputAxisBridge.h"
#include "game/cameras/MobileUIDrag.h"
#include "game/cameras/OrthoCameraManager.h"
#include "game/cameras/ThirdPersonCameraCollision.h"
#include "game/cameras/ThirdPersonCameraRig.h"

namespace game {

void RegisterCameraTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<FrostkarrCameraView>("FrostkarrCameraView");
    ComponentRegistry::Register<ThirdPersonCameraRig>("ThirdPersonCameraRig");
    ComponentRegistry::Register<FrostkarrCameraRotation>("FrostkarrCameraRotation");
    ComponentRegistry::Register<FrostkarrCameraOffset>("FrostkarrCameraOffset");
    ComponentRegistry::Register<ThirdPersonCameraCollision>("ThirdPersonCameraCollision");
    ComponentRegistry::Register<FirstPersonCameraView>("FirstPersonCameraView");
    // CameraController also adds this component from code, to overhead cameras that lack one.
    ComponentRegistry::Register<OrthoCameraManager>("OrthoCameraManager");
    ComponentRegistry::Register<HandlerCamera2D>("HandlerCamera2D");
    ComponentRegistry::Register<MobileUIDrag>("MobileUIDrag");
    ComponentRegistry::Register<MobileInputAxisBridge>("MobileInputAxisBridge");
}

} // namespace game
