#include "engine/render/ParticleSystemRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <cfloat>

namespace engine {

const Material& ParticleSystemRenderer::DefaultMaterial() const {
    static const Material particles("Particles");
    return particles;
}

Bounds ParticleSystemRenderer::GetBounds() {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) return Bounds(GetTransform().Position(), Vector3::Zero());
    const bool local = system->main.simulationSpace == ParticleSimulationSpace::Local;
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    Vector3 mn(FLT_MAX, FLT_MAX, FLT_MAX), mx(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    float largest = 0.0f;
    for (const Particle& p : system->Particles()) {
        Vector3 w = local ? m.MultiplyPoint3x4(p.position) : p.position;
        mn = Vector3::Min(mn, w);
        mx = Vector3::Max(mx, w);
        largest = p.size > largest ? p.size : largest;
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    b.Expand(largest * 1.5f);
    return b;
}

const Mesh& ParticleSystemRenderer::BuildGeometry(Vector3 right, Vector3 up) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    if (system) {
        const bool local = system->main.simulationSpace == ParticleSimulationSpace::Local;
        const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
        const size_t n = system->Particles().size();
        vertices.reserve(n * 4);
        colors.reserve(n * 4);
        uvs.reserve(n * 4);
        indices.reserve(n * 6);
        for (const Particle& p : system->Particles()) {
            Vector3 c = local ? m.MultiplyPoint3x4(p.position) : p.position;
            Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            int base = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(), {c - r - u, c + r - u, c + r + u, c - r + u});
            colors.insert(colors.end(), {p.color, p.color, p.color, p.color});
            uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            indices.insert(indices.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
        }
    }
    SetWorldGeometry(*billboards, "Particles", std::move(vertices), std::move(colors), std::move(uvs), indices);
    return *billboards;
}

void ParticleSystemRenderer::CollectDraws(const RenderView& view, std::vector<DrawItem>& out) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) return;
    Bounds bounds = GetBounds();
    if (!Visible(view, bounds)) return;
    AddWorldGeometry(view, BuildGeometry(view.right, view.up), bounds, out);
}

} // namespace engine
