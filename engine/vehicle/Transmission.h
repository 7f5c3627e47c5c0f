#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine::vehicle {

enum class ShiftType { Automatic = 0, Manual = 1 };

// The gearbox and final drive. The gear list holds reverse gears as negative
// ratios, forward gears as positive ones (neutral may be listed as 0); gears
// are numbered as the driver counts them: 0 neutral, 1, 2 ... forward in list
// order, -1, -2 ... reverse in list order.
//
// Automatic shifting picks forward gears on the gearbox-side rpm: up above
// upshiftRpm, down below downshiftRpm (the gap is the hysteresis); each shift
// opens the drive for shiftTime. ShiftInto works in both types (the driver
// selects neutral, reverse or drive; a manual box then stays there).
class Transmission {
public:
    ShiftType shiftType = ShiftType::Automatic;
    float finalDriveRatio = 4.1f;
    float upshiftRpm = 5200.0f;
    float downshiftRpm = 2200.0f;
    float shiftTime = 0.25f;

    Transmission();

    const std::vector<float>& Gears() const { return gears; }
    void SetGears(std::vector<float> ratios);
    int ForwardGearCount() const { return forwardCount; }
    int ReverseGearCount() const { return reverseCount; }

    int Gear() const { return gear; }
    // The gear being engaged while shifting, else Gear().
    int TargetGear() const { return shifting ? target : gear; }
    bool IsShifting() const { return shifting; }
    // Clamped to the gears there are; starts a shift unless already in it.
    void ShiftInto(int requested, bool immediate = false);
    // "R" (or "R2" ...), "N", "1", "2" ...
    std::string GearName() const;
    static std::string GearName(int gear);

    // Gear ratio (signed: negative in reverse), 0 in neutral and while shifting.
    float Ratio() const;
    // Gear ratio x final drive of a gear, signed.
    float TotalRatio(int gearNumber) const;
    float TotalRatio() const;

    // Once per fixed step: runs the shift timer and, in automatic, picks the
    // gear from the gearbox-side rpm (wheel speed through the gearing).
    void Update(float dt, float shaftRpmInGear, float throttle);

    // The gear list in the same signed form as SetGears; the counts follow
    // whatever was read.
    template <class V>
    void Fields(V& v) {
        v.Field("shiftType", shiftType);
        v.Field("finalDriveRatio", finalDriveRatio);
        v.Field("upshiftRpm", upshiftRpm);
        v.Field("downshiftRpm", downshiftRpm);
        v.Field("shiftTime", shiftTime);
        v.Field("gears", gears);
        SetGears(std::move(gears));
    }

private:
    float GearRatio(int gearNumber) const;

    std::vector<float> gears;
    int forwardCount = 0;
    int reverseCount = 0;
    int gear = 0;
    int target = 0;
    bool shifting = false;
    float shiftTimer = 0.0f;
    float sinceShift = 10.0f;
};

} // namespace engine::vehicle
