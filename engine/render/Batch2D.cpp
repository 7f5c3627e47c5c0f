/*
 * Collects coloured triangles into one vertex list and one index list, cut into commands that each
 * cover a run of indices. The texture and clip rectangle in force when a shape is added decide its
 * command. Quads become two triangles and go through AddTriangles.
 */
#include "engine/render/Batch2D.h"

namespace engine {

void Batch2D::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    texture = nullptr;
    clipped = false;
}

void Batch2D::SetTexture(const Texture* value) { texture = value; }

void Batch2D::SetClipRect(Rect value) {
    clipped = true;
    clip = value;
}

void Batch2D::ClearClipRect() { clipped = false; }

Batch2DCommand& Batch2D::Current() {
    if (!commands.empty()) {
        Batch2DCommand& last = commands.back();
        // With clipping off, a leftover clip rectangle must not split the run, so it is not
        // compared.
        if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip)) return last;
    }
    Batch2DCommand c;
    c.texture = texture;
    c.clipped = clipped;
    c.clip = clip;
    // The run starts at the current end of the indices, so Current() has to come before the new
    // ones are appended.
    c.firstIndex = static_cast<uint32_t>(indices.size());
    commands.push_back(c);
    return commands.back();
}

void Batch2D::AddQuad(Rect rect, Rect uv, Color color) {
    const float x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    AddQuad({{rect.x, rect.y}, {x1, rect.y}, {x1, y1}, {rect.x, y1}}, uv, color);
}

void Batch2D::AddQuad(const Vector2 (&corners)[4], Rect uv, Color color) {
    const Vertex2D quad[4] = {
        {corners[0], {uv.x, uv.y}, color},
        {corners[1], {uv.x + uv.width, uv.y}, color},
        {corners[2], {uv.x + uv.width, uv.y + uv.height}, color},
        {corners[3], {uv.x, uv.y + uv.height}, color},
    };
    static const uint32_t order[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(quad, order);
}

void Batch2D::AddTriangles(std::span<const Vertex2D> added, std::span<const uint32_t> addedIndices) {
    if (added.empty() || addedIndices.size() < 3) return;
    Batch2DCommand& command = Current();
    // Taken before the insert: with 4 vertices stored, a quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6,
    // 4, 6, 7.
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), added.begin(), added.end());
    // Indices left over from a whole triangle are dropped: of 8, 6 are used.
    const size_t usable = addedIndices.size() - addedIndices.size() % 3;
    for (size_t i = 0; i < usable; ++i) {
        // An index past the given vertices would read another shape's; clamp it.
        uint32_t index = addedIndices[i] < added.size() ? addedIndices[i] : static_cast<uint32_t>(added.size() - 1);
        indices.push_back(base + index);
    }
    command.indexCount += static_cast<uint32_t>(usable);
}

} // namespace engine
