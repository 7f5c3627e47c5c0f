/*
 * Turns the particles of the system on the same object into one world-space mesh of camera-facing
 * squares. CollectDraws stops when there are no particles or their bounds are out of view;
 * otherwise BuildGeometry fills the mesh for the view's right and up directions and
 * AddWorldGeometry receives it. The mesh is reused, so each build replaces the squares of the one
 * before.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <cfloat>

#include <algorithm>

namespace engine {

const Material& ParticleSystemRenderer::DefaultMaterial() const {
    static const Material particles("Particles");
    return particles;
}

const ParticleSystem* ParticleSystemRenderer::System() {
    const uint32_t now = GetTransform().StructureCount();
    // A null result is remembered too: systemKnown tells an object without a system from one not
    // yet looked up.
    if (!systemKnown || systemAt != now) {
        system = GetComponent<ParticleSystem>();
        systemAt = now;
        systemKnown = true;
    }
    return system;
}

Bounds ParticleSystemRenderer::GetBounds() {
    const ParticleSystem* particles = System();
    if (!particles || particles->ParticleCount() == 0) return Bounds(GetTransform().Position(), Vector3::Zero());
    const bool local = particles->main.simulationSpace == ParticleSimulationSpace::Local;
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    // The corners start inside out so that the first particle sets both; the early return above
    // keeps an empty list from leaving them that way.
    Vector3 mn(FLT_MAX, FLT_MAX, FLT_MAX), mx(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    float largest = 0.0f;
    for (const Particle& p : particles->Particles()) {
        Vector3 w = local ? m.MultiplyPoint3x4(p.position) : p.position;
        mn = Vector3::Min(mn, w);
        mx = Vector3::Max(mx, w);
        largest = p.size > largest ? p.size : largest;
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    // The box so far holds only centres. A square's corner lies about 0.71 of its size from the
    // centre, and 1.5 sizes leave 0.75 on each side even when shared between the two.
    b.Expand(largest * 1.5f);
    return b;
}

const Mesh& ParticleSystemRenderer::BuildGeometry(Vector3 right, Vector3 up) {
    const ParticleSystem* particles = System();
    const size_t n = particles ? particles->Particles().size() : 0;
    vertices.clear();
    colors.clear();
    // The corners' texture coordinates and the triangles are the same for
    // every particle: only grown when there are more particles than before.
    for (size_t i = uvs.size() / 4; i < n; ++i) {
        uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        const int base = static_cast<int>(i * 4);
        // Corners run around the square from the lower left, and two triangles share the diagonal
        // from the first to the third: particle 1 gets 4, 7, 6 and 4, 6, 5.
        indices.insert(indices.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
    }
    if (particles) {
        const bool local = particles->main.simulationSpace == ParticleSimulationSpace::Local;
        const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
        vertices.reserve(n * 4);
        colors.reserve(n * 4);
        for (const Particle& p : particles->Particles()) {
            // Only the centre goes through the object's matrix; right and up are world directions
            // already, so the object's scale does not change a square's size.
            Vector3 c = local ? m.MultiplyPoint3x4(p.position) : p.position;
            Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            vertices.insert(vertices.end(), {c - r - u, c + r - u, c + r + u, c - r + u});
            // Faded in over the first fifth of its life and out over the last third: no popping.
            const float life = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
            Color color = p.color;
            // The smallest ramp wins: at life 0.1 alpha is halved, at 0.5 it is untouched, at 0.9
            // it is down to 0.3.
            color.a *= std::min(std::min(life * 5.0f, (1.0f - life) * 3.0f), 1.0f);
            colors.insert(colors.end(), {color, color, color, color});
        }
    }
    // The coordinate and index arrays may still be sized for an earlier, larger count, so the
    // spans are cut to n particles to match the vertices.
    SetWorldGeometry(*billboards, "Particles", vertices, colors, std::span<const Vector2>(uvs.data(), n * 4),
                     std::span<const int>(indices.data(), n * 6));
    return *billboards;
}

void ParticleSystemRenderer::CollectDraws(const RenderView& view, std::vector<DrawItem>& out) {
    const ParticleSystem* particles = System();
    if (!particles || particles->ParticleCount() == 0) return;
    Bounds bounds = GetBounds();
    if (!Visible(view, bounds)) return;
    AddWorldGeometry(view, BuildGeometry(view.right, view.up), bounds, out);
}

} // namespace engine
