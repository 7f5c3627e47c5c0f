#pragma once

#include <cstdint>
#include <string>

namespace worldgen {

// The shape of the world grid. Chunk i sits at row i / chunksPerRow and
// column i % chunksPerRow; its square spans x in [column, column + 1] * chunkSize
// and z in [row, row + 1] * chunkSize. Neighbouring chunks share their edge samples.
struct WorldSettings {
    uint64_t seed = 0x5EED2026; // small enough to stay exact as a JSON number
    int chunksPerRow = 4;
    int chunkRows = 9;
    float chunkSize = 160.0f;
    int chunkSamples = 129; // per side, edges included
    int startChunkIndex = 33;

    int ChunkCount() const { return chunksPerRow * chunkRows; }
    int CellsPerChunk() const { return chunkSamples - 1; }
    float CellSize() const { return chunkSize / static_cast<float>(CellsPerChunk()); }
    int WorldSamplesX() const { return chunksPerRow * CellsPerChunk() + 1; }
    int WorldSamplesZ() const { return chunkRows * CellsPerChunk() + 1; }
    float WorldWidth() const { return chunkSize * static_cast<float>(chunksPerRow); }
    float WorldLength() const { return chunkSize * static_cast<float>(chunkRows); }

    // "Chunk_07" and the layer scenes "Chunk_07_Dirt", "Chunk_07_Trees", "Chunk_07_Env".
    static std::string ChunkName(int index);
    static std::string DirtSceneName(int index) { return ChunkName(index) + "_Dirt"; }
    static std::string TreeSceneName(int index) { return ChunkName(index) + "_Trees"; }
    static std::string EnvironmentSceneName(int index) { return ChunkName(index) + "_Env"; }
};

} // namespace worldgen
