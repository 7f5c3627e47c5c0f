#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture;

struct Vertex2D {
    Vector2 position;  // screen pixels, origin bottom left
    Vector2 uv;
    Color color;
};

// A run of triangles drawn with one texture and one clip rectangle.
struct Batch2DCommand {
    const Texture* texture = nullptr;  // null: plain colour
    bool clipped = false;
    Rect clip;  // screen pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// Screen-space triangles for the 2D layer drawn over the cameras (images,
// glyph quads, panels), blended in the order added. Texture and clip changes
// start a new command; everything between changes is one draw. Alpha8
// textures (glyph pages) tint by the vertex colour. The textures must live
// until the batch is drawn.
class Batch2D {
public:
    void Clear();

    // Null for untextured quads.
    void SetTexture(const Texture* texture);
    // Only what falls inside the rectangle is drawn (scroll views), until cleared.
    void SetClipRect(Rect clip);
    void ClearClipRect();

    void AddQuad(Rect rect, Rect uv, Color color);
    void AddQuad(Rect rect, Color color) { AddQuad(rect, Rect(0, 0, 1, 1), color); }
    // Any four corners (bottom left, bottom right, top right, top left) showing
    // the texture rectangle: rotated and scaled elements.
    void AddQuad(const Vector2 (&corners)[4], Rect uv, Color color);
    // Indices are relative to the vertices given (filled and radial shapes).
    void AddTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices);

    const std::vector<Vertex2D>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Batch2DCommand>& Commands() const { return commands; }
    bool Empty() const { return indices.empty(); }

private:
    // The command the next triangles join: the last one when its state matches.
    Batch2DCommand& Current();

    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch2DCommand> commands;
    const Texture* texture = nullptr;
    bool clipped = false;
    Rect clip;
};

} // namespace engine
