/*
 * Makes mud and snow slow a car, rob it of grip and torque, and dirty it. PhysicsUpdate probes the
 * ground under each wheel, updates the sink value shared by the whole car, and from both derives
 * steering speed, body forces, wheel grip and motor torque. UpdateSnowFolding runs on frame time
 * and reads the wheel states the physics step left behind to press tracks, dirty decals and
 * trigger splashes. Wheel states are matched to the controller's wheels by index.
 */
#include "game/mud/MudController.h"

#include "engine/device/Vibration.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "game/core/GameWorld.h"
#include "game/data/GameConfig.h"
#include "game/ground/GroundPaint.h"
#include "game/ground/MudLog.h"
#include "game/ground/MudRaycastProxy.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Mathf::Clamp01;
using engine::Vector3;

namespace {

// Does not limit t, so callers clamp it first; a t above 1 would run past b.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The horizontal part of a direction, unit; zero when it is (nearly) vertical.
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    const float length = v.Magnitude();
    // A car standing on its nose has no heading. The zero vector makes forces along it vanish
    // instead of dividing by almost nothing.
    return length > 1e-5f ? v * (1.0f / length) : Vector3::Zero();
}

float HorizontalSpeed(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// Decal colours for when the game config has no entry for the surface.
const engine::Color SnowDirt(0.92f, 0.92f, 0.95f, 1.0f);
const engine::Color MudDirt(0.35f, 0.27f, 0.19f, 1.0f);

// The surface a probe hit: the collider's own, else a stand-in's target.
GroundPaint* SurfaceOf(const engine::PhysicsHit& hit) {
    engine::Collider* collider = hit.collider.Get();
    if (!collider) return nullptr;
    engine::GameObject& object = collider->GetGameObject();
    if (GroundPaint* paint = object.GetComponent<GroundPaint>()) return paint;
    if (MudRaycastProxy* proxy = object.GetComponent<MudRaycastProxy>()) return proxy->targetPaint.Get();
    return nullptr;
}

} // namespace

// Must run while the wheels still have their normal friction: the values read here are what a
// wheel gets back on leaving the mud, and the dry end of the grip blends.
MudController::MudController(engine::vehicle::VehicleController* carController, engine::Transform* vehicleTransform,
                             uint32_t mudLayer, const MudSettings& mudSettings, std::vector<engine::Ref<DecalView>> decals)
    : settings(mudSettings),
      _carController(carController),
      _vehicleTransform(vehicleTransform),
      _mudLayer(mudLayer),
      _decals(std::move(decals)) {
    if (carController && !carController->wheels.empty()) {
        // The first wheel's grips stand for all wheels when grip is blended by slip; the copies
        // for each wheel below serve to restore it.
        _ogLateralFrictionGrip = carController->wheels.front().sidewaysFriction.grip;
        _ogLongitudinalFrictionGrip = carController->wheels.front().forwardFriction.grip;
    }
    // The dry steering speed comes from the settings, not from the car's steering as it is now.
    _ogSteeringSpeed = settings.OG_SteeringSpeed;
    if (carController) {
        for (const engine::vehicle::Wheel& wheel : carController->wheels) {
            WheelState state;
            state.initialLongitudinalGrip = wheel.forwardFriction.grip;
            state.initialLongitudinalStiffness = wheel.forwardFriction.stiffness;
            state.initialLateralGrip = wheel.sidewaysFriction.grip;
            state.initialLateralStiffness = wheel.sidewaysFriction.stiffness;
            // Pushed in wheel order, so index i means the same wheel in both lists.
            _wheelStates.push_back(state);
        }
    }
}

engine::Rigidbody* MudController::Body() const { return _carController ? _carController->GetRigidbody() : nullptr; }

engine::vehicle::Wheel* MudController::WheelAt(int index) const {
    engine::vehicle::VehicleController* controller = _carController.Get();
    if (!controller || index < 0 || index >= static_cast<int>(controller->wheels.size())) return nullptr;
    return &controller->wheels[static_cast<size_t>(index)];
}

float MudController::SteerInput() const { return _carController ? _carController->input.Steering() : 0.0f; }

engine::ParticleSystem* MudController::EmitterAt(int index) const {
    if (index < 0 || index >= static_cast<int>(settings.DirtParticles.size())) return nullptr;
    return settings.DirtParticles[static_cast<size_t>(index)].Get();
}

// ------------------------------------------------------------------ settings from the car

void MudController::SetWinchTargetResistanceMultiplier(float multiplier) {
    // Kept at 1 or more, so the multiplier can raise drag and torque loss but not lower them.
    _winchTargetMudResistanceMultiplier = std::max(1.0f, multiplier);
}

void MudController::SetWinchExtractionState(bool environmentPullActive, bool carToCarPullActive) {
    _winchEnvironmentExtractionActive = environmentPullActive;
    _winchCarToCarExtractionActive = carToCarPullActive;
}

void MudController::SetTutorialSinkAssist(float sinkPerMeterMultiplier, float extraAccumulatedSinkPerSecond) {
    // A scale of 0 stops the sinking that comes from driving. The extra sink below is per second
    // instead, so it also works while the car stands in mud.
    _tutorialSinkPerMeterScale = std::clamp(sinkPerMeterMultiplier, 0.0f, 10.0f);
    _tutorialExtraSinkPerSecond = std::max(extraAccumulatedSinkPerSecond, 0.0f);
}

