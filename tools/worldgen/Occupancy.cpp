/*
 * Rasterises circles and oriented rectangles onto a flat byte grid and answers whether a circle
 * touches any marked cell. Marking and querying share one cell walk, so both agree on which cells
 * a circle covers. Marks are only ever added, so a query reflects the marks made before it.
 */
#include "tools/worldgen/Occupancy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace worldgen {

// Sizes round up to whole cells: a width of 5 gives 3 cells, which reach to 6.
Occupancy::Occupancy(double width, double length)
    : cellsX(static_cast<int>(std::ceil(width / CellSize))), cellsZ(static_cast<int>(std::ceil(length / CellSize))),
      taken(static_cast<size_t>(cellsX) * cellsZ, 0) {}

// Calls fn with the index of each cell the circle touches, row by row; fn returning false ends the
// walk and makes the result false.
template <class Fn>
bool Occupancy::VisitCircle(double x, double z, double radius, Fn fn) const {
    int x0 = std::max(0, static_cast<int>(std::floor((x - radius) / CellSize)));
    int x1 = std::min(cellsX - 1, static_cast<int>(std::floor((x + radius) / CellSize)));
    int z0 = std::max(0, static_cast<int>(std::floor((z - radius) / CellSize)));
    int z1 = std::min(cellsZ - 1, static_cast<int>(std::floor((z + radius) / CellSize)));
    for (int cz = z0; cz <= z1; ++cz) {
        for (int cx = x0; cx <= x1; ++cx) {
            // Nearest point of the cell to the circle's centre.
            double nx = std::clamp(x, cx * CellSize, (cx + 1) * CellSize);
            double nz = std::clamp(z, cz * CellSize, (cz + 1) * CellSize);
            if ((nx - x) * (nx - x) + (nz - z) * (nz - z) > radius * radius) continue;
            if (!fn(static_cast<size_t>(cz) * cellsX + cx)) return false;
        }
    }
    return true;
}

void Occupancy::MarkCircle(double x, double z, double radius) {
    VisitCircle(x, z, radius, [&](size_t i) {
        taken[i] = 1;
        return true;
    });
}

void Occupancy::MarkRect(double x, double z, double yaw, double sizeX, double sizeZ) {
    double a = yaw * std::numbers::pi / 180.0;
    double rx = std::cos(a), rz = -std::sin(a), fx = std::sin(a), fz = std::cos(a);
    // A cell touches the rectangle when its centre lies within half a cell diagonal of it.
    double grow = CellSize * 0.7072;
    // The half diagonal plus one cell reaches every cell the rectangle can touch; the test inside
    // then trims the corners.
    VisitCircle(x, z, 0.5 * std::hypot(sizeX, sizeZ) + CellSize, [&](size_t i) {
        double cx = (static_cast<double>(i % cellsX) + 0.5) * CellSize - x;
        double cz = (static_cast<double>(i / cellsX) + 0.5) * CellSize - z;
        if (std::abs(cx * rx + cz * rz) <= 0.5 * sizeX + grow && std::abs(cx * fx + cz * fz) <= 0.5 * sizeZ + grow)
            taken[i] = 1;
        return true;
    });
}

// Any part of the circle beyond the grid has no cells and counts as free; only the centre must be
// inside.
bool Occupancy::IsFree(double x, double z, double radius) const {
    if (x < 0.0 || z < 0.0 || x >= cellsX * CellSize || z >= cellsZ * CellSize) return false;
    return VisitCircle(x, z, radius, [&](size_t i) { return taken[i] == 0; });
}

} // namespace worldgen
