/*
 * Turns a list of points into a flat ribbon mesh in world space and hands it on for drawing.
 * CollectDraws takes the bounds first and builds the ribbon only when they are visible, because
 * its shape can depend on where the viewer stands. GetBounds and BuildGeometry both start by
 * refilling the shared scratch list through WorldPoints, so neither relies on the other having
 * run, and neither may be interleaved with the other on one object.
 */
#include "engine/render/LineRenderer.h"

#include "engine/object/GameObject.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

// A negative count becomes 0; cast directly to size_t it would ask for an enormous list.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < PositionCount()) positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions[static_cast<size_t>(index)] : Vector3();
}

void LineRenderer::SetPositions(std::span<const Vector3> points) { positions.assign(points.begin(), points.end()); }

int LineRenderer::GetPositions(std::span<Vector3> out) const {
    size_t n = std::min(out.size(), positions.size());
    std::copy_n(positions.begin(), n, out.begin());
    return static_cast<int>(n);
}

void LineRenderer::SetWidth(float start, float end) {
    widthMultiplier = 1.0f;
    widthCurve = AnimationCurve::Linear(0.0f, start, 1.0f, end);
}

const Material& LineRenderer::DefaultMaterial() const {
    static const Material particles("Particles");
    return particles;
}

void LineRenderer::WorldPoints(std::vector<Vector3>& out) const {
    out.assign(positions.begin(), positions.end());
    if (!useWorldSpace) {
        const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
        for (Vector3& p : out) p = m.MultiplyPoint3x4(p);
    }
    // Closing the loop repeats the first point at the end, so 3 points give 4 entries and 3
    // segments. One or two points are left open.
    if (loop && out.size() > 2) out.push_back(out.front());
}

float LineRenderer::MaxWidth() const {
    float w = 0.0f;
    for (const Keyframe& k : widthCurve.Keys()) w = std::max(w, std::fabs(k.value));
    // A curve without keys counts as width 1, so the multiplier alone decides.
    if (widthCurve.Keys().empty()) w = 1.0f;
    return w * std::fabs(widthMultiplier);
}

Bounds LineRenderer::GetBounds() {
    WorldPoints(scratch);
    if (scratch.empty()) return Bounds(GetTransform().Position(), Vector3::Zero());
    Vector3 mn(FLT_MAX, FLT_MAX, FLT_MAX), mx(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (const Vector3& p : scratch) {
        mn = Vector3::Min(mn, p);
        mx = Vector3::Max(mx, p);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    b.Expand(MaxWidth());
    return b;
}

const Mesh& LineRenderer::BuildGeometry(Vector3 viewer) {
    WorldPoints(scratch);
    const size_t n = scratch.size();
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    if (n >= 2) {
        // Distance travelled up to each point: segments of length 1 and 3 give 0, 1, 4.
        std::vector<float> along(n, 0.0f);
        for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector3::Distance(scratch[i], scratch[i - 1]);
        const float total = along.back();
        const Vector3 facingZ = GetTransform().Forward();
        vertices.reserve(n * 2);
        colors.reserve(n * 2);
        uvs.reserve(n * 2);
        Vector3 lastSide = Vector3::Right();
        for (size_t i = 0; i < n; ++i) {
            Vector3 prev = i > 0 ? scratch[i] - scratch[i - 1] : Vector3();
            Vector3 next = i + 1 < n ? scratch[i + 1] - scratch[i] : Vector3();
            // On a closed line the first and last entries are the same point. Giving both the
            // closing and the opening segment makes their tangents equal, so the ribbon's ends
            // meet.
            if (loop && n > 2 && (i == 0 || i == n - 1)) {
                prev = scratch[n - 1] - scratch[n - 2];
                next = scratch[1] - scratch[0];
            }
            Vector3 tangent = (prev.Normalized() + next.Normalized()).Normalized();
            // The two directions cancel where the line doubles back, and both are zero among
            // coincident points; one segment's own direction then serves.
            if (tangent.SqrMagnitude() < 1e-8f) tangent = (next.SqrMagnitude() > 0 ? next : prev).Normalized();
            Vector3 facing = alignment == LineAlignment::View ? viewer - scratch[i] : -facingZ;
            Vector3 side = Vector3::Cross(tangent, facing).Normalized();
            // A tangent pointing along the facing direction has no cross product to use, so the
            // previous point's side carries on, or Right at the start.
            if (side.SqrMagnitude() < 1e-8f) side = lastSide;
            lastSide = side;
            // With distances 0, 1, 4, t is 0, 0.25, 1. A line of zero length stays at 0 instead of
            // dividing by zero.
            const float t = total > 0.0f ? along[i] / total : 0.0f;
            const float half = 0.5f * widthMultiplier * widthCurve.Evaluate(t);
            const Color c = Color::LerpUnclamped(startColor, endColor, t);
            float u = t;
            switch (textureMode) {
            case LineTextureMode::Stretch: u = t; break;
            case LineTextureMode::Tile: u = along[i]; break;
            case LineTextureMode::DistributePerSegment: u = static_cast<float>(i) / static_cast<float>(n - 1); break;
            case LineTextureMode::RepeatPerSegment: u = static_cast<float>(i); break;
            }
            vertices.push_back(scratch[i] - side * half);
            vertices.push_back(scratch[i] + side * half);
            colors.insert(colors.end(), {c, c});
            uvs.push_back({u, 0.0f});
            uvs.push_back({u, 1.0f});
            if (i > 0) {
                // Vertices come in pairs, so segment i starts at 2(i - 1): for i = 1 the triangles
                // are 0, 1, 3 and 0, 3, 2.
                int a = static_cast<int>(i - 1) * 2;
                indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
            }
        }
    }
    SetWorldGeometry(*ribbon, "Line", vertices, colors, uvs, indices);
    return *ribbon;
}

void LineRenderer::CollectDraws(const RenderView& view, std::vector<DrawItem>& out) {
    if (positions.size() < 2) return;
    Bounds bounds = GetBounds();
    if (!Visible(view, bounds)) return;
    AddWorldGeometry(view, BuildGeometry(view.position), bounds, out);
}

} // namespace engine
