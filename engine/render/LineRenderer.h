#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// View: the ribbon turns to face the camera. TransformZ: the ribbon lies
// across its object's Z axis (its flat side faces along Z).
enum class LineAlignment : uint8_t { View = 0, TransformZ = 1 };
// How the texture's u runs along the line: Stretch 0..1 over the whole length;
// Tile one unit per metre; DistributePerSegment 0..1 spread evenly over the
// points; RepeatPerSegment one unit per segment. The material's main texture
// scale and offset apply on top.
enum class LineTextureMode : uint8_t { Stretch = 0, Tile = 1, DistributePerSegment = 2, RepeatPerSegment = 3 };

// A ribbon through a list of points, width widthMultiplier x widthCurve(t)
// and colour blending from startColor to endColor, t running 0..1 along the
// line's length. Drawn from both sides.
class LineRenderer final : public Renderer {
public:
    // Camera-facing ribbons cast no shadows.
    LineRenderer() { castShadows = false; }

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    LineAlignment alignment = LineAlignment::View;
    float widthMultiplier = 1.0f;
    AnimationCurve widthCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Color startColor = Color::White();
    Color endColor = Color::White();
    // Accepted for content; corners and ends are drawn square.
    int numCornerVertices = 0;
    int numCapVertices = 0;
    LineTextureMode textureMode = LineTextureMode::Stretch;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v.Field("positions", positions);
        v.Field("useWorldSpace", useWorldSpace);
        v.Field("loop", loop);
        v.Field("alignment", alignment);
        v.Field("widthMultiplier", widthMultiplier);
        v.Field("widthCurve", widthCurve);
        v.Field("startColor", startColor);
        v.Field("endColor", endColor);
        v.Field("numCornerVertices", numCornerVertices);
        v.Field("numCapVertices", numCapVertices);
        v.Field("textureMode", textureMode);
    }

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // Indices outside the points are ignored (zero for reads).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> points);
    // Copies up to out.size() points; returns how many were copied.
    int GetPositions(std::span<Vector3> out) const;
    // widthMultiplier 1 and a straight width curve from start to end.
    void SetWidth(float start, float end);

    Bounds GetBounds() override;
    void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) override;

    // Builds the ribbon (world space) as seen from a point; two vertices per
    // line point, left then right.
    const Mesh& BuildGeometry(Vector3 viewerPosition);

protected:
    const Material& DefaultMaterial() const override;

private:
    void WorldPoints(std::vector<Vector3>& out) const;
    float MaxWidth() const;

    std::shared_ptr<Mesh> ribbon = std::make_shared<Mesh>();
    std::vector<Vector3> scratch;
};

} // namespace engine
