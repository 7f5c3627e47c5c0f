#pragma once

namespace engine {
class Camera;
}

namespace game {

// The views' far clipping distance follows the world's render distance,
// which the camera controller sets from the graphics quality.
class FarClip {
public:
    // Copies the render distance into the camera's far clip when they differ.
    // Until a distance has been set (0, or not a finite number) the camera
    // keeps its own: a far clip of 0 would show nothing.
    static void Apply(engine::Camera* camera);
};

} // namespace game