float MudController::GetAccumulatedSink01() const {
    // The small lower bound prevents a division by zero when maxSinkValue is 0; the accumulated
    // value is then held at 0 and the result is 0.
    return Clamp01(_accumulatedSinkValue / std::max(settings.maxSinkValue, 1e-4f));
}

// Stays 0 up to the start point, then rises along a smooth S-curve to 1 at full sink. With a start
// of 0.6, a sink of 0.7 gives t = 0.25 and about 0.16, and a sink of 0.8 gives 0.5.
float MudController::GetHardLockSeverity01(float sink01) const {
    const float start = Clamp01(settings.hardLockStartSink01);
    if (sink01 <= start) return 0.0f;
    const float t = start < 1.0f ? Clamp01((sink01 - start) / (1.0f - start)) : 1.0f;
    return t * t * (3.0f - 2.0f * t);
}

// When wheels stand on different surfaces, the first one in wheel order wins.
GroundPaint* MudController::GetCurrentGroundPaint() const {
    for (const WheelState& state : _wheelStates)
        if (GroundPaint* paint = state.currentPaint.Get()) return paint;
    return nullptr;
}

// ------------------------------------------------------------------ physics step

void MudController::PhysicsUpdate() {
    if (!_carController || !Body()) return;
    const float dt = engine::Time::FixedDeltaTime();
    const int count = std::min(static_cast<int>(_wheelStates.size()), static_cast<int>(_carController->wheels.size()));
    int inMud = 0;
    for (int i = 0; i < count; ++i) {
        UpdateWheelState(i, dt);
        if (_wheelStates[static_cast<size_t>(i)].isInMud) ++inMud;
    }
    // Runs after all wheels are probed, because one wheel in mud is enough to keep the sink. The
    // three steps after it read this step's sink, so moving it below them would make them lag one
    // step.
    UpdateAccumulatedSink(inMud > 0, dt);
    ApplySteeringLimit();
    ApplyGlobalForces();
    ApplyFrictionAndTorque(dt);
}

void MudController::UpdateWheelState(int wheelIndex, float /*dt*/) {
    engine::vehicle::Wheel* wheel = WheelAt(wheelIndex);
    if (!wheel || !wheel->IsGrounded()) {
        SetWheelOutOfMud(wheelIndex);
        return;
    }
    WheelState& state = _wheelStates[static_cast<size_t>(wheelIndex)];
    // Saved before isInMud is overwritten; the entry test at the end compares the two.
    state.wasInMud = state.isInMud;
    const Vector3 origin = wheel->WorldCenter();
    // The probe follows the car's own down direction, so on a slope or a tilted car it still
    // leaves through the bottom of the wheel.
    const Vector3 down = _vehicleTransform ? -_vehicleTransform->Up() : Vector3(0.0f, -1.0f, 0.0f);
    engine::PhysicsHit hit;
    GroundPaint* surface = nullptr;
    // Trigger colliders count too, so a surface that does not carry the car can still be found.
    if (engine::Physics::Raycast(origin, down, hit, ProbeLength, _mudLayer, engine::QueryTriggers::Collide))
        surface = SurfaceOf(hit);
    if (!surface) {
        SetWheelOutOfMud(wheelIndex);
        return;
    }
    state.currentPaint = surface;
    state.isInMud = true;
    const float maxDepth = surface->maxEffectiveDepth;
    // Depth is how far the hit lies beyond the tyre's radius. With a radius of 0.4, a hit 0.55
    // away and a maximum of 0.3, depth is 0.15 and normalized depth 0.5. A surface with no maximum
    // depth gives 0 for both.
    const float depth = std::clamp(Vector3::Distance(origin, hit.point) - wheel->radius, 0.0f, std::max(maxDepth, 0.0f));
    const float normalized = maxDepth > 0.0f ? depth / maxDepth : 0.0f;
    state.depthFactor = surface->depthResistanceCurve.Evaluate(normalized);
    state.sinkDepth = depth;
    state.normalizedDepth = normalized;
    // Only the step in which this wheel enters gives an impulse, so each wheel brakes the car once
    // as it comes in.
    if (!state.wasInMud) ApplyEntryImpulse(state.depthFactor);
}

// Clears the wheel's mud state and gives it back its own friction. The restore happens only on the
// step that leaves the mud; after that the friction is not touched here, so other code may change
// it on dry ground.
void MudController::SetWheelOutOfMud(int wheelIndex) {
    if (wheelIndex < 0 || wheelIndex >= static_cast<int>(_wheelStates.size())) return;
    WheelState& state = _wheelStates[static_cast<size_t>(wheelIndex)];
    const bool wasIn = state.isInMud;
    state.currentPaint = nullptr;
    state.wasInMud = state.isInMud;
    state.isInMud = false;
    state.sinkDepth = state.normalizedDepth = state.depthFactor = state.slip = 0.0f;
    if (!wasIn) return;
    if (engine::vehicle::Wheel* wheel = WheelAt(wheelIndex)) {
        wheel->forwardFriction.grip = state.initialLongitudinalGrip;
        wheel->forwardFriction.stiffness = state.initialLongitudinalStiffness;
        wheel->sidewaysFriction.grip = state.initialLateralGrip;
        wheel->sidewaysFriction.stiffness = state.initialLateralStiffness;
    }
}

