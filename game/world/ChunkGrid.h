#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace game {

// The geometry of the chunk grid: chunk i sits in row i / perRow, column
// i % perRow; the last row may be short.
class ChunkGrid {
public:
    // A width below 1 is read as 1.
    ChunkGrid(int count, int perRow);

    int Count() const { return count; }
    int PerRow() const { return perRow; }
    int Rows() const { return rows; }
    int Row(int index) const { return index / perRow; }
    int Column(int index) const { return index % perRow; }
    // The chunk of that cell, or -1 when the cell does not exist.
    int IndexAt(int row, int column) const;

    // The cells around a chunk, rows then columns ascending: the full square of
    // radius 2 at quality 3 or more, of radius 1 at quality 2, and only the four
    // side cells at quality 1 or less.
    std::vector<int32_t> Neighbors(int index, int quality) const;
    // The chunk itself and its side cells: up, left, self, right, down.
    std::vector<int32_t> CrossAround(int index) const;

    // The chunk whose centre is nearest (squared 3D distance); the lowest index
    // wins a tie; -1 without centres.
    static int Nearest(const std::vector<engine::Vector3>& centers, engine::Vector3 position);

private:
    int count;
    int perRow;
    int rows;
};

} // namespace game
