#pragma once

#include "engine/math/Vector3.h"
#include "game/core/BaseController.h"
#include "game/ground/IGroundPaintBuffer.h"

#include <vector>

namespace game {

struct GroundPaintPoolConfig;

// Lends the pool's ground maps to the surfaces nearest the camera, takes
// them back from surfaces beyond the render distance or ranked past the
// pool's size, picks up surfaces of newly loaded scenes, and drives the
// fade that fills tracks in again. One of the world scene's controllers.
class GroundPaintPoolController : public BaseController, public IGroundPaintPoolController {
public:
    static GroundPaintPoolController* Instance;
    static constexpr float DefaultCatchUpInterval = 3.0f;
    static constexpr float DefaultFadeTickInterval = 1.0f;

    ~GroundPaintPoolController() override;

    void Initialize() override;
    void Execute() override;
    void Dispose() override;

    void Register(IGroundPaintBuffer* buffer) override;
    void Unregister(IGroundPaintBuffer* buffer) override;
    void PrioritizeBuffer(IGroundPaintBuffer* buffer) override;
    // Drops a buffer from the list without touching it (it is being destroyed).
    void Forget(IGroundPaintBuffer* buffer);
    void ForceCatchUp();
    void ForceFadeTick();

    int RegisteredCount() const { return static_cast<int>(_registered.size()); }
    const std::vector<IGroundPaintBuffer*>& Registered() const { return _registered; }

    static void ResetStatics();

private:
    void CatchUp(float now);
    // The camera's position; false when the world has no camera.
    static bool CameraPosition(engine::Vector3& out);

    std::vector<IGroundPaintBuffer*> _registered;
    const GroundPaintPoolConfig* _config = nullptr;
    float _renderDistanceSq = 0.0f;
    bool _didFirstCatchUp = false;
    float _nextCatchUpTime = 0.0f;
    float _lastFadeTime = -999.0f;
};

} // namespace game
