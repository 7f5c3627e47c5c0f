/*
 * Configures a car's four wheels and drive from a preset, and offers tools to rebuild its wheel
 * visuals. Start applies the stored preset, and Update then keeps one axle's pivots at zero yaw
 * depending on it. The pivot slots are shared state: they are filled by name on demand, read by
 * Update and replaced when pivots are duplicated. The wheel tools find their objects by exact
 * name, so the names in the car's scene and the names given to copies matter.
 */
#include "game/vehicles/CarPreset.h"

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/util/RigidbodyRotator.h"

#include <array>
#include <functional>
#include <string>

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::vehicle::DriveType;
using engine::vehicle::WheelCollider;

namespace {

// One axle's values, applied alike to its left and right wheel.
struct AxleSetting {
    bool steer;
    bool handbrake;
    float steeringMultiplier;
    float brakingMultiplier;
};

struct Layout {
    DriveType drive;
    AxleSetting front;
    AxleSetting rear;
};

// All is returned after the switch, so each path yields a layout. Front, for example, gives front
// wheels that steer fully without handbrake, and rear wheels with handbrake, no steering and a
// braking multiplier of 0.75.
constexpr Layout LayoutOf(Preset preset) {
    switch (preset) {
    case Preset::Front: return {DriveType::FrontWheelDrive, {true, false, 1.0f, 1.0f}, {false, true, 0.05f, 0.75f}};
    case Preset::Rear: return {DriveType::RearWheelDrive, {true, true, 1.0f, 0.75f}, {false, false, 0.0f, 1.0f}};
    case Preset::All: break;
    }
    return {DriveType::AllWheelDrive, {true, true, 1.0f, 1.0f}, {false, true, -1.0f, 0.0f}};
}

void Apply(const engine::Ref<WheelCollider>& wheel, const AxleSetting& setting) {
    if (!wheel) return;
    wheel->steer = setting.steer;
    wheel->handbrake = setting.handbrake;
    wheel->steeringMultiplier = setting.steeringMultiplier;
    wheel->brakingMultiplier = setting.brakingMultiplier;
}

// Depth first below (and with) the object, inactive ones too; stops when visit returns true.
bool Walk(GameObject& object, const std::function<bool(GameObject&)>& visit) {
    // The object is visited before its children, and a true result ends the recursion at every
    // level. A visitor that returns false throughout therefore sees the whole subtree.
    if (visit(object)) return true;
    for (Transform* child : object.GetTransform().Children())
        if (Walk(child->GetGameObject(), visit)) return true;
    return false;
}

} // namespace

void CarPreset::Start() {
    Installation(preset);
    SetActiveWheelTraces(false);
}

void CarPreset::ZeroYaw(const engine::Ref<GameObject>& pivot) {
    if (pivot) ResetRotation(pivot.Get());
}

// Repeated every frame, so yaw given to these pivots in between does not last. With All, no pivot
// is touched.
void CarPreset::Update() {
    if (preset == Preset::Rear) {
        ZeroYaw(Pivot_Wheel_FL);
        ZeroYaw(Pivot_Wheel_FR);
    } else if (preset == Preset::Front) {
        ZeroYaw(Pivot_Wheel_RL);
        ZeroYaw(Pivot_Wheel_RR);
    }
}

void CarPreset::Installation(Preset NewPreset) {
    // Runs ahead of the value check, so even an unknown preset value fills the pivot slots, though
    // it changes no wheel or drive setting.
    FindPivotWheels();
    if (NewPreset != Preset::Front && NewPreset != Preset::Rear && NewPreset != Preset::All) return;
    const Layout layout = LayoutOf(NewPreset);
    if (carController) {
        carController->driveType = layout.drive;
        carController->inverseInput = false;
    }
    Apply(WheelFL, layout.front);
    Apply(WheelFR, layout.front);
    Apply(WheelRL, layout.rear);
    Apply(WheelRR, layout.rear);
}

// Update reads the stored preset, so calling Installation directly changes the wheels but not
// which pivots are straightened.
void CarPreset::SetPreset(Preset NewPreset) {
    preset = NewPreset;
    Installation(preset);
}

void CarPreset::SetActiveWheelTraces(bool mode) {
    for (const engine::Ref<WheelCollider>* wheel : {&WheelFL, &WheelFR, &WheelRL, &WheelRR})
        if (*wheel) (*wheel)->drawSkidMarks = mode;
}

// Only empty slots are searched for, so an assigned pivot is kept. That includes a copy made by
// DuplicateAndReplace, whose changed name this search would not match.
void CarPreset::FindPivotWheels() {
    GameObject* car = &GetGameObject();
    if (!Pivot_Wheel_FL) Pivot_Wheel_FL = FindChildObjectByName(car, "Pivot_Wheel_FL");
    if (!Pivot_Wheel_FR) Pivot_Wheel_FR = FindChildObjectByName(car, "Pivot_Wheel_FR");
    if (!Pivot_Wheel_RL) Pivot_Wheel_RL = FindChildObjectByName(car, "Pivot_Wheel_RL");
    if (!Pivot_Wheel_RR) Pivot_Wheel_RR = FindChildObjectByName(car, "Pivot_Wheel_RR");
}