// Takes away part of the car's forward momentum. At 6 m/s, a multiplier of 0.1 and a depth factor
// of 0.5, the loss is 0.3 m/s whatever the mass, since the impulse is scaled by it.
void MudController::ApplyEntryImpulse(float depthFactor) {
    engine::Rigidbody* body = Body();
    if (!body || !_vehicleTransform) return;
    const Vector3 f = Flat(_vehicleTransform->Forward());
    float s = Vector3::Dot(f, body->Velocity());
    if (s < 0.1f) return; // reversing in gives no impulse
    // Above this speed the impulse stops growing; a limit of 0 or less turns the cap off.
    if (settings.maxSpeedForEntryImpulse > 0.0f) s = std::min(s, settings.maxSpeedForEntryImpulse);
    body->AddForce(f * (-s * body->Mass() * settings.entryImpulseMultiplier * depthFactor), engine::ForceMode::Impulse);
}

// Tracks how deep the car has dug itself in, by distance driven rather than by time. As soon as no
// wheel is in mud the whole value is dropped, not faded.
void MudController::UpdateAccumulatedSink(bool anyWheelInMud, float dt) {
    if (!anyWheelInMud) {
        _accumulatedSinkValue = 0.0f;
        return;
    }
    const float max = std::max(settings.maxSinkValue, 0.0f);
    // Comes before the speed check, so the tutorial can sink a car that is not moving.
    if (_tutorialExtraSinkPerSecond > 0.0f && GetAccumulatedSink01() < 0.999f)
        _accumulatedSinkValue = std::clamp(_accumulatedSinkValue + _tutorialExtraSinkPerSecond * dt, 0.0f, max);
    engine::Rigidbody* body = Body();
    if (!body) return;
    const float v = HorizontalSpeed(body->Velocity());
    // Below this speed the car neither digs in nor gets pulled out.
    if (v < settings.minSpeedForSinkUpdate) return;
    const float d = v * dt;
    if (d <= 0.0f) return;
    // Only driving nearly straight digs the car in; steering beyond the threshold stops the gain.
    // At 2 m/s and 0.02 s the distance is 0.04 m, so 0.5 per metre adds 0.02.
    const float gain = std::abs(SteerInput()) <= settings.straightLineSteerInputThreshold ? settings.sinkPerMeter : 0.0f;
    float change = d * gain * _tutorialSinkPerMeterScale;
    // A pull by another car takes precedence when both winch flags are set. It is subtracted from
    // the gain: 1.5 per metre over 0.04 m takes off 0.06, so a gain of 0.02 becomes a net loss of
    // 0.04.
    if (_winchCarToCarExtractionActive)
        change -= d * settings.unsinkPerMeterCarToCarPull;
    else if (_winchEnvironmentExtractionActive)
        change -= d * settings.unsinkPerMeterEnvironmentPull;
    _accumulatedSinkValue = std::clamp(_accumulatedSinkValue + change, 0.0f, max);
}

void MudController::ApplySteeringLimit() {
    if (!_carController) return;
    bool inMud = false;
    for (const WheelState& state : _wheelStates) inMud = inMud || state.isInMud;
    const float sev = Clamp01(GetHardLockSeverity01(GetAccumulatedSink01()));
    // In mud the limit shrinks with severity. With a mud speed of 100, a minimum factor of 0.4 and
    // severity 0.5, the factor is 1 + 0.5 * (0.4 - 1) = 0.7 and the limit 70.
    const float target =
        inMud ? (1.0f + sev * (settings.steeringMinFactorAtMaxSink - 1.0f)) * settings.SteeringSpeedInMud : _ogSteeringSpeed;
    engine::vehicle::Steering& steering = _carController->steering;
    // Another value set on the steering from outside is replaced on the next step, on dry ground
    // as well, once it differs from the target by more than 0.001.
    if (std::abs(steering.maxSteeringSpeed - target) > 0.001f || inMud != _lastAnyWheelInMud) {
        steering.maxSteeringSpeed = target;
        _lastAnyWheelInMud = inMud;
    }
}

