/*
 * Tells the engine which of its own classes exist: component types go by name into the
 * ComponentRegistry, and asset loaders go into a given AssetStore. The two functions are
 * independent of each other and differ in reach. The first takes no argument and fills a registry
 * reached through static calls, so its effect isn't tied to one runtime; the second changes only
 * the store it is handed and must be called for each new one.
 */
#include "engine/runtime/EngineTypes.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshInstances.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Terrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SteeringWheel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/vehicle/SimpleCarController.h"
#include "engine/vehicle/TrailerHitch.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleSound.h"
#include "engine/vehicle/WheelCollider.h"

namespace engine {

// Each line pairs a class with a string, and that string is the class's own name without its
// namespace. A new engine component needs its header included above and one line here. Names must
// stay unique across the whole list, because the groups below are only for the reader and all
// share the same registry. Renaming a class doesn't change its string, so the two have to be kept
// in step by hand.
void RegisterEngineTypes() {
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioListener>("AudioListener");
    // The engine's components register here as the subsystems add them.
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<CharacterController>("CharacterController");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
    ComponentRegistry::Register<TerrainCollider>("TerrainCollider");
    // Simple cars.
    ComponentRegistry::Register<vehicle::WheelCollider>("WheelCollider");
    // The vehicle classes live in a nested namespace, but their strings leave out the prefix. A
    // class directly in the engine namespace with the same short name would therefore end up under
    // the same string.
    ComponentRegistry::Register<vehicle::SimpleCarController>("SimpleCarController");
    // UI.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<ElementGroup>("ElementGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<EventTrigger>("EventTrigger");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<ColorPicker>("ColorPicker");
    ComponentRegistry::Register<SteeringWheel>("SteeringWheel");
    ComponentRegistry::Register<Joystick>("Joystick");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<ScrollView>("ScrollView");
    ComponentRegistry::Register<SafeArea>("SafeArea");
    // Rendering.
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
    // Registered as a component like the camera and the lights, so it goes by name through the
    // same registry.
    ComponentRegistry::Register<RenderSettings>("RenderSettings");
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<MeshInstances>("MeshInstances");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    ComponentRegistry::Register<DecalProjector>("DecalProjector");
    ComponentRegistry::Register<Terrain>("Terrain");
    // Vehicles.
    ComponentRegistry::Register<vehicle::VehicleController>("VehicleController");
    ComponentRegistry::Register<vehicle::TrailerHitch>("TrailerHitch");
    ComponentRegistry::Register<vehicle::VehicleSound>("VehicleSound");
}

// Hands the store to each subsystem, which adds its own loaders; nothing is kept here. A subsystem
// with a new kind of asset adds its call to this list.
void RegisterEngineAssetLoaders(AssetStore& assets) {
    AudioClipLoader::Register(assets);
    // One call covers the renderer's loaders as a group, so a further render asset kind belongs
    // inside RegisterLoaders and needs no line here.
    RenderAssets::RegisterLoaders(assets);
}

} // namespace engine
