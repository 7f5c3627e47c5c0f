/*
 * Emits, moves and retires particles on the CPU. Update passes scaled frame time to Simulate,
 * which ages and moves the live particles, erases the expired ones and then spawns new ones
 * through Emit and Spawn. Two flags carry the state: emitting lets Simulate spawn, and playing
 * lasts until emission has ended and the list is empty.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Awake() {
    random.Seed(randomSeed);
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime() * main.simulationSpeed); }

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        // The clock restarts only for a system that had finished; one stopped while particles were
        // still alive resumes at its old time.
        if (!s.playing) {
            s.time = 0.0f;
            s.emitDebt = 0.0f;
        }
        s.playing = true;
        s.emitting = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        s.emitting = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            s.particles.clear();
            s.playing = false;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // A full list drops the new particle, and Simulate does not make it up later. A negative
    // maximum counts as zero.
    if (static_cast<int>(particles.size()) >= std::max(main.maxParticles, 0)) return;
    // A point on the disc and a direction inside the cone, both in the object's frame.
    float a = random.Range(0.0f, 2.0f * Mathf::PI);
    // The square root spreads points evenly over the area: a draw of 0.25 gives half the radius,
    // which encloses a quarter of the disc.
    float r = std::max(shape.radius, 0.0f) * std::sqrt(random.NextFloat());
    Vector3 local(std::cos(a) * r, std::sin(a) * r, 0.0f);
    float spread = Mathf::Clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad * std::sqrt(random.NextFloat());
    float b = random.Range(0.0f, 2.0f * Mathf::PI);
    Vector3 direction(std::sin(spread) * std::cos(b), std::sin(spread) * std::sin(b), std::cos(spread));
    Particle p;
    p.position = local;
    p.velocity = direction * main.startSpeed;
    // World particles are placed once and then ignore the object's movement; local ones keep
    // object coordinates and follow it.
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(local);
        p.velocity = t.TransformDirection(p.velocity);
    }
    p.lifetime = std::max(main.startLifetime, 1e-3f);
    p.size = main.startSize;
    p.color = main.startColor;
    particles.push_back(p);
}

void ParticleSystem::Simulate(float t) {
    // A zero step changes nothing, and the clamp below needs t to be no less than its lower bound
    // of zero.
    if (t <= 0.0f) return;
    // Gravity is a world direction; local particles feel it through the object's rotation.
    Vector3 gravity = Vector3(0.0f, -9.81f, 0.0f) * main.gravityModifier;
    if (main.simulationSpace == ParticleSimulationSpace::Local) gravity = GetTransform().InverseTransformDirection(gravity);
    for (Particle& p : particles) {
        p.age += t;
        p.velocity += gravity * t;
        p.position += p.velocity * t;
    }
    // Erasing before emitting frees room under maxParticles for this step's new particles, which
    // start at age zero.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting) {
        float active = t;
        // Without looping, only the part of the step before duration emits: at time 4.75 of 5, a
        // step of 0.5 gives 0.25 active seconds.
        if (!main.loop) active = std::clamp(main.duration - time, 0.0f, t);
        if (emission.enabled && emission.rateOverTime > 0.0f) {
            // Fractions of a particle carry over between steps. At 10 per second and steps of
            // 0.0625 the debt goes 0.625, then 1.25, which emits one and leaves 0.25.
            emitDebt += active * emission.rateOverTime;
            int count = static_cast<int>(emitDebt);
            emitDebt -= static_cast<float>(count);
            Emit(count);
        }
        time += t;
        if (!main.loop && time >= main.duration) emitting = false;
    }
    if (!emitting && particles.empty()) playing = false;
}

} // namespace engine
