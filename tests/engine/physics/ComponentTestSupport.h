/*
 * Builds small physics scenes and records the contact callbacks they produce, so that tests can
 * compare them as text. MakeTerrain and MakeBox return GameObjects with their colliders in place;
 * Record then adds a ContactRecorder to one and points it at a log the test owns. The recorder
 * appends one line per callback while its log is set, and keeps a copy of its first collision.
 * Recorders on several objects can share a log, so the order of its lines shows the order of the
 * calls between them.
 */
#pragma once

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/terrain/HeightfieldData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "support/EngineHarness.h"

#include <memory>
#include <string>
#include <vector>

namespace physics_components_test {

// Numbered layers for the tests; the engine names none but Default.
struct TestLayers {
    static constexpr int Default = 0;
    static constexpr int Ground = 8;
    static constexpr int Anchor = 9;
    static constexpr int Mud = 10;
};

using namespace engine;

// Samples one metre apart at a constant height, sample (0, 0) at the
// object's origin.
inline std::shared_ptr<HeightfieldData> FlatField(int samples, float height) {
    auto data = std::make_shared<HeightfieldData>();
    data->samplesX = data->samplesZ = samples;
    data->heights.assign(static_cast<size_t>(samples) * samples, height);
    data->UpdateBounds();
    return data;
}

// A terrain object whose field covers x, z in [-half, half] at the given height.
inline GameObject* MakeTerrain(const std::string& name, float half, float height) {
    GameObject* ground = GameObject::Create(name);
    ground->GetTransform().SetPosition({-half, 0, -half});
    // A sample at both ends makes one more than the metres covered: half = 5 gives 11 samples over
    // 10 m, from -5 to 5. The cast drops fractions, so 2 * half has to be a whole number for the
    // field to end at +half.
    ground->AddComponent<TerrainCollider>()->SetHeightfield(FlatField(static_cast<int>(2 * half) + 1, height));
    return ground;
}

inline GameObject* MakeBox(const std::string& name, Vector3 position, Vector3 size, bool withBody) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    if (withBody) object->AddComponent<Rigidbody>();
    object->AddComponent<BoxCollider>()->SetSize(size);
    return object;
}

// What a collision callback saw, copied out of the call.
struct SeenCollision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    GameObject* gameObject = nullptr;
    // Copied point by point, so the contacts stay readable after the callback returns; the
    // pointers above are not owned.
    std::vector<ContactPoint> contacts;
    Vector3 impulse;
    Vector3 relativeVelocity;
};

// Writes "<own object>: <callback> <other object>" to a shared log.
class ContactRecorder : public Component {
public:
    // Not owned. While it is null nothing is written, but enters still counts.
    std::vector<std::string>* log = nullptr;
    SeenCollision firstEnter;
    int enters = 0;

    void OnTriggerEnter(Collider& other) override { Write("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Write("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Write("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        // The post-increment makes this true on the first call alone; later calls just raise the
        // count.
        if (enters++ == 0)
            firstEnter = {c.collider,  c.rigidbody, c.transform, c.gameObject, {c.contacts.begin(), c.contacts.end()},
                          c.impulse,   c.relativeVelocity};
        Write("CollisionEnter", *c.collider);
    }
    void OnCollisionStay(const Collision& c) override { Write("CollisionStay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Write("CollisionExit", *c.collider); }

private:
    void Write(const char* what, const Collider& other) {
        if (log) log->push_back(GetName() + ": " + what + " " + other.GetName());
    }
};

// Keeps the log's address, so the log must outlive the recorder's callbacks.
inline ContactRecorder* Record(GameObject* object, std::vector<std::string>& log) {
    auto* recorder = object->AddComponent<ContactRecorder>();
    recorder->log = &log;
    return recorder;
}

inline int Count(const std::vector<std::string>& log, const std::string& entry) {
    int n = 0;
    for (const auto& e : log) n += e == entry;
    return n;
}

} // namespace physics_components_test
