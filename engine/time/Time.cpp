/*
 * Forwards each static call to the installed Clock, which is looked up again every time, so no
 * state is kept here and a setter's effect lives in the Clock alone.
 */
#include "engine/time/Time.h"

#include "engine/core/Installed.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
Clock& C() { return Installed<Clock>::Require(); }
} // namespace

float Time::DeltaTime() { return C().DeltaTime(); }
float Time::UnscaledDeltaTime() { return C().UnscaledDeltaTime(); }
// Narrowing to float costs precision as the time grows: near 100000 seconds neighbouring floats
// are about 0.008 s apart. Code that subtracts two late times should take the double variant,
// which passes the Clock's value on unchanged.
float Time::GameTime() { return static_cast<float>(C().GameTime()); }
double Time::GameTimeAsDouble() { return C().GameTime(); }
float Time::UnscaledTime() { return static_cast<float>(C().UnscaledTime()); }
double Time::UnscaledTimeAsDouble() { return C().UnscaledTime(); }
float Time::FixedTime() { return static_cast<float>(C().FixedTime()); }
double Time::RealtimeSinceStartup() { return C().RealtimeSinceStartup(); }
float Time::TimeScale() { return C().TimeScale(); }
void Time::SetTimeScale(float scale) { C().SetTimeScale(scale); }
float Time::FixedDeltaTime() { return C().FixedDeltaTime(); }
void Time::SetFixedDeltaTime(float seconds) { C().SetFixedDeltaTime(seconds); }
float Time::MaximumDeltaTime() { return C().MaximumDeltaTime(); }
void Time::SetMaximumDeltaTime(float seconds) { C().SetMaximumDeltaTime(seconds); }
int64_t Time::FrameCount() { return C().FrameCount(); }
bool Time::InFixedStep() { return C().InFixedStep(); }

} // namespace engine
