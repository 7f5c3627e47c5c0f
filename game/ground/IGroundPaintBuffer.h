#pragma once

#include <memory>

namespace engine {
class GroundMap;
class Texture2D;
class Transform;
} // namespace engine

namespace game {

// A holder of a pooled ground map (SnowBuffer is the one there is).
class IGroundPaintBuffer {
public:
    virtual ~IGroundPaintBuffer() = default;
    // Holds a map that is created.
    virtual bool IsActive() const = 0;
    // The pool's resolution while active, else 0.
    virtual int Resolution() const = 0;
    // For distance tests.
    virtual engine::Transform* transform() = 0;
    virtual void EnsureHasRenderTextureFromPool() = 0;
    virtual void ReleaseRenderTextureFromPool() = 0;
    virtual void TickFade(float now) = 0;
};

class IGroundPaintPoolController {
public:
    virtual ~IGroundPaintPoolController() = default;
    virtual void Register(IGroundPaintBuffer* buffer) = 0;
    virtual void Unregister(IGroundPaintBuffer* buffer) = 0;
    virtual void PrioritizeBuffer(IGroundPaintBuffer* buffer) = 0;
};

class IGroundPaintDrawScheduler {
public:
    virtual ~IGroundPaintDrawScheduler() = default;
    virtual void EnqueueDraw(const std::shared_ptr<engine::GroundMap>& rt,
                             const std::shared_ptr<engine::Texture2D>& splash, int res, float posX, float posY,
                             float scaledSize) = 0;
};

} // namespace game
