/*
 * Keeps one car's mud state between calls and exposes the steps that change it. The car drives it
 * through the CarMudModel overrides, where the physics step and snow folding are separate entry
 * points. Per-wheel data sits in one vector, while sink, decal colours and the steering baseline
 * are single values for the whole car. The smaller steps return no results to one another but
 * share these fields, so a step called alone works on whatever state earlier calls left.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/EMudSurface.h"
#include "game/mud/DecalView.h"
#include "game/mud/MudSettings.h"
#include "game/mud/WheelState.h"
#include "game/vehicles/CarCompanions.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
// Pointers to these types are all this header needs, so a file that uses their members must
// include their own headers.
class Material;
class Transform;
} // namespace engine

namespace game {

struct MudConfig;

// A car's mud and snow model. Each physics step it probes under every wheel
// for a deformable surface, keeps one car-wide sink that grows while the car
// drives straight through mud, limits the steering speed, drags the body,
// and turns each wheel's slip into grip and motor torque. Each frame it
// presses the wheels' tracks into the surfaces, dirties the decals near the
// wheels, blends the dirt colour and throws splashes.
//
// Wheels are the vehicle's wheel list, by index; the per-wheel records
// follow that order.
class MudController final : public CarMudModel {
public:
    static constexpr float MaxMudWheelFrictionValue = 2.0f;
    static constexpr float FrontParticleHapticCooldownSeconds = 0.25f;
    // The magnitude of the motor torque is compared, so reverse counts too: with 1.0, a torque of
    // -3 marks the wheel driven and 0.5 does not.
    static constexpr float DrivenWheelTorqueThreshold = 1.0f;
    static constexpr float ProbeLength = 5.0f;

    // Held by value, so later edits to the caller's MudSettings do not reach this controller;
    // run-time tuning has to change this member.
    MudSettings settings;

    MudController(engine::vehicle::VehicleController* carController, engine::Transform* vehicleTransform,
                  uint32_t mudLayer, const MudSettings& settings, std::vector<engine::Ref<DecalView>> decals);

    // --- the car's calls ---
    void PhysicsUpdate() override;
    void UpdateSnowFolding() override;
    void SetWinchTargetResistanceMultiplier(float multiplier) override;
    void SetWinchExtractionState(bool environmentPullActive, bool carToCarPullActive) override;
    void SetTutorialSinkAssist(float sinkPerMeterMultiplier, float extraAccumulatedSinkPerSecond) override;
    float GetAccumulatedSink01() const override;
    float GetAccumulatedSink01Public() const { return GetAccumulatedSink01(); }
    float GetHardLockSeverity01(float sink01) const;
    GroundPaint* GetCurrentGroundPaint() const override;
    void CleanCarFully() override;
    void SetDecalColor(engine::Color color) override;
    void LogSnowFoldingDiagnostic() override;

    // --- the steps, public for tests ---
    void UpdateWheelState(int wheelIndex, float dt);
    void SetWheelOutOfMud(int wheelIndex);
    void ApplyEntryImpulse(float depthFactor);
    void UpdateAccumulatedSink(bool anyWheelInMud, float dt);
    void ApplySteeringLimit();
    void ApplyGlobalForces();
    void ApplyFrictionAndTorque(float dt);
    void ClampMudWheelFriction(engine::vehicle::Wheel* wheel) const;
    void TryPlayFrontParticleHaptic(int wheelIndex);
    static bool TryGetMudConfig(EMudSurface type, MudConfig& out);
    bool IsInFirstForwardGear() const;

    float GetSnowFoldingInterval() const;
    void FoldSnowAtWheel(int wheelIndex);
    void UpdateDecalDirtiness(int wheelIndex);
    void CheckSplash(int wheelIndex);
    void TriggerSplash(GroundPaint* surface);
    void ApplyDecalSurfaceVisual(EMudSurface type);
    void UpdateDecalColorBlend(float dt);

    static engine::ShaderPropertyId ColorPropertyId();
    static engine::ShaderPropertyId BaseColorPropertyId();
    static engine::Color GetMaterialColorSafe(const engine::Material* material);
    static void SetMaterialColorSafe(engine::Material* material, engine::Color color);

    float OG_LateralFrictionGrip() const { return _ogLateralFrictionGrip; }
    void SetOG_LateralFrictionGrip(float value) { _ogLateralFrictionGrip = value; }
    float OG_LongitudinalFrictionGrip() const { return _ogLongitudinalFrictionGrip; }
    void SetOG_LongitudinalFrictionGrip(float value) { _ogLongitudinalFrictionGrip = value; }
    float OG_SteeringSpeed() const { return _ogSteeringSpeed; }
    // Changes only the controller's own baseline; settings.OG_SteeringSpeed is a separate value
    // with the same default of 25 and keeps what it had.
    void SetOG_SteeringSpeed(float value) { _ogSteeringSpeed = value; }

    // Read-only views for tests, the debug panel and the benchmark.
    const std::vector<WheelState>& WheelStates() const { return _wheelStates; }
    // The index must lie in 0..WheelStates().size() - 1: nothing checks it, and the cast turns -1
    // into a huge index. The reference is writable and becomes invalid if the vector reallocates.
    WheelState& WheelStateAt(int index) { return _wheelStates[static_cast<size_t>(index)]; }
    float AccumulatedSinkValue() const { return _accumulatedSinkValue; }
    // Stores the raw sink exactly as given, with no limit to 0..maxSinkValue, so the caller keeps
    // it in range.
    void SetAccumulatedSinkValue(float value) { _accumulatedSinkValue = value; }
    float WinchTargetMudResistanceMultiplier() const { return _winchTargetMudResistanceMultiplier; }
    float TutorialSinkPerMeterScale() const { return _tutorialSinkPerMeterScale; }
    float TutorialExtraSinkPerSecond() const { return _tutorialExtraSinkPerSecond; }
    engine::Color DecalBlendedColor() const { return _decalBlendedColor; }
    engine::Color DecalTargetColor() const { return _decalTargetColor; }
    bool DecalTargetColorInitialized() const { return _decalTargetColorInitialized; }
    std::optional<EMudSurface> LastDecalSurfaceType() const { return _lastDecalSurfaceType; }
    int HapticPulses() const { return _hapticPulses; }

private:
    engine::Rigidbody* Body() const;
    engine::vehicle::Wheel* WheelAt(int index) const;
    float SteerInput() const;
    engine::ParticleSystem* EmitterAt(int index) const;

    engine::Ref<engine::vehicle::VehicleController> _carController;
    // A plain pointer does not keep the transform alive, so the transform must outlive its use
    // here.
    engine::Transform* _vehicleTransform = nullptr;
    uint32_t _mudLayer = 0;
    std::vector<engine::Ref<DecalView>> _decals;
    float _winchTargetMudResistanceMultiplier = 1.0f;
    std::vector<WheelState> _wheelStates;
    float _ogLateralFrictionGrip = 1.0f;
    float _ogLongitudinalFrictionGrip = 1.0f;
    float _ogSteeringSpeed = 25.0f;
    float _snowFoldingCounter = 0.0f;
    float _nextFrontParticleHapticTime = 0.0f;
    engine::Color _decalBlendedColor;
    // The colour alone cannot show whether it has been set, so this flag does; the target colour
    // below has its own.
    bool _decalBlendedColorInitialized = false;
    engine::Color _decalTargetColor;
    bool _decalTargetColorInitialized = false;
    bool _lastAnyWheelInMud = false;
    // Empty until a surface type has been stored, which keeps "none yet" apart from every real
    // EMudSurface value.
    std::optional<EMudSurface> _lastDecalSurfaceType;
    float _accumulatedSinkValue = 0.0f;
    bool _winchEnvironmentExtractionActive = false;
    bool _winchCarToCarExtractionActive = false;
    // 1 as a factor and 0 as the added rate below leave the sink unchanged, so the car starts with
    // no assist.
    float _tutorialSinkPerMeterScale = 1.0f;
    float _tutorialExtraSinkPerSecond = 0.0f;
    int _hapticPulses = 0;
};

} // namespace game
