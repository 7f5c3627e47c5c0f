#pragma once

#include <string>
#include <vector>

namespace engine::vehicle {

enum class DifferentialType { Open = 0, Locked = 1, LimitedSlip = 2 };

// One side of a differential: another differential (by name) or a group of
// wheels (indexes into the vehicle's wheel list) turning as one axle.
struct DifferentialOutput {
    std::string name;
    std::string differential;
    std::vector<int> wheels;

    template <class V>
    void Fields(V& v) {
        v.Field("name", name);
        v.Field("differential", differential);
        v.Field("wheels", wheels);
    }
};

// A node of the drive tree. The input torque goes (1 - torqueSplit) to
// outputA and torqueSplit to outputB, and the input turns at the matching
// mean of the output speeds. Open lets the outputs turn freely against each
// other; locked holds them together; limited-slip pulls them together with
// stiffness (0 = open .. 1 = locked) of the torque that would lock them.
class Differential {
public:
    std::string name;
    DifferentialType type = DifferentialType::Open;
    float stiffness = 0.5f;
    float torqueSplit = 0.5f;
    DifferentialOutput outputA;
    DifferentialOutput outputB;

    // How strongly the outputs are pulled together this sub-step, 0..1.
    float Coupling() const;

    template <class V>
    void Fields(V& v) {
        v.Field("name", name);
        v.Field("type", type);
        v.Field("stiffness", stiffness);
        v.Field("torqueSplit", torqueSplit);
        v.Field("outputA", outputA);
        v.Field("outputB", outputB);
    }
};

} // namespace engine::vehicle
