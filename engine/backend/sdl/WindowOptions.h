#pragma once
// How the desktop window runs: size, pacing, a simulated notch, the kind of OpenGL context, and
// the screenshot mode (render `frames` frames at a fixed step and write the last one to a PNG).
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/GlContextKind.h"
#include "engine/math/Rect.h"

namespace eng {

struct WindowOptions {
    std::string title = "Pawvella";
    int width = 540;    // window size in points; a portrait phone shape by default
    int height = 960;
    bool fullscreen = false;
    bool vsync = false;  // pacing follows the app's target frame rate instead
    int defaultFrameRate = 60;  // when the app asks for none (-1)
    std::optional<Rect> safeArea;  // pixels, origin bottom-left; none: the whole window
    std::string screenshotPath;    // with frames > 0: write the last frame here and stop
    int frames = 0;                // > 0: stop after this many frames
    float seconds = 0;             // > 0: stop after this much real time
    float fixedDeltaTime = 0;      // > 0: every frame advances the game by this, without pacing
    bool hidden = false;           // no visible window (tests); rendering is unchanged
    bool clearOnly = false;        // the window only clears and swaps at the frame rate, running
                                   // no game: the floor a window benchmark measures against
    GlContextKind glContext = GlContextKind::DesktopCore;

    // "x,y,w,h" in pixels; false when the text is not four numbers with w, h > 0.
    static bool ParseSafeArea(const std::string& text, Rect& area);
    // Reads --screenshot FILE, --frames N, --safe-area x,y,w,h, --size WxH, --fullscreen,
    // --vsync, --clear-only and --gl core|es from argv, leaving other arguments alone. False with a message on
    // a bad value.
    bool ParseArguments(const std::vector<std::string>& arguments, std::string& error);
};

}  // namespace eng
