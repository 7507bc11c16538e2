#pragma once
// Runs the game in the desktop window: the same start-up as headless, drawn and played live.
#include <optional>
#include <string>

#include "app/HeadlessRun.h"

namespace app {

struct WindowSettings {
    // The window opens at this size unless --size says otherwise: a portrait phone shape.
    static constexpr int defaultWidth = 540, defaultHeight = 960;
    std::string screenshot;  // with frames: write the last frame to this PNG and stop
    std::string safeArea;    // "x,y,w,h" in pixels
    std::string size;        // "WxH" in points
    bool fullscreen = false;
    bool vsync = false;
    bool clearOnly = false;  // only clear the window: the floor of the window's cost
    std::string gl;          // "core" or "es": the kind of OpenGL context
};

class WindowedRun {
public:
    WindowedRun(RunOptions options, WindowSettings window) : m_options(std::move(options)), m_window(std::move(window)) {}
    // Whether this build has the window backend.
    static bool Available();
    int Run();

private:
    RunOptions m_options;
    WindowSettings m_window;
};

}  // namespace app
