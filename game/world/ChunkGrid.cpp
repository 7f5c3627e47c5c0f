/*
 * Turns flat chunk indices into grid cells and back, and finds the chunk nearest to a point. The
 * constructor fixes the shape that later bounds checks rely on. Neighbors and CrossAround step
 * through offsets around a cell and let IndexAt drop those off the grid, while Nearest works on
 * the list of centres alone.
 */
#include "game/world/ChunkGrid.h"

#include <cstdlib>

namespace game {

// Members initialise in declaration order, so rows sees the clamped count and perRow. Ten chunks
// at width 4 give (10 - 1) / 4 + 1 = 3 rows.
ChunkGrid::ChunkGrid(int count_, int perRow_)
    : count(count_ < 0 ? 0 : count_), perRow(perRow_ < 1 ? 1 : perRow_),
      // Rounded up without count + perRow, which overflows for a huge width.
      rows(count == 0 ? 0 : (count - 1) / perRow + 1) {}

int ChunkGrid::IndexAt(int row, int column) const {
    if (row < 0 || row >= rows || column < 0 || column >= perRow) return -1;
    const int index = column + row * perRow;
    // Catches the gap in a short last row: with 10 chunks at width 4, row 2 column 3 gives index
    // 11, so -1.
    return index < count ? index : -1;
}

std::vector<int32_t> ChunkGrid::Neighbors(int index, int quality) const {
    std::vector<int32_t> out;
    if (index < 0 || index >= count) return out;
    const int radius = quality >= 3 ? 2 : 1;
    const bool sidesOnly = quality <= 1;
    const int row = Row(index);
    const int column = Column(index);
    for (int dr = -radius; dr <= radius; ++dr) {
        for (int dc = -radius; dc <= radius; ++dc) {
            if (dr == 0 && dc == 0) continue;
            if (sidesOnly && std::abs(dr) + std::abs(dc) != 1) continue;
            const int neighbor = IndexAt(row + dr, column + dc);
            if (neighbor >= 0) out.push_back(neighbor);
        }
    }
    return out;
}

std::vector<int32_t> ChunkGrid::CrossAround(int index) const {
    std::vector<int32_t> out;
    if (index < 0 || index >= count) return out;
    static constexpr int Offsets[5][2] = {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}};
    for (const auto& offset : Offsets) {
        const int cell = IndexAt(Row(index) + offset[0], Column(index) + offset[1]);
        if (cell >= 0) out.push_back(cell);
    }
    return out;
}

int ChunkGrid::Nearest(const std::vector<engine::Vector3>& centers, engine::Vector3 position) {
    int best = -1;
    float bestDistance = 0.0f;
    for (size_t i = 0; i < centers.size(); ++i) {
        const float distance = engine::Vector3::SqrDistance(centers[i], position);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace game
