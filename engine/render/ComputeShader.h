#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Thread groups of one dispatch, and the threads of one group.
struct ComputeGroups {
    int x = 1;
    int y = 1;
    int z = 1;
};

// The parameters a kernel sees: floats and integers by name (shared by the
// shader's kernels) and the images bound to this kernel.
class ComputeArgs {
public:
    float Float(const std::string& name, float fallback = 0.0f) const;
    int Int(const std::string& name, int fallback = 0) const;
    Texture* Image(const std::string& name) const;

    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> images;
};

// One kernel of a program, written twice: GLSL for a GL 4.3 device (the body
// after "#version 430" and the local size line: its uniforms, images with
// their format qualifier, and main) and C++ for the CPU device, which calls
// `cpu` once per dispatch with the groups and the group size, and must give
// the same texels.
struct ComputeKernel {
    std::string name;
    ComputeGroups groupSize{8, 8, 1};
    std::string glsl;
    std::function<void(const ComputeArgs& args, ComputeGroups groups, ComputeGroups groupSize)> cpu;

    // Calls fn(x, y, z) for every thread of the dispatch, in row order.
    template <class Fn>
    static void ForEachThread(ComputeGroups groups, ComputeGroups size, Fn&& fn) {
        for (int z = 0; z < groups.z * size.z; ++z)
            for (int y = 0; y < groups.y * size.y; ++y)
                for (int x = 0; x < groups.x * size.x; ++x) fn(x, y, z);
    }
};

// A named set of kernels. Programs are registered by name, from code (the
// way component types are), and load as ComputeShader assets by that name.
struct ComputeProgram {
    std::string name;
    std::vector<ComputeKernel> kernels;
};

class ComputeLibrary {
public:
    static void Register(ComputeProgram program);
    static std::shared_ptr<const ComputeProgram> Find(const std::string& name);
};

// Runs kernels: the CPU device everywhere, a GL device where the context
// offers compute shaders (RenderBackend::Compute).
class ComputeDevice {
public:
    virtual ~ComputeDevice() = default;
    virtual const char* Name() const = 0;
    // False, logged, when the kernel cannot run; the images are left as they were.
    virtual bool Dispatch(const ComputeProgram& program, int kernel, const ComputeArgs& args,
                          ComputeGroups groups) = 0;
};

class CpuComputeDevice final : public ComputeDevice {
public:
    static CpuComputeDevice& Shared();
    const char* Name() const override { return "cpu"; }
    bool Dispatch(const ComputeProgram& program, int kernel, const ComputeArgs& args, ComputeGroups groups) override;
};

// A program with its parameters, as a scene component holds one: kernels
// by name, floats, integers and textures by name, and dispatch.
class ComputeShader {
public:
    explicit ComputeShader(std::shared_ptr<const ComputeProgram> program);

    const std::string& Name() const;
    // The kernel's index, or -1 (logged) when the program has none of that name.
    int FindKernel(const std::string& kernel) const;
    bool HasKernel(const std::string& kernel) const;
    void SetFloat(const std::string& name, float value);
    void SetInt(const std::string& name, int value);
    void SetTexture(int kernel, const std::string& name, std::shared_ptr<Texture> texture);
    // Runs the kernel over the groups on the device (the CPU one when null).
    // False, logged, for a kernel index out of range or groups below 1.
    bool Dispatch(int kernel, int groupsX, int groupsY, int groupsZ, ComputeDevice* device = nullptr);

private:
    std::shared_ptr<const ComputeProgram> program;
    ComputeArgs shared;
    std::vector<std::vector<std::pair<std::string, std::shared_ptr<Texture>>>> images;
};

} // namespace engine
