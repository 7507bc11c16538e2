#pragma once
// The system's share sheet: text with an optional picture, through a chooser.
#include "engine/platform/PlatformService.h"

namespace eng {

class Share {
public:
    // Recorded on the platform service and handed to the backend's share sheet; without one
    // (a desktop, a headless run) the request is logged.
    static void ShareTextWithImage(const ShareRequest& request);
};

}  // namespace eng