// Pushes against the car's motion on the body itself, apart from wheel grip: forward drag,
// sideways braking and damping of the turn about the vertical.
void MudController::ApplyGlobalForces() {
    engine::Rigidbody* body = Body();
    if (!body || !_vehicleTransform) return;
    const float sink01 = GetAccumulatedSink01();
    const float sev = Clamp01(GetHardLockSeverity01(sink01));
    float mudDepth = 0.0f, snowDepth = 0.0f;
    // The deepest wheel counts, not the sum, so four wheels in mud do not drag four times as hard
    // as one. Mud and snow are kept apart because snow is weighted less below.
    for (const WheelState& state : _wheelStates) {
        const GroundPaint* paint = state.currentPaint.Get();
        if (!state.isInMud || state.depthFactor <= 0.0f || !paint) continue;
        if (paint->type == EMudSurface::Mud)
            mudDepth = std::max(mudDepth, state.depthFactor);
        else
            snowDepth = std::max(snowDepth, state.depthFactor);
    }
    // Sink alone gives no force; at least one wheel must have a depth factor above 0.
    if (mudDepth == 0.0f && snowDepth == 0.0f) return;

    const Vector3 f = Flat(_vehicleTransform->Forward());
    const Vector3 r = Flat(_vehicleTransform->Right());
    const Vector3 v = body->Velocity();
    const float vF = Vector3::Dot(f, v), vR = Vector3::Dot(r, v);
    // Scaling by mass makes the same settings slow light and heavy cars alike.
    const float m = body->Mass() * 0.1f;
    const float winch = _winchTargetMudResistanceMultiplier;

    float k = 1.0f;
    // Eases the drag near standstill so the car can climb out. With an assist speed of 4, a scale
    // of 0.5 and the car at 1 m/s, t is 0.75 and k is 0.625.
    if (settings.lowSpeedClimbAssistSpeed > 0.0f && std::abs(vF) < settings.lowSpeedClimbAssistSpeed)
        k = Lerp(1.0f, settings.lowSpeedClimbAssistDragScale, Clamp01(1.0f - std::abs(vF) / settings.lowSpeedClimbAssistSpeed));

    // Sink and depth add up to at most 1. A sink of 0.2 with mud 0.5 and snow 0.5 gives 0.2 + 0.5
    // + 0.2 = 0.9.
    float drag = m * Clamp01(sink01 + mudDepth + 0.4f * snowDepth) * settings.mudDragCoefficient * k * winch *
                 (1.0f + sev * settings.extraDragMultiplierAtMaxSink);
    // Drag also grows with speed, doubling when the car reaches highSpeedDragScaleSpeed.
    if (settings.highSpeedDragScaleSpeed > 0.0f) drag *= 1.0f + std::abs(vF) / settings.highSpeedDragScaleSpeed;
    // The sign follows the speed, so the force opposes reversing as well as driving forward.
    body->AddForce(f * (-vF * drag), engine::ForceMode::Force);

    // Sideways braking has neither the low-speed relief nor the growth with speed that forward
    // drag gets.
    const float lateral = m * Clamp01(sink01 + mudDepth + 0.3f * snowDepth) * settings.lateralVelocityKillCoefficient * winch *
                          (1.0f + sev * settings.extraLateralKillMultiplierAtMaxSink);
    body->AddForce(r * (-vR * lateral), engine::ForceMode::Force);

    const Vector3 up(0.0f, 1.0f, 0.0f);
    const float yaw = body->AngularVelocity().y;
    // Holds the car on its line while the player is not steering and it moves fast enough.
    // Acceleration mode makes the effect independent of the car's inertia.
    if (std::abs(SteerInput()) <= settings.straightLineSteerInputThreshold && v.Magnitude() >= settings.straightLineYawAssistMinSpeed) {
        const float y = Clamp01(sink01 + mudDepth + 0.6f * snowDepth);
        if (y > 0.0f && std::abs(yaw) > 0.01f && y * settings.straightLineYawDampingInMud > 0.0f)
            body->AddTorque(up * (-yaw * y * settings.straightLineYawDampingInMud), engine::ForceMode::Acceleration);
    }
    // A deeply sunk, slow car is kept from spinning on the spot, even while steering. When the car
    // also drives straight, this damping adds to the one above.
    if (sev > 0.0f && HorizontalSpeed(v) <= settings.antiSpinSpeedThreshold) {
        if (std::abs(yaw) > 0.01f && sev * settings.yawDampingAtMaxSink > 0.0f)
            body->AddTorque(up * (-yaw * sev * settings.yawDampingAtMaxSink), engine::ForceMode::Acceleration);
    }
}

// ------------------------------------------------------------------ grip, slip, torque

bool MudController::IsInFirstForwardGear() const {
    return _carController && _carController->powertrain.transmission.Gear() == 1;
}

// Copies the first config entry of this type. On false, out is left as it was, so callers must not
// use it then.
bool MudController::TryGetMudConfig(EMudSurface type, MudConfig& out) {
    const GameWorld* world = GameWorld::Self;
    if (!world || !world->gameConfig) return false;
    for (const MudConfig& entry : world->gameConfig->mudConfigs.mudConfigs)
        if (entry.type == type) {
            out = entry;
            return true;
        }
    return false;
}

// Last limit on what the blends of settings produce, so a high setting cannot push mud friction
// beyond the maximum.
void MudController::ClampMudWheelFriction(engine::vehicle::Wheel* wheel) const {
    if (!wheel) return;
    wheel->forwardFriction.grip = std::clamp(wheel->forwardFriction.grip, 0.0f, MaxMudWheelFrictionValue);
    wheel->sidewaysFriction.grip = std::clamp(wheel->sidewaysFriction.grip, 0.0f, MaxMudWheelFrictionValue);
    wheel->forwardFriction.stiffness = std::clamp(wheel->forwardFriction.stiffness, 0.0f, MaxMudWheelFrictionValue);
    wheel->sidewaysFriction.stiffness = std::clamp(wheel->sidewaysFriction.stiffness, 0.0f, MaxMudWheelFrictionValue);
}

