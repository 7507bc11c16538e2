/*
 * Gives static access to app-wide state kept in the current services: the identifier in
 * PlatformService, the frame rate target and quit request in RunControl. Quit only raises a flag
 * and returns, so the code after it still runs.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/RunControl.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/platform/PlatformService.h"

namespace eng {

std::string Application::identifier() { return ServiceRegistry::Current().Get<PlatformService>().identifier; }
int Application::targetFrameRate() { return ServiceRegistry::Current().Get<RunControl>().targetFrameRate; }
void Application::targetFrameRate(int fps) { ServiceRegistry::Current().Get<RunControl>().targetFrameRate = fps; }
void Application::Quit() { ServiceRegistry::Current().Get<RunControl>().quitRequested = true; }

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

bool Application::OpenURL(const std::string& url) {
    if (!StartsWith(url, "http://") && !StartsWith(url, "https://") && !StartsWith(url, "market://")) {
        Log::Warning("OpenURL: refused \"" + url.substr(0, 80) + "\" (only http, https and market links open)");
        return false;
    }
    auto& platform = ServiceRegistry::Current().Get<PlatformService>();
    // The address is recorded before the opener is called, and the result is true even when no
    // opener is installed.
    platform.openedUrls.push_back(url);
    if (platform.urlOpener) platform.urlOpener(url);
    return true;
}

}  // namespace eng
