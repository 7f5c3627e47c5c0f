/*
 * Keeps both shared objects in function-local statics.
 */
#include "engine/ui/UiFonts.h"

#include "engine/render/text/FontRegistry.h"
#include "engine/render/text/TextShaper.h"

#include <memory>

namespace engine {

FontRegistry& UiFonts::Registry() {
    static std::unique_ptr<FontRegistry> registry = [] {
        auto made = std::make_unique<FontRegistry>();
        made->RegisterDefaults();
        return made;
    }();
    return *registry;
}

TextShaper& UiFonts::Shaper() {
    // Calling Registry() here completes it first, so it is also destroyed after the shaper.
    static TextShaper shaper(Registry());
    return shaper;
}

} // namespace engine
