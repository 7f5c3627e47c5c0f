#pragma once

#include "engine/render/ShaderLibrary.h"

#include <string>

namespace engine {

// GLSL 3.30 sources of the GL backend's programs. The scene program is one
// source specialised per ShaderProgram by defines.
class GlShaderSources {
public:
    static std::string SceneVertex(ShaderProgram program);
    static std::string SceneFragment(ShaderProgram program);
    static const char* Batch2DVertex();
    static const char* Batch2DFragment();
    static const char* BlitVertex();
    static const char* BlitFragment();
};

} // namespace engine
