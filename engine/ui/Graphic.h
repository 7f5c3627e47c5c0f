#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/ui/UiDrawItem.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

// The triangles of a graphic that builds its own mesh: points in its
// rectangle's local space (the pivot is the origin), each with its colour.
struct UiVertex {
    Vector2 position;
    Color color;
};
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// Something a canvas draws and the event system can hit: a colour, whether
// pointers stop at it, and a tint that selectables set for their states.
// Adds a RectTransform to its object when there is none.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // Multiplies the colour when drawn; run-time state, not saved.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    RectTransform& GetRectTransform() const;

    void Awake() override;

    // Kind-specific parts of the draw item (the base fills the rest).
    virtual void FillDrawItem(UiDrawItem& item) const = 0;

    // A graphic that draws its own triangles says so and fills them in
    // PopulateMesh, which runs when the mesh was marked for rebuilding.
    virtual bool HasOwnMesh() const { return false; }
    virtual void PopulateMesh(UiMesh& mesh) const { mesh.Clear(); }
    void SetVerticesDirty() { meshDirty = true; }
    const UiMesh& Mesh() const {
        if (meshDirty) {
            PopulateMesh(mesh);
            meshDirty = false;
        }
        return mesh;
    }

    template <class V>
    void Fields(V& v) {
        v.Field("color", color);
        v.Field("raycastTarget", raycastTarget);
    }

private:
    Color color = Color::White();
    Color tint = Color::White();
    bool raycastTarget = true;
    mutable UiMesh mesh;
    mutable bool meshDirty = true;
};

} // namespace engine
