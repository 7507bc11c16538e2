#include "engine/platform/Share.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/platform/PlatformService.h"

namespace eng {

namespace {

void Send(ShareRequest request) {
    auto& platform = ServiceRegistry::Current().Get<PlatformService>();
    if (platform.shareSheet) platform.shareSheet(request);
    platform.shares.push_back(std::move(request));
}

}  // namespace

void Share::ShareText(const std::string& subject, const std::string& body, const std::string& chooserTitle) {
    Send(ShareRequest{subject, body, {}, chooserTitle});
}

void Share::ShareTextWithImage(const std::string& subject, const std::string& body,
                               const std::vector<uint8_t>& png, const std::string& chooserTitle) {
    Send(ShareRequest{subject, body, png, chooserTitle});
}

}  // namespace eng
