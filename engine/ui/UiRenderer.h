#pragma once

#include "engine/render/Batch2D.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/ui/UiDrawItem.h"

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AssetStore;
class Batch2D;
class Texture;
class Texture2D;
class UiSystem;

// Turns the canvases' draw lists into screen-space triangles. Images are
// quads (simple, nine-sliced by the sprite's border, or filled part way),
// labels are glyph quads from one glyph atlas whose pages are Alpha8
// textures, copied again only after glyphs were added. Items keep their
// order, so whatever overlapped still does; consecutive items on the same
// texture and clip make one draw. Runs the same headless, so the batch can
// be checked without a GPU. UiSystem draws with one of these on the 2D layer
// of the runtime's render system.
class UiRenderer {
public:
    // Sprite textures load from the given assets (none: untextured).
    explicit UiRenderer(AssetStore* assets = nullptr);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Every enabled canvas of the UI, in sorting order.
    void Draw(UiSystem& ui, Batch2D& batch);
    // One canvas's items, in their order.
    void Draw(std::span<const UiDrawItem> items, Batch2D& batch);

    GlyphAtlas& Atlas() { return atlas; }
    // One Alpha8 texture per atlas page, up to date after each Draw.
    const std::vector<std::shared_ptr<Texture2D>>& GlyphPages() const { return glyphPages; }

private:
    void DrawImage(const UiDrawItem& item, Batch2D& batch);
    void DrawText(const UiDrawItem& item, Batch2D& batch);
    void DrawMesh(const UiDrawItem& item, Batch2D& batch);
    // The sprite's texture, loaded once; null when it cannot be.
    const Texture* SpriteTexture(const std::string& name);
    // The atlas page's texture, made when the atlas has grown a page.
    const Texture* GlyphPage(int page);
    // Glyphs added since the last copy go to their pages' textures.
    void SyncGlyphPages();

    AssetStore* assets;
    GlyphAtlas atlas;
    std::vector<std::shared_ptr<Texture2D>> glyphPages;
    std::vector<Vertex2D> meshScratch;
    std::unordered_map<std::string, std::shared_ptr<Texture>> spriteTextures;
};

} // namespace engine
