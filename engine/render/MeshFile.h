#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class Mesh;

// The ".mesh" file: a mesh made by a content generator, loaded by name like
// the other shared assets ("cars/LadaNiva/body" reads "cars/LadaNiva/body.mesh").
// Little-endian binary:
//   "OMSH", u32 version (1), u32 vertex count, u32 attribute flags
//   (1 normals, 2 uv, 4 colours), u32 sub-mesh count;
//   positions (3 floats a vertex), then the flagged attributes in that order
//   (normals 3 floats, uv 2, colours 4 as r g b a);
//   each sub-mesh: u32 index count, then the indices (u32).
// Sub-mesh i is drawn with the renderer's material i, so a generator keeps
// each material region (paint, glass, trim...) in a sub-mesh of its own.
class MeshFile {
public:
    static std::string Write(const Mesh& mesh);
    // Refuses a wrong magic or version, a truncated or oversized file, and
    // indices outside the vertices, naming the problem.
    static Result<std::shared_ptr<Mesh>> Read(std::span<const uint8_t> bytes);
};

} // namespace engine
