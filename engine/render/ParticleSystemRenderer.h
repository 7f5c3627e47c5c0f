#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class ParticleSystem;

// Draws the particles of the ParticleSystem on the same object as squares
// facing the camera, each its size across, in its colour times the material's.
class ParticleSystemRenderer final : public Renderer {
public:
    // Camera-facing billboards cast no shadows.
    ParticleSystemRenderer() { castShadows = false; }

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
    }

    Bounds GetBounds() override;
    void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) override;

    // The billboards (world space) for a camera with these right and up directions.
    const Mesh& BuildGeometry(Vector3 right, Vector3 up);

protected:
    const Material& DefaultMaterial() const override;

private:
    // The system on the object, looked up again only after the object's
    // components changed (its transform's structure count moved).
    const ParticleSystem* System();

    std::shared_ptr<Mesh> billboards = std::make_shared<Mesh>();
    const ParticleSystem* system = nullptr;
    uint32_t systemAt = 0;
    bool systemKnown = false;
    // Kept from frame to frame: filled again in place, the texture
    // coordinates and indices only grown.
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
};

} // namespace engine
