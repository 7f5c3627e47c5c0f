#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class RenderTexture;

// What the cache sent to the GPU: whole textures, changed regions, and bytes.
struct TextureUploadStats {
    uint64_t fullUploads = 0;
    uint64_t regionUploads = 0;
    uint64_t bytes = 0;
};

// GPU copies of textures, uploaded again when a texture's version changes
// (only the changed regions when the texture kept them, see
// Texture::ApplyRegion) and dropped once it is gone; render textures also get a framebuffer (with
// a depth buffer when they ask for one) the first time a camera draws into them.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Binds the texture (white for null) to the unit.
    void Bind(const Texture* texture, int unit);
    // The framebuffer drawing into the render texture.
    unsigned Framebuffer(RenderTexture& target);
    // Drops the copies of textures that are gone.
    void Collect();
    // The GPU copy of the texture, brought up to date.
    unsigned Name(const Texture& texture);
    // The GPU copy already holds the texture's current texels (a compute
    // kernel wrote them there and they were read back): no upload follows.
    void MarkCurrent(const Texture& texture);
    const TextureUploadStats& UploadStats() const { return stats; }

private:
    struct Entry {
        std::weak_ptr<const Texture> owner;
        bool shared = false;
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned depth = 0;
        uint32_t version = 0;
        int width = 0;
        int height = 0;
        TextureFormat format = TextureFormat::RGBA32;
        bool mipmaps = false;
    };

    Entry& Prepare(const Texture& texture);
    void Upload(const Texture& texture, Entry& entry);
    void UploadRegion(const Texture& texture, Entry& entry, PixelRegion region);
    static void ApplySampling(const Texture& texture);
    static void Delete(Entry& entry);

    std::unordered_map<uint64_t, Entry> entries;
    unsigned white = 0;
    TextureUploadStats stats;
};

} // namespace engine
