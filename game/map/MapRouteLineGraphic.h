#pragma once

#include <cstdint>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"

namespace game {

// The route on the map: a polyline of separate quads (corners are not
// joined), flashing between two colours on unscaled time. The points belong
// to the map controller, which shares them; only x and y are drawn.
class MapRouteLineGraphic : public engine::Graphic {
public:
    float lineThickness = 6.0f;
    engine::Color colorA{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color colorB{0.0f, 1.0f, 0.0f, 1.0f};
    float pingPongSpeed = 1.0f;
    bool animateColor = true;

    void SetRoutePoints(const engine::Vector3* points, size_t length, int32_t count);
    int32_t PointCount() const { return _pointCount; }

    void Update() override;
    void FillDrawItem(engine::UiDrawItem& item) const override;
    bool HasOwnMesh() const override { return true; }
    void PopulateMesh(engine::UiMesh& mesh) const override;

    template <class V>
    void Fields(V& v) {
        engine::Graphic::Fields(v);
        v.Field("lineThickness", lineThickness);
        v.Field("colorA", colorA);
        v.Field("colorB", colorB);
        v.Field("pingPongSpeed", pingPongSpeed);
        v.Field("animateColor", animateColor);
    }

private:
    const engine::Vector3* _points = nullptr;
    int32_t _pointCount = 0;
};

} // namespace game
