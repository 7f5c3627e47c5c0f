/*
 * Allocates the storage of a render target and tracks whether it is marked created.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth_, TextureFormat format)
    : RenderTexture(RenderTextureDescriptor{width, height, depth_, format}) {}

// The depth bits snap to 0, 16 or 24: 10 becomes 16, 32 becomes 24.
RenderTexture::RenderTexture(const RenderTextureDescriptor& d) : depth(d.depth > 16 ? 24 : (d.depth > 0 ? 16 : 0)) {
    Allocate(d.width, d.height, d.format, false);
    wrapMode = TextureWrapMode::Clamp;
}

bool RenderTexture::Create() {
    created = Width() > 0 && Height() > 0;
    return created;
}

} // namespace engine
