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

bool Application::IsOpenableUrl(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "market://"}) {
        const std::string prefix = scheme;
        if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0) {
            // One argument for the handler: no whitespace or control characters inside.
            for (unsigned char c : url)
                if (c <= ' ' || c == 0x7f) return false;
            return true;
        }
    }
    return false;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("OpenURL: refused a link that is not http, https or market: \"" + url + "\"");
        return false;
    }
    auto& platform = ServiceRegistry::Current().Get<PlatformService>();
    platform.openedUrls.push_back(url);
    if (platform.urlOpener) platform.urlOpener(url);
    return true;
}

}  // namespace eng
