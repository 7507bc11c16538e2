#pragma once
// The device the game runs on.
#include <string>

namespace eng {

class SystemInfo {
public:
    // The graphics interface and its version, as the driver names it ("OpenGL ES 2.0 ...").
    static std::string graphicsDeviceVersion();
    // The description names a renderer that draws on the CPU (Mesa's llvmpipe or softpipe, or
    // a "software rasterizer").
    static bool IsSoftwareRenderer(const std::string& graphicsDevice);
};

}  // namespace eng
