#include "engine/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/backend/sdl/GlApi.h"
#include <SDL2/SDL.h>

#include "engine/backend/sdl/DesktopShareSheet.h"
#include "engine/backend/sdl/DesktopUrlOpener.h"
#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/SdlAudioService.h"
#include "engine/backend/sdl/SdlGamepads.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Log.h"
#include "engine/input/InputService.h"
#include "engine/io/AtomicFile.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/StopSignal.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderService.h"
#include "engine/scene/App.h"

namespace eng {
namespace {

constexpr float kFallbackDpi = 96.0f;

}  // namespace

SdlBackend::SdlBackend(App& app) : m_app(app), m_pacer(std::make_unique<FramePacer>()) {}

SdlBackend::~SdlBackend() {
    // m_app is used only while it is still the current App, as it may have ended first. The render
    // service holds a plain pointer, so it must let go before the renderer is destroyed.
    if (App::HasCurrent() && &App::Current() == &m_app)
        if (auto* render = m_app.FindService<RenderService>()) render->SetBackend(nullptr);
    // GL calls need a current context, so the renderer goes while its context is current, then the
    // context, then the window it was made for.
    if (m_context) SDL_GL_MakeCurrent(m_window, m_context);
    m_renderer.reset();
    m_gamepads.reset();
    if (m_controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_sdlStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // SDL_WasInit(0) gives the mask of subsystems still running; while audio is in use
        // elsewhere it is not zero and SDL stays up.
        if (SDL_WasInit(0) == 0) SDL_Quit();  // the last SDL user lets go of what SDL itself holds
    }
}

bool SdlBackend::Open(const WindowOptions& options, std::string& error) {
    m_options = options;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    m_sdlStarted = true;
    const bool es = options.glContext == GlContextKind::Es3;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
    if (!m_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    const char* wanted = es ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        error = std::string("cannot create an ") + wanted + " context: " + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // The functions come from the context itself (GlApi.h); what it is must match what was asked.
    const bool gotEs = !epoxy_is_desktop_gl();
    if (gotEs != es || epoxy_gl_version() < (es ? 30 : 33)) {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        error = std::string("asked for an ") + wanted + " context, got \"" + (version ? version : "nothing") + "\"";
        return false;
    }
    m_renderer = std::make_unique<GlRenderer>(GlCapabilities::Detect(options.glContext));
    if (!m_renderer->Initialize(error)) return false;

    auto& platform = m_app.Service<PlatformService>();
    platform.graphicsDeviceVersion = m_renderer->DeviceVersion();
    if (SystemInfo::IsSoftwareRenderer(platform.graphicsDeviceVersion)) StepDownForSoftwareRenderer();
    if (options.safeArea) platform.SetSafeArea(*options.safeArea);
    // The desktop's handlers: links go to xdg-open as one argument (no shell), store links show a
    // notice; a share copies the text to the clipboard and saves the picture.
    platform.urlOpener = [](const std::string& url) { DesktopUrlOpener::Open(url); };
    platform.shareSheet = [](const ShareRequest& request) { DesktopShareSheet::Share(request); };
    m_input = std::make_unique<SdlInput>(m_app.Service<InputService>());
    // Game controllers are welcome but not needed: without the subsystem the game still plays.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        m_controllersStarted = true;
        m_gamepads = std::make_unique<SdlGamepads>(m_app.Service<InputService>());
    } else {
        Log::Warning(std::string("game controllers unavailable: ") + SDL_GetError());
    }
    UpdateScreenMetrics();
    m_app.Service<RenderService>().SetBackend(m_renderer.get());
    Log::Info("window " + std::to_string(m_drawableWidth) + "x" + std::to_string(m_drawableHeight) + ", " +
              platform.graphicsDeviceVersion);
    return true;
}

// The CPU draws every pixel: from the first frame, whichever scene comes first, no shadows, a
// lower level of detail and 30 frames a second unless the game asks for a rate (the game's own
// quality step-down turns the main scene's post effects off as well).
void SdlBackend::StepDownForSoftwareRenderer() {
    QualitySettings::shadows(ShadowQuality::Disable);
    QualitySettings::lodBias(0.5f);
    m_options.defaultFrameRate = std::min(m_options.defaultFrameRate, 30);
    Log::Info("software renderer: low quality, " + std::to_string(m_options.defaultFrameRate) + " frames a second");
}

void SdlBackend::UpdateScreenMetrics() {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    SDL_GL_GetDrawableSize(m_window, &dw, &dh);
    // Window sizes are in desktop units and drawable sizes in pixels; the window size stands in if
    // SDL reports no drawable.
    m_drawableWidth = dw > 0 ? dw : w;
    m_drawableHeight = dh > 0 ? dh : h;
    float dpi = kFallbackDpi;
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(m_window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) dpi = ddpi;
    // Turns the display's dpi into dpi per drawable pixel: a window 800 wide with a drawable of
    // 1600 at 96 dpi gives 192. A zero width leaves the dpi as it is.
    dpi *= w > 0 ? static_cast<float>(m_drawableWidth) / static_cast<float>(w) : 1.0f;
    m_app.Service<PlatformService>().SetScreenSize(m_drawableWidth, m_drawableHeight, dpi);
    if (m_input) m_input->SetWindowSize(w, h, m_drawableWidth, m_drawableHeight);
}

void SdlBackend::SetWindowSize(int width, int height) {
    SDL_SetWindowSize(m_window, width, height);
    UpdateScreenMetrics();
}

void SdlBackend::ToggleFullscreen() {
    bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateScreenMetrics();
}

void SdlBackend::HandleWindowEvent(const SDL_Event& e) {
    // A scripted run (a screenshot, a run of so many frames or seconds, fixed steps as tests take
    // them) keeps going whatever the desktop does with its window: another window taking the
    // focus must not stop it, nor what it measures.
    bool pausable = m_options.frames <= 0 && m_options.seconds <= 0 && m_options.fixedDeltaTime <= 0;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: UpdateScreenMetrics(); break;
        case SDL_WINDOWEVENT_MINIMIZED: m_minimised = pausable; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: m_minimised = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: m_unfocused = pausable; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: m_unfocused = false; break;
        case SDL_WINDOWEVENT_CLOSE: m_closed = true; break;
        default: break;
    }
    bool wasPaused = m_app.paused();
    m_app.SetPaused(m_minimised || m_unfocused);
    if (wasPaused && !m_app.paused() && m_gamepads) m_gamepads->Resync();
}

