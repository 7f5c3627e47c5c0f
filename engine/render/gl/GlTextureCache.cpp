/*
 * Keeps one GL texture per Texture id and refreshes it when a caller asks for it. Bind with a
 * texture, Name and Framebuffer go through Prepare, which compares the version stored in the entry
 * with the texture's and chooses no upload, a region upload or a full one. A framebuffer and its
 * depth buffer hang off the same entry, so Delete releases them together. Construction,
 * destruction and uploads call GL and need its context current. Uploads also change the texture
 * binding of whichever unit is active.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/log/Log.h"
#include "engine/render/gl/GlCacheSweep.h"
#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

namespace engine {

GlTextureCache::GlTextureCache() {
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // GL's default minifying filter expects mipmaps, so this one-level texture would be incomplete
    // without a plain filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [id, entry] : entries) Delete(entry);
    glDeleteTextures(1, &white);
}

// Resetting the entry zeroes its names, so a second call on it deletes nothing.
void GlTextureCache::Delete(Entry& entry) {
    if (entry.framebuffer) glDeleteFramebuffers(1, &entry.framebuffer);
    if (entry.depth) glDeleteRenderbuffers(1, &entry.depth);
    if (entry.texture) glDeleteTextures(1, &entry.texture);
    entry = Entry();
}

GlTextureCache::Entry& GlTextureCache::Prepare(const Texture& texture) {
    auto [it, added] = entries.try_emplace(texture.Id());
    Entry& entry = it->second;
    if (added) {
        entry.owner = texture.weak_from_this();
        // An expired weak pointer looks the same as one that never had an owner. This flag, taken
        // at creation, tells the two apart later.
        entry.shared = !entry.owner.expired();
        glGenTextures(1, &entry.texture);
    }
    if (!added && entry.version != texture.Version()) {
        PixelRegion changed;
        // A region can only go into storage of the same size, format and mipmap setting. An empty
        // texture is stored with its zero side raised to 1, so the sizes differ here and its
        // changes take the full upload.
        if (entry.width == texture.Width() && entry.height == texture.Height() &&
            entry.format == texture.Format() && entry.mipmaps == texture.HasMipmaps() &&
            texture.ChangedSince(entry.version, changed))
            UploadRegion(texture, entry, changed);
        else
            Upload(texture, entry);
    } else if (added) {
        // A new entry uploads whatever the version, since its default of 0 could equal the
        // texture's.
        Upload(texture, entry);
    }
    return entry;
}

void GlTextureCache::UploadRegion(const Texture& texture, Entry& entry, PixelRegion region) {
    // Recorded before the empty check, so a change that touched no texels is not examined again on
    // the next use.
    entry.version = texture.Version();
    texture.ChangesSeen(entry.version);
    if (region.Empty()) return;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    const int bpp = texture.BytesPerPixel();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The region's rows lie a full texture width apart in memory, so GL must skip that far between
    // them.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
    // With a width of 256, 4 bytes per pixel and a region starting at (10, 2), the first byte is
    // (2 * 256 + 10) * 4 = 2088.
    const uint8_t* first = texture.Data().data() + (static_cast<size_t>(region.y0) * texture.Width() + region.x0) * bpp;
    const GLenum format = texture.Format() == TextureFormat::RGBA32 ? GL_RGBA : GL_RED;
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x0, region.y0, region.Width(), region.Height(), format,
                    GL_UNSIGNED_BYTE, first);
    // Upload never sets the row length and relies on 0, which means rows as wide as the image.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Only level 0 was written; the smaller levels still hold the old picture until rebuilt.
    if (texture.HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
    ++stats.regionUploads;
    stats.bytes += static_cast<uint64_t>(region.Width()) * region.Height() * bpp;
}

unsigned GlTextureCache::Name(const Texture& texture) { return Prepare(texture).texture; }

void GlTextureCache::MarkCurrent(const Texture& texture) {
    auto it = entries.find(texture.Id());
    // With no copy yet there is nothing to mark, and the first Prepare will upload in full.
    if (it == entries.end()) return;
    it->second.version = texture.Version();
    texture.ChangesSeen(it->second.version);
}

void GlTextureCache::Upload(const Texture& texture, Entry& entry) {
    entry.version = texture.Version();
    texture.ChangesSeen(entry.version);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Sides are raised to at least 1, so a 0x0 texture becomes a single texel read from blank.
    const int w = texture.Width() > 0 ? texture.Width() : 1;
    const int h = texture.Height() > 0 ? texture.Height() : 1;
    const bool empty = texture.Width() <= 0 || texture.Height() <= 0;
    const uint8_t blank[4] = {255, 255, 255, 255};
    const void* data = empty ? blank : texture.Data().data();
    switch (texture.Format()) {
    case TextureFormat::RGBA32:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
        break;
    case TextureFormat::R8:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, data);
        break;
    case TextureFormat::Alpha8: {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, data);
        // Sampling gives white with the stored byte as alpha: 128 reads as about (1, 1, 1, 0.5).
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        break;
    }
    }
    if (texture.HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampling(texture);
    entry.width = w;
    entry.height = h;
    entry.format = texture.Format();
    entry.mipmaps = texture.HasMipmaps();
    ++stats.fullUploads;
    stats.bytes += static_cast<uint64_t>(w) * h * texture.BytesPerPixel();
    // A depth buffer sized for the old picture no longer fits.
    if (entry.depth) {
        // The colour side needs no such care: the texture keeps its GL name, so the framebuffer
        // stays attached to it.
        glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    }
}

void GlTextureCache::ApplySampling(const Texture& texture) {
    const bool mips = texture.HasMipmaps();
    // Mipmap filters are used only when levels exist, or the texture would be incomplete.
    // Magnification has no mipmap modes, so Bilinear and Trilinear both keep GL_LINEAR there.
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    switch (texture.filterMode) {
    case FilterMode::Point:
        minFilter = mips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
        magFilter = GL_NEAREST;
        break;
    case FilterMode::Bilinear: minFilter = mips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR; break;
    case FilterMode::Trilinear: minFilter = mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR; break;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    const GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTextureCache::Bind(const Texture* texture, int unit) {
    // The unit is selected before Prepare, because an upload binds to the active unit and would
    // otherwise replace another unit's texture.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, white);
        return;
    }
    Entry& entry = Prepare(*texture);
    // Needed even after Prepare, which binds only when it uploads.
    glBindTexture(GL_TEXTURE_2D, entry.texture);
}

unsigned GlTextureCache::Framebuffer(RenderTexture& target) {
    Entry& entry = Prepare(target);
    // The creating call leaves the framebuffer bound and later calls do not, so callers must bind
    // the returned name themselves.
    if (entry.framebuffer) return entry.framebuffer;
    glGenFramebuffers(1, &entry.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture, 0);
    if (target.Depth() > 0) {
        glGenRenderbuffers(1, &entry.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, entry.width, entry.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, entry.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Render texture '" + target.name + "' cannot be drawn into");
    return entry.framebuffer;
}

void GlTextureCache::Collect() { SweepExpired(entries, Delete); }

} // namespace engine
