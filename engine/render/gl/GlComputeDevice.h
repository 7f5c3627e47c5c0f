#pragma once

#include "engine/render/ComputeShader.h"
#include "engine/render/gl/GlProgram.h"

#include <map>
#include <memory>
#include <utility>

namespace engine {

class GlTextureCache;

// Runs kernels as GL compute shaders (OpenGL 4.3) in the current context.
// Images are the texture cache's GPU copies (uploaded first when their
// texels changed); after the dispatch what the kernel wrote is read back
// into the textures' memory, so the CPU side stays the truth, and the cache
// is told its copy is current (no upload follows).
class GlComputeDevice final : public ComputeDevice {
public:
    explicit GlComputeDevice(GlTextureCache& textures);
    // True when the current context can run compute shaders.
    static bool Supported();

    const char* Name() const override { return "gl"; }
    bool Dispatch(const ComputeProgram& program, int kernel, const ComputeArgs& args, ComputeGroups groups) override;

private:
    GlProgram* ProgramFor(const ComputeProgram& program, int kernel);

    GlTextureCache& textures;
    // Built once per kernel; a kernel that does not build stays null (logged once).
    std::map<std::pair<const ComputeKernel*, std::string>, std::unique_ptr<GlProgram>> programs;
};

} // namespace engine
