#include "engine/platform/SystemInfo.h"

#include "engine/core/App.h"
#include "engine/platform/PlatformService.h"

namespace eng {

std::string SystemInfo::graphicsDeviceVersion() {
    return App::Current().Service<PlatformService>().graphicsDeviceVersion;
}

}  // namespace eng
