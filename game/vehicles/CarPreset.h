#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/vehicle/SimpleCarController.h"
#include "engine/vehicle/WheelCollider.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class RigidbodyRotator;

// The drive layout of a simple car.
enum class Preset : int32_t { Front = 0, Rear = 1, All = 2 };

// A sticker a car can show, with the picture of its button.
struct Sticker {
    engine::Ref<engine::GameObject> Object;
    engine::AssetRef<engine::Sprite> sprite;

    template <class V>
    void Fields(V& v) {
        v.Field("Object", Object);
        v.Field("sprite", sprite);
    }
};

// Sets up a car built on the simple car controller and its four wheel
// colliders: the drive layout (which axle drives, which wheels steer, brake
// and take the handbrake), and the wheel pivots' steering look. Also carries
// the hand-run tools used to rig such a car's wheel objects.
class CarPreset : public engine::Component {
public:
    Preset preset = Preset::All;
    engine::Ref<engine::vehicle::WheelCollider> WheelFL, WheelFR, WheelRL, WheelRR;
    engine::Ref<engine::vehicle::SimpleCarController> carController;
    engine::Ref<engine::GameObject> wheelColliders;
    engine::Ref<engine::GameObject> policeSiren;
    float delay = 0.33f;
    engine::Ref<engine::GameObject> Pivot_Wheel_FL, Pivot_Wheel_FR, Pivot_Wheel_RL, Pivot_Wheel_RR;
    std::vector<engine::Ref<engine::GameObject>> SnowTextures;
    engine::Ref<engine::GameObject> christmasTree;
    std::vector<Sticker> Stickers;
    engine::Ref<engine::GameObject> frontSpawnPoint, backSpawnPoint, backJoinPoint, frontJoinPoint;

    void Start() override;
    void Update() override;

    // Looks the pivots up, then applies the layout; a value that is no layout changes nothing more.
    void Installation(Preset NewPreset);
    void SetPreset(Preset NewPreset);
    Preset GetPreset() const { return preset; }
    // The skid-mark switch of the four wheels.
    void SetActiveWheelTraces(bool mode);
    // Each unset pivot by its name below the car.
    void FindPivotWheels();
    // Moves the controller's body there in the next fixed step.
    void SetNewPosition(engine::Vector3 position);
    void SetNewRotation(engine::Quaternion rotation);
    // Local Euler angles to (x, 0, z).
    static void ResetRotation(engine::GameObject* object);
    void ResetRotation(std::string_view objectName);
    // The first active object with that name in the loaded scenes.
    static engine::GameObject* FindSceneObject(std::string_view name);
    // The parent itself when it has the name, else its children depth first; inactive ones too.
    static engine::GameObject* FindChildObjectByName(engine::GameObject* parent, std::string_view name);
    // Everything below the parent (and the parent) with that name, inactive too, in hierarchy order.
    static std::vector<engine::GameObject*> FindChildObjectsByName(engine::GameObject* parent, std::string_view name);

    engine::GameObject* GetPoliceSiren() const { return policeSiren; }
    engine::vehicle::SimpleCarController* GetCarController() const { return carController; }
    const std::vector<engine::Ref<engine::GameObject>>& GetSnowTextures() const { return SnowTextures; }
    engine::GameObject* GetChristmasTree() const { return christmasTree; }
    const std::vector<Sticker>& GetStickers() const { return Stickers; }
    engine::GameObject* GetWheelColliders() const { return wheelColliders; }
    engine::Transform* GetFrontSpawnPoint() const { return TransformOf(frontSpawnPoint); }
    engine::Transform* GetBackSpawnPoint() const { return TransformOf(backSpawnPoint); }
    engine::Transform* GetFrontJoinPoint() const { return TransformOf(frontJoinPoint); }
    engine::Transform* GetBackJoinPoint() const { return TransformOf(backJoinPoint); }

    // Rigging tools, run by hand on a car object; play never calls them.
    void SetDefaultEmptyWheels(int32_t id);
    void AddAutoWheelsRotation(float speed);
    RigidbodyRotator* AddRigidbodyRotator(engine::GameObject* wheelPivot);
    void DeleteAllWheelController();
    void DuplicateAndReplacePivotWheels();
    static engine::GameObject* DuplicateAndReplace(engine::GameObject* original);
    static void RenameAllChildren(engine::Transform* parent, std::string_view name);
    void DisableAllParticleSystems();

    template <class V>
    void Fields(V& v) {
        v.Field("preset", preset);
        v.Field("WheelFL", WheelFL);
        v.Field("WheelFR", WheelFR);
        v.Field("WheelRL", WheelRL);
        v.Field("WheelRR", WheelRR);
        v.Field("carController", carController);
        v.Field("wheelColliders", wheelColliders);
        v.Field("policeSiren", policeSiren);
        v.Field("delay", delay);
        v.Field("Pivot_Wheel_FL", Pivot_Wheel_FL);
        v.Field("Pivot_Wheel_FR", Pivot_Wheel_FR);
        v.Field("Pivot_Wheel_RL", Pivot_Wheel_RL);
        v.Field("Pivot_Wheel_RR", Pivot_Wheel_RR);
        v.Field("SnowTextures", SnowTextures);
        v.Field("christmasTree", christmasTree);
        v.Field("Stickers", Stickers);
        v.Field("frontSpawnPoint", frontSpawnPoint);
        v.Field("backSpawnPoint", backSpawnPoint);
        v.Field("backJoinPoint", backJoinPoint);
        v.Field("frontJoinPoint", frontJoinPoint);
    }

private:
    static engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
        return object ? &object->GetTransform() : nullptr;
    }
    static void ZeroYaw(const engine::Ref<engine::GameObject>& pivot);
};

} // namespace game
