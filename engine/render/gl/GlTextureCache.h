#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class RenderTexture;

// GPU copies of textures, uploaded again when a texture's version changes
// and dropped once it is gone; render textures also get a framebuffer (with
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
    };

    Entry& Prepare(const Texture& texture);
    void Upload(const Texture& texture, Entry& entry);
    static void ApplySampling(const Texture& texture);
    static void Delete(Entry& entry);

    std::unordered_map<uint64_t, Entry> entries;
    unsigned white = 0;
};

} // namespace engine
