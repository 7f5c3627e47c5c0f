#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

enum class FitType { Uniform = 0, FixedColumns = 1, FixedRows = 2 };

// Sizes the cells of the grid layout group on its object so that the grid
// fills its rectangle. Lays out when it wakes, when enabled, and after a
// frame's updates whenever the rectangle's size changed since the last layout.
class AdaptiveGridLayout : public engine::Component {
public:
    FitType fitType = FitType::Uniform;
    int columns = 4;
    int rows = 2;
    engine::Vector2 extraSpacing;
    // Width : height of a cell; off unless both parts exceed 0.01.
    engine::Vector2 cellAspect{1.0f, 1.0f};
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 lastSize;
    engine::Vector2 baseSpacing;
    bool baseSpacingInitialized = false;

    // Lays the grid out now. A rectangle with no width or height leaves
    // everything as it was.
    void UpdateLayout();

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v.Field("fitType", fitType);
        v.Field("columns", columns);
        v.Field("rows", rows);
        v.Field("extraSpacing", extraSpacing);
        v.Field("cellAspect", cellAspect);
        v.Field("gridLayoutGroup", gridLayoutGroup);
        v.Field("rectTransform", rectTransform);
        v.Field("lastSize", lastSize);
        v.Field("baseSpacing", baseSpacing);
        v.Field("baseSpacingInitialized", baseSpacingInitialized);
    }

private:
    void TakeReferences();
};

} // namespace game