// Wheels 0 and 1 share one cooldown, so both starting together give a single pulse. It runs on
// unscaled time and is not started while vibration is disabled.
void MudController::TryPlayFrontParticleHaptic(int wheelIndex) {
    if (wheelIndex != 0 && wheelIndex != 1) return;
    const float now = engine::Time::UnscaledTime();
    if (now < _nextFrontParticleHapticTime) return;
    if (GameWorld::Self && GameWorld::Self->vibrationDisabled) return;
    engine::Vibration::Pulse();
    ++_hapticPulses;
    _nextFrontParticleHapticTime = now + FrontParticleHapticCooldownSeconds;
}

void MudController::ApplyFrictionAndTorque(float dt) {
    engine::Rigidbody* body = Body();
    if (!_carController || !body || !_vehicleTransform) return;
    const engine::vehicle::InputHandler& input = _carController->input;
    // Throttle and brake cancel each other: both fully pressed give 0, which counts as not
    // pushing.
    const float pedal = std::abs(input.Throttle() - input.Brakes());
    const float steer = std::abs(input.Steering());
    const float sink01 = GetAccumulatedSink01();
    const float sev01 = Clamp01(GetHardLockSeverity01(sink01));
    const bool firstGear = IsInFirstForwardGear();
    const int emitters = static_cast<int>(settings.DirtParticles.size());
    const Vector3 velocity = body->Velocity();
    const float forwardSpeed = Vector3::Dot(velocity, _vehicleTransform->Forward());
    const int count = std::min(static_cast<int>(_wheelStates.size()), static_cast<int>(_carController->wheels.size()));

    for (int index = 0; index < count; ++index) {
        engine::vehicle::Wheel& wheel = _carController->wheels[static_cast<size_t>(index)];
        WheelState& state = _wheelStates[static_cast<size_t>(index)];
        const float torque = wheel.MotorTorque();
        state.isDriven = std::abs(torque) > DrivenWheelTorqueThreshold;
        // The last two entries of the list are not wheel emitters. With six entries, wheels 0 to 3
        // have one each, and entry 4 is the splash.
        const bool hasEmitter = index < emitters - 2;
        engine::ParticleSystem* emitter = hasEmitter ? EmitterAt(index) : nullptr;

        // The friction was already restored when the wheel left the mud, so only slip and
        // particles are left to settle.
        if (!state.isInMud) {
            state.slip = engine::Mathf::MoveTowards(state.slip, 0.0f, settings.slipRecoverRate * dt);
            if (emitter && emitter->IsPlaying()) emitter->Stop();
            continue;
        }
        GroundPaint* surface = state.currentPaint.Get();
        const bool isSnow = surface && surface->type == EMudSurface::Snow;
        const bool pushing = pedal > 0.05f && std::abs(torque) > DrivenWheelTorqueThreshold;

        if (pushing) {
            float build = settings.slipBuildRate;
            if (firstGear) build *= settings.firstGearSlipBuildMultiplier;
            if (settings.highSpeedSlipBuildScale > 0.0f) build *= 1.0f + std::abs(forwardSpeed) / settings.highSpeedSlipBuildScale;
            const float rim = std::abs(wheel.AngularVelocity() * wheel.radius);
            const float ground = std::abs(Vector3::Dot(velocity, wheel.WorldForward()));
            // Wheelspin beyond ground speed speeds up the slip; a wheel turning slower than the
            // ground adds nothing. With a rim speed of 10, ground speed 4 and a contribution of
            // 0.1, the excess is 0.6. At full pedal and a build rate of 0.8, a 0.02 s step adds
            // 0.8 * 1.6 * 0.02 = 0.0256.
            const float excess = std::max((rim - ground) * settings.slipSpeedDiffContribution, 0.0f);
            state.slip += build * (pedal + excess) * dt;
            // Driving straight has its own slip cap, while steering lets slip climb to 0.98.
            const float cap = steer > settings.straightLineSteerInputThreshold ? 0.98f : settings.straightLineMaxSlip;
            state.slip = std::clamp(state.slip, 0.0f, cap);
            if (emitter) {
                MudConfig config;
                if (surface && TryGetMudConfig(surface->type, config)) emitter->main.startColor = config.color;
                // The pulse belongs to the moment the spray starts, so it is not asked for again
                // while the emitter keeps playing.
                if (!emitter->IsPlaying()) {
                    emitter->Play();
                    TryPlayFrontParticleHaptic(index);
                }
            }
        } else {
            float rate = settings.slipRecoverRate * dt;
            // Slip fades twice as fast when the car has nearly stopped.
            if (velocity.Magnitude() < 0.5f) rate *= 2.0f;
            state.slip = engine::Mathf::MoveTowards(state.slip, 0.0f, rate);
            if (emitter && emitter->IsPlaying()) emitter->Stop();
        }
        // A pushing wheel is already capped above, so this acts on a coasting one. After the
        // steering is straightened, its slip loses an extra twice the recover rate until it
        // reaches the straight-line limit.
        if (steer <= settings.straightLineSteerInputThreshold && state.slip > settings.straightLineMaxSlip)
            state.slip = engine::Mathf::MoveTowards(state.slip, settings.straightLineMaxSlip, 2.0f * settings.slipRecoverRate * dt);

        const float s = Clamp01(state.slip);
        float forwardGrip, lateralGrip;
        // Grip is built anew each step from the stored dry values, not from the wheel's current
        // ones, so the loss does not compound. With a dry grip of 1, a maxSlipGrip of 0.4 and half
        // slip, forward grip is 0.7 in mud and 0.53 on snow, midway between 0.7 and 0.36.
        if (isSnow) {
            forwardGrip = Lerp(0.7f * _ogLongitudinalFrictionGrip, 0.9f * settings.maxSlipGrip, s);
            lateralGrip = Lerp(0.5f * _ogLateralFrictionGrip, 0.4f * settings.lateralGripWhenSpinning, s);
        } else {
            forwardGrip = Lerp(_ogLongitudinalFrictionGrip, settings.maxSlipGrip, s);
            lateralGrip = Lerp(settings.lateralGripWhenStuck, settings.lateralGripWhenSpinning, s);
        }
        // Severe sink then pulls both grips toward their max-sink values, reaching them at
        // severity 1.
        if (sev01 > 0.0f) {
            forwardGrip = Lerp(forwardGrip, settings.longitudinalGripAtMaxSink, sev01);
            lateralGrip = Lerp(lateralGrip, settings.lateralGripAtMaxSink, sev01);
        }
        const bool immobilised = sink01 >= settings.immobilizeAtSink01;
        // Past this sink the wheels should spin without moving the car. Slip is raised after the
        // grip was blended, so in this step it affects only the torque below.
        if (immobilised) {
            forwardGrip = std::min(forwardGrip, settings.freeSpinLongitudinalGrip);
            if (pushing) state.slip = std::max(state.slip, 0.98f);
        }
        wheel.forwardFriction.grip = forwardGrip;
        wheel.sidewaysFriction.grip = lateralGrip;
        wheel.sidewaysFriction.stiffness = lateralGrip;
        ClampMudWheelFriction(&wheel);

        // Share of the surface's torque reduction that applies. Sink 0.3 plus depth 0.2, a factor
        // of 0.8 and no winch load give 0.4; with a reduction of 0.5 the multiplier is 1 - 0.5 *
        // 0.4 = 0.8, and on snow 0.92.
        float t = Clamp01(Clamp01(sink01 + state.depthFactor) * settings.depthTorqueReductionFactor * _winchTargetMudResistanceMultiplier);
        if (firstGear) t = Clamp01(t * settings.firstGearDepthTorquePenaltyScale);
        float reduction = surface ? surface->maxMotorTorqueReduction : 0.0f;
        if (isSnow) reduction *= 0.4f;
        // Snow leaves at least 1.4 times the mud minimum, but this raise stops at 0.5. Severity
        // then moves the floor toward its max-sink value.
        float floor = isSnow ? std::min(settings.minTorqueMultiplier * 1.4f, 0.5f) : settings.minTorqueMultiplier;
        floor = Lerp(floor, settings.minTorqueMultiplierAtMaxSink, sev01);
        float multiplier = std::max(1.0f - reduction * t, floor);
        // Torque left at full slip. In mud, a slip of 0.5 gives a factor of 0.8, so a multiplier
        // of 0.8 drops to 0.64. First gear moves this figure toward 1.
        float fullSlip = isSnow ? 0.8f : 0.6f;
        if (firstGear) fullSlip = Lerp(fullSlip, 1.0f, Clamp01(settings.firstGearSlipTorqueRelief));
        multiplier *= Lerp(1.0f, fullSlip, Clamp01(state.slip));
        // The floor is applied again because the slip factor can take the multiplier below it.
        multiplier = std::max(std::min(multiplier, 1.0f), floor);
        // Near standstill with the pedal pressed, the multiplier is drawn toward the assist scale.
        // The outer max means the assist can only raise it.
        if (pedal > 0.05f && settings.lowSpeedClimbAssistSpeed > 0.0f) {
            const float u = std::abs(forwardSpeed);
            if (u < settings.lowSpeedClimbAssistSpeed)
                multiplier = std::max(multiplier, Lerp(multiplier, settings.lowSpeedClimbAssistTorqueScale,
                                                       Clamp01(1.0f - u / settings.lowSpeedClimbAssistSpeed)));
        }
        // Wheels without motor torque are left alone. An immobilised wheel keeps a minimum of
        // torque so that it goes on spinning in place.
        if (std::abs(torque) > DrivenWheelTorqueThreshold) {
            if (immobilised) multiplier = std::max(multiplier, settings.freeSpinMinTorqueMultiplier);
            wheel.SetMotorTorque(torque * multiplier);
        }
    }
}

