/*
 * Draws the route as one flat quad per pair of neighbouring points. The points are borrowed, not
 * copied, so the array must stay alive until SetRoutePoints is given another one or null.
 */
#include "game/map/MapRouteLineGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "game/map/MapMath.h"

namespace game {

void MapRouteLineGraphic::SetRoutePoints(const engine::Vector3* points, size_t length, int32_t count) {
    _points = points;
    // A count beyond the array is cut to its length: length 8 and count 12 give 8. Null gives 0.
    _pointCount = points ? std::clamp<int32_t>(count, 0, static_cast<int32_t>(length)) : 0;
    SetVerticesDirty();
}

void MapRouteLineGraphic::Update() {
    if (!animateColor || _pointCount < 2) return;
    // The floor of 0.01 keeps the colour moving at zero or negative speed. At speed 1, time 1.5
    // gives t = 0.5.
    const float t = std::clamp(map::PingPong01(engine::Time::UnscaledTime() * std::max(0.01f, pingPongSpeed)), 0.0f, 1.0f);
    SetColor(colorA + (colorB - colorA) * t);
    SetVerticesDirty();
}

void MapRouteLineGraphic::FillDrawItem(engine::UiDrawItem& item) const {
    item.kind = engine::UiDrawKind::Image;
    item.sprite = nullptr;
}

void MapRouteLineGraphic::PopulateMesh(engine::UiMesh& mesh) const {
    mesh.Clear();
    if (!_points || _pointCount <= 1) return;
    const float h = lineThickness * 0.5f;
    // Vertex colours in 8-bit steps, as a vertex buffer keeps them.
    auto quantize = [](float c) { return std::round(std::clamp(c, 0.0f, 1.0f) * 255.0f) / 255.0f; };
    const engine::Color c0 = GetColor();
    const engine::Color c{quantize(c0.r), quantize(c0.g), quantize(c0.b), quantize(c0.a)};
    for (int32_t i = 0; i + 1 < _pointCount; ++i) {
        const engine::Vector2 a{_points[i].x, _points[i].y}, b{_points[i + 1].x, _points[i + 1].y};
        engine::Vector2 d = b - a;
        const float len = d.Magnitude();
        if (len > 0.0f) d = d / len;
        if (d.SqrMagnitude() < 0.0001f) continue; // coincident points
        // The direction turned a quarter left, half a thickness long: d = (1, 0) with thickness 6
        // gives (0, 3).
        const engine::Vector2 n{-d.y * h, d.x * h};
        const auto v = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({a + n, c});
        mesh.vertices.push_back({a - n, c});
        mesh.vertices.push_back({b + n, c});
        mesh.vertices.push_back({b - n, c});
        // Both triangles wind the same way and share the edge from v + 1 to v + 2.
        for (uint32_t k : {v, v + 2, v + 1, v + 2, v + 3, v + 1}) mesh.indices.push_back(k);
    }
}

} // namespace game
