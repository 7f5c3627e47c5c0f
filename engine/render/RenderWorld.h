#pragma once

#include <vector>

namespace engine {

class Camera;
class Light;
class RenderSettings;
class Renderer;

// The render components that are enabled and active, in the order they came
// alive; they add and remove themselves in OnEnable and OnDisable. The render
// system walks these lists instead of searching every object each frame.
class RenderWorld {
public:
    static const std::vector<Camera*>& Cameras() { return cameras; }
    static const std::vector<Light*>& Lights() { return lights; }
    static const std::vector<RenderSettings*>& Settings() { return settings; }
    static const std::vector<Renderer*>& Renderers() { return renderers; }

    static void Add(Camera* camera);
    static void Remove(Camera* camera);
    static void Add(Light* light);
    static void Remove(Light* light);
    static void Add(RenderSettings* entry);
    static void Remove(RenderSettings* entry);
    // Renderers are many: removal swaps the last one into the gap.
    static void Add(Renderer* renderer);
    static void Remove(Renderer* renderer);

private:
    static void Reset();

    static std::vector<Camera*> cameras;
    static std::vector<Light*> lights;
    static std::vector<RenderSettings*> settings;
    static std::vector<Renderer*> renderers;
};

} // namespace engine
