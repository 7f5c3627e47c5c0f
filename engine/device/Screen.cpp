/*
 * Forwards each static screen call to the ScreenState of the current Device, looked up anew each
 * time. SetResolution only leaves a request there: Width and Height keep their values until a
 * resize is reported, while CurrentResolution already returns the request.
 */
#include "engine/device/Screen.h"

#include "engine/device/Device.h"

namespace engine {

int Screen::Width() { return Device::Current().Display().Width(); }
int Screen::Height() { return Device::Current().Display().Height(); }
float Screen::Dpi() { return Device::Current().Display().Dpi(); }
Rect Screen::SafeArea() { return Device::Current().Display().SafeArea(); }
ScreenOrientation Screen::Orientation() { return Device::Current().Display().Orientation(); }
Resolution Screen::CurrentResolution() { return Device::Current().Display().CurrentResolution(); }
void Screen::SetResolution(int width, int height, bool fullscreen) {
    Device::Current().Display().SetResolution(width, height, fullscreen);
}

} // namespace engine
