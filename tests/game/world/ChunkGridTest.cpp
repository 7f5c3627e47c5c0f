/*
 * Checks the index arithmetic of a chunk grid numbered row by row, with expected lists worked out
 * by hand. The neighbour, cross, cell and nearest-centre queries are asked at edges, in short
 * rows, with ties and with extreme widths. No engine is started, since the grid needs only a
 * count, a width and positions.
 */
#include "game/world/ChunkGrid.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Vector3;
using game::ChunkGrid;
using Indices = std::vector<int32_t>;

TEST(ChunkGrid, NeighbourRingsFollowTheQualityAndStopAtTheGridEdges) {
    struct Case {
        int count, perRow, index, quality;
        Indices expected;
    };
    // Quality 3 reaches two cells each way. For chunk 33 that is rows 6 to 8 and columns 0 to 3
    // after clipping: 12 cells, less the chunk itself, leaves 11.
    const Case cases[] = {
        // Chunk 33 of 36 is row 8, column 1: there is no row 9.
        {36, 4, 33, 1, {29, 32, 34}},
        {36, 4, 33, 2, {28, 29, 30, 32, 34}},
        {36, 4, 33, 3, {24, 25, 26, 27, 28, 29, 30, 31, 32, 34, 35}},
        {36, 4, 0, 0, {1, 4}},
        {36, 4, 0, 2, {1, 4, 5}},
        // A short last row: 10 chunks, 4 a row; chunk 9 is row 2, column 1.
        {10, 4, 9, 2, {4, 5, 6, 8}},
        {10, 4, 5, 2, {0, 1, 2, 4, 6, 8, 9}},
        // A width below 1 reads as a single column.
        {5, 0, 2, 2, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " chunks, " << c.perRow << " a row, chunk " << c.index
                                        << ", quality " << c.quality);
        EXPECT_EQ(ChunkGrid(c.count, c.perRow).Neighbors(c.index, c.quality), c.expected);
    }
}

TEST(ChunkGrid, TheCrossAroundAChunkListsOnlyExistingCells) {
    EXPECT_EQ(ChunkGrid(36, 4).CrossAround(33), (Indices{29, 32, 33, 34}));
    EXPECT_EQ(ChunkGrid(36, 4).CrossAround(5), (Indices{1, 4, 5, 6, 9}));
    // Index 36 is one past the last chunk, so it has no cross at all, not even itself.
    EXPECT_EQ(ChunkGrid(36, 4).CrossAround(36), Indices{});
}

TEST(ChunkGrid, TheNearestCentreWinsAndTheLowerIndexBreaksATie) {
    const std::vector<Vector3> centers = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    EXPECT_EQ(ChunkGrid::Nearest(centers, {14, 0, 0}), 1);
    EXPECT_EQ(ChunkGrid::Nearest(centers, {5, 0, 0}), 0);
    EXPECT_EQ(ChunkGrid::Nearest(centers, {15, 0, 0}), 1);
    // Height counts: the distance is three-dimensional.
    EXPECT_EQ(ChunkGrid::Nearest({{0, 50, 0}, {30, 0, 0}}, {0, 0, 0}), 1);
    EXPECT_EQ(ChunkGrid::Nearest({}, {0, 0, 0}), -1);
}

// Rounding up as (count + width - 1) / width would overflow 32 bits here, since 36 + 2147483646
// exceeds 2147483647.
TEST(ChunkGrid, AHugeRowWidthIsOneRowWithoutOverflow) {
    const ChunkGrid grid(36, 2147483647);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.IndexAt(0, 35), 35);
    EXPECT_EQ(grid.IndexAt(0, 36), -1);
    EXPECT_EQ(grid.CrossAround(5), (Indices{4, 5, 6}));
    EXPECT_EQ(ChunkGrid(0, 2147483647).Rows(), 0);
    EXPECT_EQ(ChunkGrid(2147483647, 2147483647).Rows(), 1);
}
