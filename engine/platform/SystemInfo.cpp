#include "engine/platform/SystemInfo.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/platform/PlatformService.h"

namespace eng {

std::string SystemInfo::graphicsDeviceVersion() {
    return ServiceRegistry::Current().Get<PlatformService>().graphicsDeviceVersion;
}

}  // namespace eng
