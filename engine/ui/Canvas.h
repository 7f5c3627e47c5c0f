#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDrawItem.h"

#include <cstdint>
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
// Both read one list of the canvas's graphics, kept until the makeup of the
// tree below changes (Transform::StructureCount): nothing is searched again
// in a frame where nothing was made, freed, enabled, activated or moved in
// the tree, whatever happens elsewhere. The layout pass runs only when the
// screen, the scale, the tree's makeup changed or an element marked it.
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
    // (rectangles and layout groups), now.
    void UpdateLayout();
    // The same when anything it depends on changed since the last pass.
    void UpdateLayoutIfNeeded();
    // Asks for a layout pass at the next UpdateLayoutIfNeeded (an element
    // whose parent's layout group depends on its size changed).
    void MarkLayoutDirty() { layoutDirty = true; }
    // Layout passes run so far (tests and benchmarks see when layout ran).
    int LayoutPassCount() const { return layoutPasses; }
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
    // What the groups and masks above an element make of it.
    struct ScopeState {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clip;
    };
    // An object's enabled groups (over its own graphics and everything
    // below) or its enabled mask (over everything below only). Their values
    // are read again each time the list is used.
    struct Scope {
        int parent = -1;
        RectTransform* rect = nullptr;
        bool mask = false;
    };
    // A drawn graphic and the scope it sits in.
    struct Element {
        Graphic* graphic = nullptr;
        RectTransform* rect = nullptr;
        int scope = -1;
    };
    // Lists the active, enabled graphics in draw order, when the tree changed.
    void Collect();
    void Walk(RectTransform& rect, int scope, bool isRoot);
    // Works out every scope's state for this moment.
    void EvaluateScopes();
    const ScopeState& StateOf(const Element& element) const;

    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    std::vector<Element> elements;
    std::vector<Scope> scopes;
    std::vector<ScopeState> scopeStates;
    bool collected = false;
    uint32_t collectedAt = 0;

    bool layoutDirty = true;
    int layoutPasses = 0;
    uint32_t laidOutAt = 0;
    int laidOutWidth = -1;
    int laidOutHeight = -1;
    float laidOutScale = 0.0f;

    std::vector<UiDrawItem> drawList;
};

} // namespace engine
