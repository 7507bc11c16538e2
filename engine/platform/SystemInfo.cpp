/*
 * Reads the graphics description from the current platform service, and recognises CPU renderers
 * by a substring in any letter case, so "LLVMpipe (LLVM)" matches.
 */
#include "engine/platform/SystemInfo.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ServiceRegistry.h"
#include "engine/platform/PlatformService.h"

namespace eng {

std::string SystemInfo::graphicsDeviceVersion() {
    return ServiceRegistry::Current().Get<PlatformService>().graphicsDeviceVersion;
}

bool SystemInfo::IsSoftwareRenderer(const std::string& graphicsDevice) {
    std::string lower(graphicsDevice);
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* name : {"llvmpipe", "softpipe", "software rasterizer"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace eng
