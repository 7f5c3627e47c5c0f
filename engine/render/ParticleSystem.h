#pragma once

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class ParticleSimulationSpace : uint8_t { Local = 0, World = 1 };
enum class ParticleStopBehavior : uint8_t { StopEmitting = 0, StopEmittingAndClear = 1 };

struct ParticleMainSettings {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    // Times the standard gravity (9.81 m/s² down).
    float gravityModifier = 0.0f;
    // Scales the time the system advances by.
    float simulationSpeed = 1.0f;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;

    template <class V>
    void Fields(V& v) {
        v.Field("duration", duration);
        v.Field("loop", loop);
        v.Field("playOnAwake", playOnAwake);
        v.Field("startLifetime", startLifetime);
        v.Field("startSpeed", startSpeed);
        v.Field("startSize", startSize);
        v.Field("startColor", startColor);
        v.Field("gravityModifier", gravityModifier);
        v.Field("simulationSpeed", simulationSpeed);
        v.Field("maxParticles", maxParticles);
        v.Field("simulationSpace", simulationSpace);
    }
};

struct ParticleEmissionSettings {
    bool enabled = true;
    // Particles per second while playing.
    float rateOverTime = 10.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("enabled", enabled);
        v.Field("rateOverTime", rateOverTime);
    }
};

// Particles leave from a disc of the radius on the object's XY plane, in
// directions up to the angle (degrees) away from its +Z.
struct ParticleShapeSettings {
    float angle = 25.0f;
    float radius = 1.0f;

    template <class V>
    void Fields(V& v) {
        v.Field("angle", angle);
        v.Field("radius", radius);
    }
};

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color;
};

// Simple particles: emitted at a rate while playing, moving at their start
// speed under gravity, living their lifetime. Advanced in Update by the
// scaled frame time times the simulation speed; drawn by a
// ParticleSystemRenderer on the same object as camera-facing squares.
class ParticleSystem final : public Component {
public:
    ParticleMainSettings main;
    ParticleEmissionSettings emission;
    ParticleShapeSettings shape;
    uint32_t randomSeed = 1;

    template <class V>
    void Fields(V& v) {
        v.Field("main", main);
        v.Field("emission", emission);
        v.Field("shape", shape);
        v.Field("randomSeed", randomSeed);
    }

    void Awake() override;
    void Update() override;

    // Starts (or resumes) emitting; children's systems too when asked.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Emits count particles at once (up to the maximum), playing or not.
    void Emit(int count);
    // Advances by t seconds of simulation time (already scaled).
    void Simulate(float t);

    // Playing: started and not yet finished (a stopped system plays on until its particles are gone).
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Seconds since the system started playing.
    float Time() const { return time; }

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& action);
    void Spawn();

    std::vector<Particle> particles;
    Random random;
    float time = 0.0f;
    float emitDebt = 0.0f;
    bool playing = false;
    bool emitting = false;
};

} // namespace engine
