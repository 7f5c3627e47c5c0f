#include "engine/device/Clipboard.h"

#include "engine/device/Device.h"
#include "engine/log/Log.h"

#include <SDL.h>

namespace engine {

namespace {
bool SystemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
} // namespace

std::string Clipboard::GetText() {
    if (SystemClipboard()) {
        char* text = SDL_GetClipboardText();
        std::string result = text ? text : "";
        SDL_free(text);
        return result;
    }
    return Device::Current().ClipboardFallback();
}

void Clipboard::SetText(std::string_view text) {
    // The device keeps a copy either way, so the text survives the window.
    std::string copy(text);
    Device::Current().ClipboardFallback() = copy;
    if (SystemClipboard() && SDL_SetClipboardText(copy.c_str()) != 0) {
        Log::Warning(std::string("Clipboard not set: ") + SDL_GetError());
    }
}

} // namespace engine
