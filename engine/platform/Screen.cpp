/*
 * Reads the screen metrics and the sleep timeout from the current PlatformService, looked up on
 * each call, so changes show at once. Only the sleep timeout can be set from here.
 */
#include "engine/platform/Screen.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/platform/PlatformService.h"

namespace eng {
namespace {
PlatformService& Platform() { return ServiceRegistry::Current().Get<PlatformService>(); }
}  // namespace

int Screen::width() { return Platform().screen.width; }
int Screen::height() { return Platform().screen.height; }
float Screen::dpi() { return Platform().screen.dpi; }
Rect Screen::safeArea() { return Platform().screen.safeArea; }
int Screen::sleepTimeout() { return Platform().sleepTimeout; }
void Screen::sleepTimeout(int value) { Platform().sleepTimeout = value; }

}  // namespace eng
