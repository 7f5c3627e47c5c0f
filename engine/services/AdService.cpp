#include "engine/services/AdService.h"

#include "engine/runtime/Runtime.h"
#include "engine/services/LocalAdService.h"

namespace engine {

AdService& AdService::Current() { return Of(Runtime::Current()); }

AdService& AdService::Of(Runtime& runtime) {
    if (auto* existing = runtime.GetSystem<AdService>()) return *existing;
    return runtime.AddSystem<LocalAdService>();
}

} // namespace engine
