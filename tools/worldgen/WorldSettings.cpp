/*
 * Builds the zero-padded base name that the layer scene names extend with suffixes.
 */
#include "tools/worldgen/WorldSettings.h"

#include <cstdio>

namespace worldgen {

std::string WorldSettings::ChunkName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "Chunk_%02d", index);
    return name;
}

} // namespace worldgen
