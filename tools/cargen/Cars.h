#pragma once

#include "Shapes.h"

#include <memory>
#include <string>
#include <vector>

namespace cargen {

// One mesh of a car, in the car's frame (x right, y up, z forward, origin on
// the ground between the axles; the Kirovec's at its articulation joint),
// stored relative to its pivot: a door's hinge, a wheel's centre.
struct CarPart {
    std::string name;
    std::shared_ptr<engine::Mesh> mesh;
    Vector3 pivot;
    std::vector<std::string> materials; // one per sub-mesh
    std::string hingeAxis;              // "y" for doors, "x" for hoods, empty when fixed
};

struct CarWheel {
    std::string name;
    std::string mesh; // the part drawn for it
    Vector3 position; // its centre
    float radius;
    bool steers;
    std::string half; // "front"/"rear" of an articulated car, else empty
};

struct CarPoint {
    std::string name;
    Vector3 position;
};

struct CarModel {
    std::string id;
    std::vector<CarPart> parts;
    std::vector<CarWheel> wheels;
    std::vector<CarPoint> points;
};

const std::vector<std::string>& CarIds();
// Empty id for an unknown car.
CarModel MakeCar(const std::string& id);
// The car's description beside its meshes ("car.json").
std::string CarJson(const CarModel& car);

} // namespace cargen