// Moves the car through its physics body; without a controller or a body the call does nothing.
void CarPreset::SetNewPosition(engine::Vector3 position) {
    if (engine::Rigidbody* body = carController ? carController->GetRigidbody() : nullptr) body->MovePosition(position);
}

void CarPreset::SetNewRotation(engine::Quaternion rotation) {
    if (engine::Rigidbody* body = carController ? carController->GetRigidbody() : nullptr) body->MoveRotation(rotation);
}

// Only y is replaced: local angles (10, 35, 2) become (10, 0, 2).
void CarPreset::ResetRotation(GameObject* object) {
    if (!object) return;
    Transform& transform = object->GetTransform();
    const engine::Vector3 euler = transform.LocalEulerAngles();
    transform.SetLocalEulerAngles(engine::Vector3(euler.x, 0.0f, euler.z));
}

void CarPreset::ResetRotation(std::string_view objectName) {
    GameObject* object = FindSceneObject(objectName);
    if (!object) {
        engine::Log::Error("Object not found: " + std::string(objectName));
        return;
    }
    engine::Log::Info(object->GetName());
    ResetRotation(object);
}

// Compares whole names, and if several objects share one, the first in the engine's list is
// returned.
GameObject* CarPreset::FindSceneObject(std::string_view name) {
    for (Transform* transform : engine::Object::FindObjectsOfType<Transform>())
        if (transform->GetGameObject().GetName() == name) return &transform->GetGameObject();
    return nullptr;
}

// The parent itself can be the match. With duplicate names the first in depth-first order wins.
GameObject* CarPreset::FindChildObjectByName(GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    GameObject* found = nullptr;
    Walk(*parent, [&](GameObject& object) {
        if (object.GetName() != name) return false;
        found = &object;
        return true;
    });
    return found;
}

std::vector<GameObject*> CarPreset::FindChildObjectsByName(GameObject* parent, std::string_view name) {
    std::vector<GameObject*> found;
    if (!parent) return found;
    Walk(*parent, [&](GameObject& object) {
        if (object.GetName() == name) found.push_back(&object);
        // Returning false even on a match keeps the walk going, so all matches are collected.
        return false;
    });
    return found;
}

// Handles ids 2, 3 and 5, each with its own wheel arrangement; any other id only fills the pivot
// slots and logs an error.
void CarPreset::SetDefaultEmptyWheels(int32_t id) {
    FindPivotWheels();
    GameObject* car = &GetGameObject();
    if (id == 2) {
        for (const char* name : {"(duplicate) Pivot_Wheel_FL", "(duplicate) Pivot_Wheel_FR",
                                 "(duplicate) Pivot_Wheel_RL", "(duplicate) Pivot_Wheel_RR"})
            if (GameObject* old = FindChildObjectByName(car, name)) engine::Object::Destroy(old);
        // Templates are kept as objects of the loaded scenes (inactive ones too), outside this car.
        constexpr std::string_view templateName = "(duplicate) PivotWheelCar2";
        GameObject* pattern = nullptr;
        for (Transform* transform : engine::Object::FindObjectsOfType<Transform>(true)) {
            GameObject& object = transform->GetGameObject();
            // The root comparison skips an object of the same name inside this car's own
            // hierarchy.
            if (object.GetName() == templateName && &transform->Root() != &GetTransform().Root()) {
                pattern = &object;
                break;
            }
        }
        if (!pattern) {
            engine::Log::Error("Object template not found: " + std::string(templateName));
            return;
        }
        GameObject* muscle = FindChildObjectByName(car, "Muscle");
        if (!muscle) {
            engine::Log::Error("Object Muscle not found.");
            return;
        }
        GameObject* made = engine::Object::Instantiate(*pattern, &muscle->GetTransform());
        made->SetActive(true);
        // The list is held in a local vector because each SetParent below takes a child away from
        // made.
        std::vector<Transform*> children = made->GetTransform().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->SetParent(&muscle->GetTransform());
        // Only the emptied container goes; its children have already moved under Muscle.
        engine::Object::Destroy(made);
    } else if (id == 3) {
        Walk(*car, [](GameObject& object) {
            const std::string& name = object.GetName();
            // Objects of these names that carry a WheelCollider are passed over, so only the
            // others have their yaw cleared.
            if ((name == "Wheel_FR" || name == "Wheel_RR") && !object.GetComponent<WheelCollider>()) {
                Transform& transform = object.GetTransform();
                const engine::Vector3 euler = transform.LocalEulerAngles();
                transform.SetLocalEulerAngles(engine::Vector3(euler.x, 0.0f, euler.z));
            }
            return false;
        });
    } else if (id == 5) {
        struct Place {
            // Points at the member slot itself, so an empty pivot can be skipped in the loop
            // below.
            engine::Ref<GameObject>* pivot;
            engine::Vector3 position;
            bool mirrored;
        };
        const std::array<Place, 4> places{
            Place{&Pivot_Wheel_FL, {-0.9222167f, -0.17302044f, 1.7577866f}, false},
            Place{&Pivot_Wheel_FR, {-0.9222167f, -0.17302154f, -1.2327083f}, true},
            Place{&Pivot_Wheel_RL, {0.7244619f, -0.17301957f, 1.7602812f}, true},
            Place{&Pivot_Wheel_RR, {0.7244619f, -0.17302066f, -1.2327315f}, false},
        };
        for (const Place& place : places) {
            if (!*place.pivot) continue;
            Transform& transform = (*place.pivot)->GetTransform();
            transform.SetLocalPosition(place.position);
            // A negative x scale mirrors the wheel; pivots not marked as mirrored keep the scale
            // they have.
            if (place.mirrored) transform.SetLocalScale(engine::Vector3(-1, 1, 1));
        }
    } else {
        engine::Log::Error("SetDefaultEmptyWheels Not supported " + std::to_string(id));
    }
}