// ------------------------------------------------------------------ per frame: tracks, dirt, splashes

float MudController::GetSnowFoldingInterval() const {
    // Tracks are pressed more often the faster the car goes, so the marks stay close together.
    // From 0.1 s at rest to 0.02 s at full speed, half speed gives 0.06 s. A speed setting of 0 or
    // less keeps the interval fixed.
    if (settings.snowFoldingSpeedForMinInterval <= 0.0f) return settings.snowFoldingCheckFrequency;
    const float speed = _carController ? std::abs(_carController->ForwardSpeed()) : 0.0f;
    const float t = Clamp01(speed / settings.snowFoldingSpeedForMinInterval);
    return Lerp(settings.snowFoldingCheckFrequency, settings.snowFoldingMinInterval, t);
}

void MudController::UpdateSnowFolding() {
    const float dt = engine::Time::DeltaTime();
    // Runs each frame, not at the folding interval, so the colour change looks smooth.
    UpdateDecalColorBlend(dt);
    const float interval = GetSnowFoldingInterval();
    _snowFoldingCounter += dt;
    if (_snowFoldingCounter >= interval) {
        // The counter restarts at 0 and drops what was left over, so a long frame gives one pass
        // and not several.
        _snowFoldingCounter = 0.0f;
        for (int i = 0; i < static_cast<int>(_wheelStates.size()); ++i) {
            const WheelState& state = _wheelStates[static_cast<size_t>(i)];
            if (!state.isInMud || !state.currentPaint) continue;
            FoldSnowAtWheel(i);
            UpdateDecalDirtiness(i);
            CheckSplash(i);
        }
    }
    // Cooldowns run down each frame for all wheels, including those that have left the mud.
    for (WheelState& state : _wheelStates)
        if (state.splashCooldownTimer > 0.0f) state.splashCooldownTimer -= dt;
}

