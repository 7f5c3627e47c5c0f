#pragma once

#include <string>
#include <vector>

namespace worldgen {

// The orders of the whole game: deliveries (cargo carried in the bed) and
// rescues (a car to tow), from take-order zones to turn-in zones by their
// configuration keys (see ZonePlan and the orders' alias keys). Each
// objective id names its scene "Objective_" + id.
class OrderPlan {
public:
    enum class Cargo { Crate, Barrel, Tyre, Logs, Sack, Wreck };

    struct Objective {
        std::string id;
        Cargo cargo = Cargo::Crate;
    };

    struct Order {
        std::string orderId;
        int reward = 0;
        // Configuration keys.
        std::string source;
        std::string destination;
        std::vector<Objective> objectives;
        // Deliveries need a bed; rescues do not.
        bool requiresTrunk = true;
    };

    static const std::vector<Order>& Orders();
    // The scene id of the take-order zone that carries a source key, and of the
    // turn-in zone for a destination key (the alias keys resolved backwards:
    // the zone the orders controller would pick).
    static std::string SourceZoneOf(const std::string& sourceKey);
    static std::string DestinationZoneOf(const std::string& destinationKey);
    static const char* CargoName(Cargo cargo);
};

} // namespace worldgen
