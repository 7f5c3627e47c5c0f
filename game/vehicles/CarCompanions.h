#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {
class Rigidbody;
}

namespace game {

class GroundPaint;

// What a car asks of the companions it owns. The cargo bed, the winch, the
// mud model and the dirt decals are built elsewhere; until a car has one its
// slot is empty and the car skips that work.

class CarCargoBed {
public:
    virtual ~CarCargoBed() = default;
    virtual void Execute() = 0;
    virtual void UpdateTrunkShake(float speed) = 0;
    virtual void GetAttachedCargoRigidbodies(std::vector<engine::Rigidbody*>& out) = 0;
    // Unsubscribes from the bed's detection; called once before the car goes.
    virtual void Dispose() = 0;
};

class CarWinch {
public:
    virtual ~CarWinch() = default;
    virtual void Execute(float deltaTime) = 0;
    virtual bool HasActiveConnections() const = 0;
    virtual bool HasConnectionInvolving(const class CarView* car) const = 0;
    virtual bool IsTargetCarInAnyConnection(const class CarView* car) const = 0;
    virtual bool IsCarBeingActivelyPulledCarToCar(const class CarView* car) const = 0;
    virtual bool IsOwnerBeingActivelyPulledToEnvironment(const class CarView* car) const = 0;
};

class CarMudModel {
public:
    virtual ~CarMudModel() = default;
    virtual void UpdateSnowFolding() = 0;
    virtual void PhysicsUpdate() = 0;
    virtual void SetWinchTargetResistanceMultiplier(float multiplier) = 0;
    virtual void SetWinchExtractionState(bool environmentPull, bool carToCarPull) = 0;
    virtual void SetTutorialSinkAssist(float sinkPerMeterMultiplier, float extraSinkPerSecond) = 0;
    virtual float GetAccumulatedSink01() const = 0;
    virtual GroundPaint* GetCurrentGroundPaint() const = 0;
    virtual void CleanCarFully() = 0;
    virtual void SetDecalColor(engine::Color color) = 0;
    virtual void LogSnowFoldingDiagnostic() = 0;
};

class CarDecals {
public:
    virtual ~CarDecals() = default;
    // Moves the decals' fade toward their dirtiness by the time since the last call.
    virtual void UpdateDecals(float elapsedSeconds) = 0;
    virtual int DecalCount() const = 0;
    // A decal may be missing from the list (a null entry).
    virtual bool HasDecal(int index) const = 0;
    virtual float Dirtiness(int index) const = 0;
    virtual void SetDirtiness(int index, float value) = 0;
    // The colour of the decal's projector material; alpha 0 without one.
    virtual engine::Color ProjectorColor(int index) const = 0;
    virtual void SetProjectorColor(int index, engine::Color color) = 0;
};

} // namespace game
