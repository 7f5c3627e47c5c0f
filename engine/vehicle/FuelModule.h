#pragma once

namespace engine::vehicle {

// The tank. A running engine burns idleConsumption (litres per minute) plus
// its output power over efficiency (a share of the fuel's energy, 34.2 MJ a
// litre), times consumptionMultiplier. An empty tank stops the engine and keeps
// it from starting.
class FuelModule {
public:
    bool enabled = true;
    float capacity = 60.0f; // litres
    float amount = 60.0f;   // litres
    float efficiency = 0.3f;
    float idleConsumption = 0.02f; // litres per minute
    float consumptionMultiplier = 1.0f;

    static constexpr float EnergyPerLitre = 34.2e6f;

    float LitresPerSecond() const { return litresPerSecond; }
    bool IsEmpty() const { return enabled && amount <= 0.0f; }
    float FillShare() const { return capacity > 0.0f ? amount / capacity : 0.0f; }
    // Burns for one step; amounts stay within 0..capacity.
    void Update(float dt, bool engineRunning, float enginePowerWatts);

    template <class V>
    void Fields(V& v) {
        v.Field("enabled", enabled);
        v.Field("capacity", capacity);
        v.Field("amount", amount);
        v.Field("efficiency", efficiency);
        v.Field("idleConsumption", idleConsumption);
        v.Field("consumptionMultiplier", consumptionMultiplier);
    }

private:
    float litresPerSecond = 0.0f;
};

} // namespace engine::vehicle
