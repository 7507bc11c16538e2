/*
 * Records each request on the current platform service before trying to show it, so the list holds
 * it whether or not a share sheet is installed. Without a sheet, one log line describes the
 * request.
 */
#include "engine/platform/Share.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ServiceRegistry.h"

namespace eng {

void Share::ShareTextWithImage(const ShareRequest& request) {
    auto& platform = ServiceRegistry::Current().Get<PlatformService>();
    platform.shares.push_back(request);
    if (platform.shareSheet) {
        platform.shareSheet(request);
        return;
    }
    Log::Info("share \"" + request.chooserTitle + "\": subject \"" + request.subject + "\", text \"" + request.text +
              "\"" + (request.png.empty() ? std::string(", no picture")
                                          : ", picture of " + std::to_string(request.png.size()) + " bytes"));
}

}  // namespace eng
