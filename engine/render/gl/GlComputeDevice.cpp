/*
 * Runs a compute kernel on textures and brings the results back to CPU memory. Dispatch fetches or
 * builds the program, sets uniforms, binds the images, runs the kernel, then reads each image back
 * and marks the cache's copy current. It needs a current GL context throughout.
 */
#include "engine/render/gl/GlComputeDevice.h"

#include "engine/log/Log.h"
#include "engine/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

namespace engine {

GlComputeDevice::GlComputeDevice(GlTextureCache& textures_) : textures(textures_) {}

// epoxy gives major * 10 + minor, so 43 is OpenGL 4.3.
bool GlComputeDevice::Supported() { return epoxy_gl_version() >= 43; }

GlProgram* GlComputeDevice::ProgramFor(const ComputeProgram& program, int kernel) {
    const ComputeKernel& k = program.kernels[static_cast<size_t>(kernel)];
    // The key is the kernel's address and the program's name, not its source text, so the kernel
    // must stay where it is for its entry to be found again.
    auto key = std::make_pair(&k, program.name);
    auto it = programs.find(key);
    if (it != programs.end()) return it->second.get();
    // The version and group size are generated here, so the kernel's own text must not start with
    // a #version line.
    const std::string source = "#version 430 core\nlayout(local_size_x = " + std::to_string(k.groupSize.x) +
                               ", local_size_y = " + std::to_string(k.groupSize.y) +
                               ", local_size_z = " + std::to_string(k.groupSize.z) + ") in;\n" + k.glsl;
    auto built = GlProgram::BuildCompute(program.name + "/" + k.name, source);
    GlProgram* result = built.get();
    // A failed build is stored as null too, so it is not compiled again on each dispatch.
    programs.emplace(key, std::move(built));
    return result;
}

bool GlComputeDevice::Dispatch(const ComputeProgram& program, int kernel, const ComputeArgs& args,
                               ComputeGroups groups) {
    if (kernel < 0 || kernel >= static_cast<int>(program.kernels.size())) return false;
    GlProgram* p = ProgramFor(program, kernel);
    if (!p) return false;
    p->Use();
    for (const auto& [name, value] : args.floats) glUniform1f(p->Uniform(name.c_str()), value);
    for (const auto& [name, value] : args.ints) glUniform1i(p->Uniform(name.c_str()), value);
    // Null images use up no unit: an image, a null and another image get units 0 and 1.
    GLuint unit = 0;
    for (const auto& [name, texture] : args.images) {
        if (!texture) continue;
        const GLenum format = texture->Format() == TextureFormat::RGBA32 ? GL_RGBA8 : GL_R8;
        glBindImageTexture(unit, textures.Name(*texture), 0, GL_FALSE, 0, GL_READ_WRITE, format);
        glUniform1i(p->Uniform(name.c_str()), static_cast<GLint>(unit));
        ++unit;
    }
    glDispatchCompute(static_cast<GLuint>(groups.x), static_cast<GLuint>(groups.y), static_cast<GLuint>(groups.z));
    // Makes the kernel's image writes visible to the read-back below, to later sampling and to
    // later kernels.
    glMemoryBarrier(GL_TEXTURE_UPDATE_BARRIER_BIT | GL_TEXTURE_FETCH_BARRIER_BIT | GL_SHADER_IMAGE_ACCESS_BARRIER_BIT);
    // The default alignment of 4 would place the rows of a 3-wide R8 texture 4 bytes apart and
    // write past the end of its texels.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (const auto& [name, texture] : args.images) {
        if (!texture || texture->Width() <= 0 || texture->Height() <= 0) continue;
        glBindTexture(GL_TEXTURE_2D, textures.Name(*texture));
        const GLenum format = texture->Format() == TextureFormat::RGBA32 ? GL_RGBA : GL_RED;
        glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, texture->MutableData().data());
        texture->Apply();
        // Must follow Apply, which raises the version the cache is to record.
        textures.MarkCurrent(*texture);
    }
    for (GLuint u = 0; u < unit; ++u) glBindImageTexture(u, 0, 0, GL_FALSE, 0, GL_READ_WRITE, GL_R8);
    glUseProgram(0);
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        Log::Error("Compute kernel '" + program.kernels[static_cast<size_t>(kernel)].name + "' of '" + program.name +
                   "': GL error " + std::to_string(error));
        return false;
    }
    return true;
}

} // namespace engine