// Probes again instead of using the physics step's result, because the mark needs the full hit at
// the wheel's present place.
void MudController::FoldSnowAtWheel(int wheelIndex) {
    engine::vehicle::Wheel* wheel = WheelAt(wheelIndex);
    if (!wheel) return;
    WheelState& state = _wheelStates[static_cast<size_t>(wheelIndex)];
    const Vector3 down = _vehicleTransform ? -_vehicleTransform->Up() : Vector3(0.0f, -1.0f, 0.0f);
    engine::PhysicsHit hit;
    if (!engine::Physics::Raycast(wheel->WorldCenter(), down, hit, ProbeLength, _mudLayer, engine::QueryTriggers::Collide))
        return;
    GroundPaint* current = state.currentPaint.Get();
    if (!current || !hit.collider) return;
    engine::GameObject& object = hit.collider->GetGameObject();
    // A proxy turns the hit into a UV on its target, and the mark is pressed there. Without a
    // proxy target, the surface on the hit object is used, and failing that the one the wheel was
    // last found on.
    if (MudRaycastProxy* proxy = object.GetComponent<MudRaycastProxy>())
        if (GroundPaint* target = proxy->targetPaint.Get()) {
            target->FoldSnowInPointWithUV(proxy->GetUV(hit), wheel->width);
            return;
        }
    GroundPaint* surface = object.GetComponent<GroundPaint>();
    (surface ? surface : current)->FoldSnowInPoint(hit, wheel->width);
}

void MudController::UpdateDecalDirtiness(int wheelIndex) {
    const WheelState& state = _wheelStates[static_cast<size_t>(wheelIndex)];
    const GroundPaint* surface = state.currentPaint.Get();
    engine::vehicle::Wheel* wheel = WheelAt(wheelIndex);
    if (_decals.empty() || !surface || !wheel) return;
    // There is one target colour for the car, so with wheels on different surfaces the last wheel
    // handled decides it.
    ApplyDecalSurfaceVisual(surface->type);
    const Vector3 at = wheel->WorldCenter();
    // Squared once here so the loop can compare squared distances without a square root.
    const float reach = settings.minDistanceForDirt * settings.minDistanceForDirt;
    for (const engine::Ref<DecalView>& ref : _decals) {
        DecalView* decal = ref.Get();
        // A fixed amount for each pass and each wheel in reach, so dirt gathers faster when the
        // folding interval is short. It may exceed 1 here; DecalsController::UpdateDecals limits
        // it.
        if (decal && Vector3::SqrDistance(decal->GetTransform().Position(), at) < reach) decal->dirtiness += settings.dirtinessSpeed;
    }
}

// Splashes when a driven wheel's depth has dropped enough since its last check, while the car
// moves forward with little steering. A fall from 0.20 to 0.12 is 0.08 and passes a threshold of
// 0.05.
void MudController::CheckSplash(int wheelIndex) {
    WheelState& state = _wheelStates[static_cast<size_t>(wheelIndex)];
    if (state.splashCooldownTimer > 0.0f || !state.isDriven) return;
    engine::Rigidbody* body = Body();
    if (!body || !_vehicleTransform || !_carController) return;
    const Vector3 v = body->Velocity();
    const Vector3 f = _vehicleTransform->Forward();
    const float angle = _carController->steering.Angle();
    const float prev = state.prevSinkDepth;
    // Stored only when the cooldown is over and the wheel is driven, so the next difference may
    // span more than one pass.
    state.prevSinkDepth = state.sinkDepth;
    if (Vector3::Dot(v, f) >= settings.minForwardSpeedForSplash && state.normalizedDepth >= settings.minNormalizedDepthForSplash &&
        std::abs(angle) <= settings.maxSteerAngleForSplash && prev - state.sinkDepth >= settings.minCompressionDeltaForSplash) {
        TriggerSplash(state.currentPaint.Get());
        // The cooldown starts even when TriggerSplash finds no emitter or one that is still
        // playing.
        state.splashCooldownTimer = settings.splashCooldown;
    }
}

