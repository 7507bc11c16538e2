#pragma once
// The desktop front end: an SDL2 window with an OpenGL 3.3 core context, the GL renderer, input
// from mouse, touch, keyboard and game controllers (hot-plugged), the window's size and dpi in Screen, pausing while the window
// is minimised or loses focus, F11 for full screen, and a frame loop paced to the app's target
// frame rate. The app's main creates the App, loads the first scene and calls RunWindowed.
//     eng::WindowOptions options;
//     options.ParseArguments(args, error);
//     return eng::RunWindowed(app, options);
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/WindowOptions.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

class App;
class FramePacer;
class GlRenderer;
class SdlGamepads;
class SdlInput;

class SdlBackend {
public:
    explicit SdlBackend(App& app);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Opens the window and the GL context and installs the renderer; false with the reason.
    bool Open(const WindowOptions& options, std::string& error);
    // One frame: events, the app's frame (dt seconds; 0: measured), drawing, swap (with
    // options.clearOnly: events, a cleared window, swap). False once the window was closed or the
    // app quit.
    bool RunFrame(float dt = 0);
    // Frames until the window closes, the app quits or options.frames have run. Exit code.
    int Run();

    // The last finished frame, RGBA8 bottom row first.
    bool ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height);
    bool SaveScreenshot(const std::string& path, std::string& error);
    // Resizes the window (tests); Screen follows.
    void SetWindowSize(int width, int height);
    int drawableWidth() const { return m_drawableWidth; }
    int drawableHeight() const { return m_drawableHeight; }

private:
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void UpdateScreenMetrics();
    void StepDownForSoftwareRenderer();
    void ClearWindow();
    void ToggleFullscreen();

    App& m_app;
    WindowOptions m_options;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<GlRenderer> m_renderer;
    std::unique_ptr<SdlInput> m_input;
    std::unique_ptr<SdlGamepads> m_gamepads;
    std::unique_ptr<FramePacer> m_pacer;
    int m_drawableWidth = 0, m_drawableHeight = 0;
    bool m_closed = false;
    bool m_minimised = false;
    bool m_unfocused = false;
    bool m_sdlStarted = false;
    bool m_controllersStarted = false;
};

// Opens the window and runs the app in it until it ends; with options.screenshotPath set,
// renders options.frames frames and writes the last one there. Returns the process exit code
// (1 when the window cannot be opened or the screenshot cannot be written).
int RunWindowed(App& app, const WindowOptions& options);

}  // namespace eng
