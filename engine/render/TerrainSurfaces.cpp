/*
 * Holds one process-wide table of 256 terrain surfaces, so a uint8_t index always lands inside it
 * and lookups need no range check.
 */
#include "engine/render/TerrainSurfaces.h"

#include <array>

namespace engine {

namespace {
std::array<TerrainSurface, 256>& Table() {
    static std::array<TerrainSurface, 256> table;
    return table;
}
} // namespace

void TerrainSurfaces::Set(uint8_t index, TerrainSurface surface) { Table()[index] = surface; }

const TerrainSurface& TerrainSurfaces::Get(uint8_t index) { return Table()[index]; }

void TerrainSurfaces::Clear() { Table().fill(TerrainSurface{}); }

} // namespace engine