// All wheels share the emitter at entry 4, so a splash still playing is not restarted by another
// wheel.
void MudController::TriggerSplash(GroundPaint* surface) {
    if (settings.DirtParticles.size() <= 4) return;
    engine::ParticleSystem* splash = EmitterAt(4);
    if (!splash || splash->IsPlaying()) return;
    splash->Play();
    MudConfig config;
    if (surface && TryGetMudConfig(surface->type, config)) splash->main.startColor = config.color;
}

// Sets only the goal; UpdateDecalColorBlend brings the visible colour there over the next frames.
void MudController::ApplyDecalSurfaceVisual(EMudSurface type) {
    _lastDecalSurfaceType = type;
    MudConfig config;
    _decalTargetColor = TryGetMudConfig(type, config) ? config.color : (type == EMudSurface::Snow ? SnowDirt : MudDirt);
    _decalTargetColorInitialized = true;
}

void MudController::UpdateDecalColorBlend(float dt) {
    if (_decals.empty() || !_decalTargetColorInitialized) return;
    // The blend starts from the colour the first usable decal shows now, so the first contact with
    // mud causes no jump.
    if (!_decalBlendedColorInitialized) {
        for (const engine::Ref<DecalView>& ref : _decals) {
            DecalView* decal = ref.Get();
            if (!decal || !decal->projectionRenderer) continue;
            _decalBlendedColor = GetMaterialColorSafe(decal->projectionRenderer->GetProjectorMaterial());
            _decalBlendedColorInitialized = true;
            break;
        }
        if (!_decalBlendedColorInitialized) return;
    }
    // Covers a share of the remaining difference each frame: a speed of 2 at 0.02 s is 4 percent.
    // The clamp prevents overshoot on a long frame, and the lower bound of 0.01 keeps the blend
    // from stopping.
    const float t = Clamp01(std::max(settings.decalColorBlendSpeed, 0.01f) * dt);
    _decalBlendedColor = _decalBlendedColor + (_decalTargetColor - _decalBlendedColor) * t;
    for (const engine::Ref<DecalView>& ref : _decals) {
        DecalView* decal = ref.Get();
        if (decal && decal->projectionRenderer) SetMaterialColorSafe(decal->projectionRenderer->GetProjectorMaterial(), _decalBlendedColor);
    }
}

// Shows a colour at once by setting both goal and blended colour, so no fade follows. It lasts
// until a wheel's surface sets a new goal.
void MudController::SetDecalColor(engine::Color color) {
    if (_decals.empty()) return;
    // An almost invisible alpha is taken as fully opaque, since the dirt would otherwise not show.
    const engine::Color c(color.r, color.g, color.b, color.a < 0.01f ? 1.0f : color.a);
    _decalTargetColor = _decalBlendedColor = c;
    _decalTargetColorInitialized = _decalBlendedColorInitialized = true;
    for (const engine::Ref<DecalView>& ref : _decals) {
        DecalView* decal = ref.Get();
        if (decal && decal->projectionRenderer) SetMaterialColorSafe(decal->projectionRenderer->GetProjectorMaterial(), c);
    }
}

// Resets only the dirtiness. The projectors fade out through later DecalsController::UpdateDecals
// calls, and the decal colour stays.
void MudController::CleanCarFully() {
    for (const engine::Ref<DecalView>& ref : _decals)
        if (DecalView* decal = ref.Get()) decal->dirtiness = 0.0f;
}

engine::ShaderPropertyId MudController::ColorPropertyId() {
    static const engine::ShaderPropertyId id = engine::ShaderPropertyId::Of("_Color");
    return id;
}

engine::ShaderPropertyId MudController::BaseColorPropertyId() {
    static const engine::ShaderPropertyId id = engine::ShaderPropertyId::Of("_BaseColor");
    return id;
}

// Prefers the base colour property and falls back to the plain one; a missing material, or one
// with neither, reads as white. SetMaterialColorSafe uses the same order, so a colour is read from
// the property it was written to.
engine::Color MudController::GetMaterialColorSafe(const engine::Material* material) {
    if (!material) return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    if (material->HasProperty(BaseColorPropertyId())) return material->GetColor(BaseColorPropertyId());
    if (material->HasProperty(ColorPropertyId())) return material->GetColor(ColorPropertyId());
    return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

// Writes at most one property; a missing material, or one with neither property, is left alone.
void MudController::SetMaterialColorSafe(engine::Material* material, engine::Color color) {
    if (!material) return;
    if (material->HasProperty(BaseColorPropertyId()))
        material->SetColor(BaseColorPropertyId(), color);
    else if (material->HasProperty(ColorPropertyId()))
        material->SetColor(ColorPropertyId(), color);
}

// ------------------------------------------------------------------ diagnostics

void MudController::LogSnowFoldingDiagnostic() {
    // Reports once for each wheel on snow, so a surface under several wheels is logged several
    // times.
    bool any = false;
    for (const WheelState& state : _wheelStates) {
        GroundPaint* paint = state.currentPaint.Get();
        if (!paint || paint->type != EMudSurface::Snow) continue;
        paint->LogSnowFoldingDiagnostic();
        any = true;
    }
    if (!any) MudLog::LogDiagnostic("No wheel on snow \xE2\x80\x94 drive onto snow first, then trigger diagnostic again.");
}

} // namespace game
