/*
 * Backs Installed::Require(), which ends here when no instance is set.
 */
#include "engine/core/Installed.h"

#include "engine/log/Log.h"

#include <cstdlib>

namespace engine {

void AbortWithoutRuntime() {
    Log::Error("There is no engine runtime");
    std::abort();
}

} // namespace engine