// Looks through the loaded scenes rather than only this car, then hides the car's own four wheel
// meshes.
void CarPreset::AddAutoWheelsRotation(float speed) {
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    for (Transform* transform : engine::Object::FindObjectsOfType<Transform>(true)) {
        GameObject& object = transform->GetGameObject();
        if (object.GetName() != "Wheel_FL(Clone)(Clone)") continue;
        RigidbodyRotator* rotator = object.GetComponent<RigidbodyRotator>();
        if (!rotator) rotator = object.AddComponent<RigidbodyRotator>();
        rotator->SetRigidbody(body);
        rotator->SetObjectRotate(&object);
        rotator->SetSpeed(speed);
        // The new name no longer matches the search above, so a later call passes over this wheel
        // and leaves its speed unchanged.
        object.SetName("EmptyRigidbodyRotatorWheel");
    }
    for (const char* name : {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"}) {
        GameObject* wheel = FindChildObjectByName(&GetGameObject(), name);
        if (!wheel) {
            engine::Log::Warning("Wheel object not found: " + std::string(name));
            continue;
        }
        // Only the renderer is disabled; the wheel object and its other components stay as they
        // are.
        if (auto* renderer = wheel->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    }
}

// An existing rotator is returned with its settings untouched. A new one has no body or object to
// rotate yet, so the caller has to set both.
RigidbodyRotator* CarPreset::AddRigidbodyRotator(GameObject* wheelPivot) {
    if (!wheelPivot) {
        engine::Log::Error("Wheel pivot is null, can't add RigidbodyRotator.");
        return nullptr;
    }
    if (auto* existing = wheelPivot->GetComponent<RigidbodyRotator>()) return existing;
    return wheelPivot->AddComponent<RigidbodyRotator>();
}

// Destroys the wheel collider components that the four slots refer to, not the objects carrying
// them.
void CarPreset::DeleteAllWheelController() {
    for (engine::Ref<WheelCollider>* wheel : {&WheelFL, &WheelFR, &WheelRL, &WheelRR})
        if (*wheel) engine::Object::Destroy(wheel->Get());
}

// Each slot is pointed at its copy, so Update and later calls work on the copy and not on the
// destroyed original.
void CarPreset::DuplicateAndReplacePivotWheels() {
    FindPivotWheels();
    for (engine::Ref<GameObject>* pivot : {&Pivot_Wheel_FL, &Pivot_Wheel_FR, &Pivot_Wheel_RL, &Pivot_Wheel_RR})
        if (*pivot) *pivot = DuplicateAndReplace(pivot->Get());
}

GameObject* CarPreset::DuplicateAndReplace(GameObject* original) {
    if (!original) {
        engine::Log::Error("Original object is null.");
        return nullptr;
    }
    Transform& from = original->GetTransform();
    GameObject* copy = engine::Object::Instantiate(*original, from.Position(), from.Rotation(), from.Parent());
    copy->SetName("(duplicate) " + original->GetName());
    Transform& to = copy->GetTransform();
    // The local values are copied explicitly, so under the same parent the copy matches the
    // original in scale as well as in pose.
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    // Comes after the last read through from, which refers to the original's transform.
    engine::Object::Destroy(original);
    return copy;
}

// Renames every descendant, at any depth, but not the parent itself.
void CarPreset::RenameAllChildren(Transform* parent, std::string_view name) {
    if (!parent) return;
    for (Transform* child : parent->Children())
        Walk(child->GetGameObject(), [&](GameObject& object) {
            object.SetName(std::string(name));
            return false;
        });
}

void CarPreset::DisableAllParticleSystems() {
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->Stop();
        particles->GetGameObject().SetActive(false);
    }
}

} // namespace game