void SdlBackend::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        m_closed = true;
        return;
    }
    if (e.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(e);
        return;
    }
    if (e.type == SDL_AUDIODEVICEADDED || e.type == SDL_AUDIODEVICEREMOVED) {
        if (auto* audio = m_app.FindService<SdlAudioService>()) {
            // For a removal, which is the id of an opened device, and the output compares it with
            // its own. For an arrival it is a mere index, so only the capture flag is passed on.
            if (e.type == SDL_AUDIODEVICEADDED)
                audio->OnDeviceAdded(e.adevice.iscapture != 0);
            else
                audio->OnDeviceRemoved(e.adevice.iscapture != 0, e.adevice.which);
        }
        return;
    }
    // Holding the key sends repeats, which would flip the mode back and forth. The press is not
    // consumed and still goes on to the handlers below.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
    if (m_gamepads && m_gamepads->Handle(e)) return;
    m_input->Handle(e);
}

// The least a frame can draw: the window cleared to black, nothing else.
void SdlBackend::ClearWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_drawableWidth, m_drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool SdlBackend::RunFrame(float dt) {
    SDL_Event e;
    m_input->SyncCursorLock();
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (m_closed || m_app.quitRequested() || StopSignal::Received()) return false;
    if (m_app.paused()) {
        if (SDL_WaitEventTimeout(&e, 100)) HandleEvent(e);  // asleep until the window comes back
        m_pacer->Tick();
        return !m_closed;
    }
    bool fixed = m_options.fixedDeltaTime > 0;
    float step = dt > 0 ? dt : (fixed ? m_options.fixedDeltaTime : m_pacer->Tick());
    if (dt > 0 || fixed) m_pacer->Tick();
    if (m_options.clearOnly) {
        ClearWindow();
    } else {
        m_app.Step(step);
        m_renderer->RenderFrame(m_drawableWidth, m_drawableHeight);
    }
    SDL_GL_SwapWindow(m_window);
    if (!fixed && dt <= 0) {
        int fps = m_app.targetFrameRate() > 0 ? m_app.targetFrameRate() : m_options.defaultFrameRate;
        if (!m_options.vsync) m_pacer->WaitForNextFrame(fps);
    }
    return !m_app.quitRequested();
}

int SdlBackend::Run() {
    const auto started = std::chrono::steady_clock::now();
    auto timeIsUp = [&] {
        return m_options.seconds > 0 &&
               std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count() >= m_options.seconds;
    };
    int shown = 0;
    while (RunFrame()) {
        ++shown;
        if (m_options.frames > 0 && shown >= m_options.frames) break;
        if (timeIsUp()) break;
    }
    const float ran = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
    char summary[96];
    std::snprintf(summary, sizeof summary, "window showed %d frames in %.2f s", shown, ran);
    Log::Info(summary);
    if (m_options.screenshotPath.empty()) return 0;
    std::string error;
    if (!SaveScreenshot(m_options.screenshotPath, error)) {
        Log::Error(error);
        return 1;
    }
    std::fprintf(stderr, "screenshot written to %s (%dx%d)\n", m_options.screenshotPath.c_str(), m_drawableWidth, m_drawableHeight);
    return 0;
}

bool SdlBackend::ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
    // Both sizes are set even when the read fails, so callers must go by the result.
    width = m_drawableWidth;
    height = m_drawableHeight;
    return m_renderer && m_renderer->ReadPixels(nullptr, 0, 0, width, height, rgba);
}

bool SdlBackend::SaveScreenshot(const std::string& path, std::string& error) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadFrame(rgba, w, h)) {
        error = "no frame to write to " + path;
        return false;
    }
    // Alpha is the fourth byte of each pixel (3, 7, 11); blending can leave it below 255, which
    // would make the PNG see-through.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the screen is opaque
    std::vector<uint8_t> png = ImageCodec::EncodePNG(w, h, rgba);
    if (png.empty()) {
        error = "cannot encode the screenshot";
        return false;
    }
    if (!AtomicFile::Write(path, png, &error)) {
        // The right side is built first, so the reason Write stored in error ends up inside the
        // new message.
        error = "cannot write " + path + ": " + error;
        return false;
    }
    return true;
}

// The backend is destroyed before this returns, so the app must outlive the call.
int RunWindowed(App& app, const WindowOptions& options) {
    SdlBackend backend(app);
    std::string error;
    if (!backend.Open(options, error)) {
        Log::Error(error);
        return 1;
    }
    return backend.Run();
}

}  // namespace eng
