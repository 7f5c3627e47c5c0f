/*
 * Keeps compute programs in a registry by name, gathers parameters for them and runs their
 * kernels. A ComputeShader shares one immutable program and stores its own values; Dispatch packs
 * these into a ComputeArgs and hands it to a device, by default the CPU one. A kernel is known
 * everywhere by its index in the program's list, which also picks its image bindings.
 */
#include "engine/render/ComputeShader.h"

#include "engine/log/Log.h"

#include <map>
#include <mutex>

namespace engine {

namespace {

// The mutex guards the map only. The programs are const once stored, so they can be read after the
// lock is released.
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const ComputeProgram>> programs;
};

Registry& Programs() {
    // Built on the first call, so programs can be registered from static initialisers in any
    // order.
    static Registry registry;
    return registry;
}

template <class T>
void SetNamed(std::vector<std::pair<std::string, T>>& list, const std::string& name, T value) {
    // Overwriting in place keeps each name in the list once, which the lookups in ComputeArgs rely
    // on: they stop at the first match.
    for (auto& [n, v] : list)
        if (n == name) {
            v = std::move(value);
            return;
        }
    list.emplace_back(name, std::move(value));
}

} // namespace

float ComputeArgs::Float(const std::string& name, float fallback) const {
    for (const auto& [n, v] : floats)
        if (n == name) return v;
    return fallback;
}

int ComputeArgs::Int(const std::string& name, int fallback) const {
    for (const auto& [n, v] : ints)
        if (n == name) return v;
    return fallback;
}

Texture* ComputeArgs::Image(const std::string& name) const {
    for (const auto& [n, v] : images)
        if (n == name) return v.get();
    // Null also when the name is bound to a null texture, so kernels must check the result.
    return nullptr;
}

void ComputeLibrary::Register(ComputeProgram program) {
    Registry& r = Programs();
    std::lock_guard lock(r.mutex);
    // Copied first because the assignment below moves the program, name included, before it
    // evaluates the map key.
    std::string name = program.name;
    // Registering a name again replaces the entry; shaders made from the earlier program keep that
    // one alive and go on using it.
    r.programs[name] = std::make_shared<const ComputeProgram>(std::move(program));
}

std::shared_ptr<const ComputeProgram> ComputeLibrary::Find(const std::string& name) {
    Registry& r = Programs();
    std::lock_guard lock(r.mutex);
    auto it = r.programs.find(name);
    return it == r.programs.end() ? nullptr : it->second;
}

CpuComputeDevice& CpuComputeDevice::Shared() {
    static CpuComputeDevice device;
    return device;
}

bool CpuComputeDevice::Dispatch(const ComputeProgram& program, int kernel, const ComputeArgs& args,
                                ComputeGroups groups) {
    if (kernel < 0 || kernel >= static_cast<int>(program.kernels.size())) return false;
    const ComputeKernel& k = program.kernels[static_cast<size_t>(kernel)];
    if (!k.cpu) {
        Log::Error("Compute kernel '" + k.name + "' of '" + program.name + "' has no CPU version");
        return false;
    }
    // The kernel must have finished writing when it returns, as the images are applied straight
    // after. All bound images are applied, since the device cannot tell which were only read.
    k.cpu(args, groups, k.groupSize);
    // What the kernel wrote is uploaded the next time it is drawn.
    for (const auto& [name, texture] : args.images)
        if (texture) texture->Apply();
    return true;
}

ComputeShader::ComputeShader(std::shared_ptr<const ComputeProgram> program_) : program(std::move(program_)) {
    // An empty program stands in for null, so no other method has to test the pointer; every
    // kernel lookup then fails.
    if (!program) program = std::make_shared<const ComputeProgram>();
    // One list per kernel, index for index with program->kernels; the range check in SetTexture
    // depends on the equal sizes.
    images.resize(program->kernels.size());
}

const std::string& ComputeShader::Name() const { return program->name; }

bool ComputeShader::HasKernel(const std::string& kernel) const {
    for (const ComputeKernel& k : program->kernels)
        if (k.name == kernel) return true;
    return false;
}

// A miss is logged, so use HasKernel to probe for optional kernels. The -1 can be passed on:
// SetTexture and Dispatch refuse it.
int ComputeShader::FindKernel(const std::string& kernel) const {
    for (size_t i = 0; i < program->kernels.size(); ++i)
        if (program->kernels[i].name == kernel) return static_cast<int>(i);
    Log::Error("Compute shader '" + program->name + "' has no kernel '" + Log::Printable(kernel) + "'");
    return -1;
}

void ComputeShader::SetFloat(const std::string& name, float value) { SetNamed(shared.floats, name, value); }

void ComputeShader::SetInt(const std::string& name, int value) { SetNamed(shared.ints, name, value); }

// Binds for this kernel alone; a texture used by two kernels has to be set on both.
void ComputeShader::SetTexture(int kernel, const std::string& name, std::shared_ptr<Texture> texture) {
    if (kernel < 0 || kernel >= static_cast<int>(images.size())) {
        Log::Error("Compute shader '" + program->name + "': no kernel " + std::to_string(kernel) + " to bind '" +
                   Log::Printable(name) + "' to");
        return;
    }
    SetNamed(images[static_cast<size_t>(kernel)], name, std::move(texture));
}

// The counts are groups, not threads: 4 x 4 x 1 groups of 8 x 8 x 1 run 32 x 32 threads.
bool ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ, ComputeDevice* device) {
    if (kernel < 0 || kernel >= static_cast<int>(program->kernels.size())) {
        Log::Error("Compute shader '" + program->name + "': no kernel " + std::to_string(kernel) + " to dispatch");
        return false;
    }
    if (groupsX < 1 || groupsY < 1 || groupsZ < 1) {
        Log::Error("Compute shader '" + program->name + "': dispatch of " + std::to_string(groupsX) + " x " +
                   std::to_string(groupsY) + " x " + std::to_string(groupsZ) + " groups refused");
        return false;
    }
    // A copy per dispatch: floats and integers come from the shared set, images from this kernel's
    // list, and the copied pointers keep the textures alive during the call.
    ComputeArgs args = shared;
    args.images = images[static_cast<size_t>(kernel)];
    ComputeDevice& d = device ? *device : CpuComputeDevice::Shared();
    return d.Dispatch(*program, kernel, args, {groupsX, groupsY, groupsZ});
}

} // namespace engine
