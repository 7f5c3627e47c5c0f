#pragma once

#include <vector>

namespace worldgen {

// A coarse grid of taken ground (2 m cells) so placed things keep apart.
class Occupancy {
public:
    Occupancy(double width, double length);

    void MarkCircle(double x, double z, double radius);
    // Marks every cell touching an oriented rectangle (yaw in degrees about Y).
    void MarkRect(double x, double z, double yaw, double sizeX, double sizeZ);
    // True when no taken cell lies within radius of the point, and the point is inside.
    bool IsFree(double x, double z, double radius) const;

private:
    template <class Fn>
    bool VisitCircle(double x, double z, double radius, Fn fn) const;

    static constexpr double CellSize = 2.0;
    int cellsX;
    int cellsZ;
    std::vector<unsigned char> taken;
};

} // namespace worldgen
