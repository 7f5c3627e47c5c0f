/*
 * Current() forwards to Installed<AdService>, so no service is stored here.
 */
#include "engine/services/AdService.h"

#include "engine/core/Installed.h"
#include "engine/services/LocalAdService.h"

namespace engine {

AdService& AdService::Current() { return Installed<AdService>::Require(); }

} // namespace engine
