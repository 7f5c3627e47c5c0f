#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDrawItem.h"

#include <vector>

namespace engine {

class Graphic;
class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The root of a UI tree drawn over the screen. Its rectangle covers the
// screen: world units below it are screen pixels (origin bottom left), and
// its own scale is the scale factor, so the children are laid out in canvas
// units. With ScaleWithScreenSize the factor keeps a reference resolution
// filling the screen: 2 ^ lerp(log2(width ratio), log2(height ratio),
// matchWidthOrHeight). Canvases are root objects; a canvas below another one
// draws its own subtree (with its own sorting order) and the outer one skips it.
//
// The renderer walks DrawList(); the event system hits through Raycast.
class Canvas : public Component {
public:
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    CanvasScaleMode ScaleMode() const { return scaleMode; }
    void SetScaleMode(CanvasScaleMode value) { scaleMode = value; }
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value) { referenceResolution = value; }
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }
    // The factor for ConstantPixelSize.
    void SetScaleFactor(float value) { scaleFactor = value; }
    // The factor in use, from the current screen size.
    float ScaleFactor() const;

    RectTransform& GetRectTransform() const;

    // Fits the rectangle to the screen, then lays out every element below
    // (rectangles and layout groups).
    void UpdateLayout();
    // Lays out, then lists what to draw, in draw order.
    const std::vector<UiDrawItem>& DrawList();
    // Appends the raycast targets under the point, topmost first.
    void Raycast(Vector2 screenPoint, std::vector<UiHit>& hits);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v.Field("sortingOrder", sortingOrder);
        v.Field("scaleMode", scaleMode);
        v.Field("scaleFactor", scaleFactor);
        v.Field("referenceResolution", referenceResolution);
        v.Field("matchWidthOrHeight", matchWidthOrHeight);
    }

private:
    // A drawn graphic with what its parents make of it.
    struct Element {
        Graphic* graphic = nullptr;
        RectTransform* rect = nullptr;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clip;
    };
    struct WalkState {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clip;
    };
    // Lists the active, enabled graphics in draw order.
    void Collect();
    void Walk(RectTransform& rect, WalkState state, bool isRoot);

    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    std::vector<Element> elements;
    std::vector<UiDrawItem> drawList;
};

} // namespace engine
