#include <gtest/gtest.h>

#include <cstring>

#include <SDL2/SDL.h>

#include <filesystem>

#include "engine/backend/sdl/GlslDialect.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "engine/io/AtomicFile.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"

namespace eng {
namespace {

// Records each pause callback in order and counts updates, so a test can tell a repeated or
// missing notification from a correct pair.
struct PauseProbe : Behaviour {
    PAW_COMPONENT(PauseProbe)
    std::vector<bool> pauses;
    int updates = 0;
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class WindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowOptions options;
        options.width = 200;
        options.height = 300;
        backend = std::make_unique<SdlBackend>(h.app());
        std::string error;
        // A machine without a display skips the test instead of failing it. GTEST_SKIP returns
        // from SetUp and keeps the test body from running.
        if (!backend->Open(options, error)) GTEST_SKIP() << "no display for the window backend: " << error;
        ASSERT_TRUE(backend->RunFrame(1.0f / 60));
    }

    // SDL copies the event into its queue, so the address of this by-value parameter need not
    // outlive the call. Nothing reacts until the next RunFrame().
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event Button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        // SDL marks mouse events it makes from touches with the id SDL_TOUCH_MOUSEID; 0 makes this
        // an ordinary mouse.
        e.button.which = 0;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }
    static SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }

    test::GameHarness h;
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(WindowBackendTest, ScreenMetricsAndDeviceComeFromTheWindow) {
    EXPECT_EQ(Screen::width(), backend->drawableWidth());
    EXPECT_EQ(Screen::height(), backend->drawableHeight());
    EXPECT_GT(Screen::dpi(), 0.0f);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
    // rfind with position 0 can only match at the start, so a result of 0 means the string begins
    // with "OpenGL ".
    EXPECT_EQ(SystemInfo::graphicsDeviceVersion().rfind("OpenGL ", 0), 0u);
    // No frame runs between the resize and the checks, so SetWindowSize must bring Screen up to
    // date by itself.
    backend->SetWindowSize(260, 340);
    EXPECT_EQ(Screen::width(), backend->drawableWidth());
    EXPECT_EQ(Screen::height(), backend->drawableHeight());
}

TEST_F(WindowBackendTest, MouseIsTouchZeroInBottomLeftPixels) {
    // Events use window units but touches use drawable pixels, which can be denser. With a scale
    // of 1, a click at (50, 100) from the top left becomes a touch at (50, 200) from the bottom
    // left.
    const float sx = static_cast<float>(backend->drawableWidth()) / 200.0f;
    const float sy = static_cast<float>(backend->drawableHeight()) / 300.0f;
    Push(Button(SDL_MOUSEBUTTONDOWN, 50, 100));
    ASSERT_TRUE(backend->RunFrame(1.0f / 60));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 50 * sx, 0.01f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, (300 - 100) * sy, 0.01f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The release goes into a frame of its own, so that the press and the release are each seen as
    // a separate one-frame edge.
    Push(Button(SDL_MOUSEBUTTONUP, 50, 100));
    ASSERT_TRUE(backend->RunFrame(1.0f / 60));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(WindowBackendTest, KeysDriveTheStickActionsAndBackKey) {
    Push(Key(SDL_KEYDOWN, SDLK_d));
    Push(Key(SDL_KEYDOWN, SDLK_UP));
    Push(Key(SDL_KEYDOWN, SDLK_k));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    ASSERT_TRUE(backend->RunFrame(1.0f / 60));
    // D and Up push along both axes at once. A diagonal kept to length 1 gives about 0.71 on each,
    // so the bound is 0.5 and not 1.
    EXPECT_GT(InputManager::ActiveDevice().LeftStick.X, 0.5f);
    EXPECT_GT(InputManager::ActiveDevice().LeftStick.Y, 0.5f);
    EXPECT_TRUE(InputManager::ActiveDevice().Action3.WasPressed);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // SDLK_AC_BACK is the key code SDL gives Android's back button, so it reaches the game as
    // Escape.
    EXPECT_EQ(SdlInput::MapKey(SDLK_AC_BACK), KeyCode::Escape);
    EXPECT_EQ(SdlInput::MapKey(SDLK_SPACE), KeyCode::Space);
    EXPECT_EQ(SdlInput::MapKey(SDLK_F11), KeyCode::F11);
}

TEST_F(WindowBackendTest, LosingFocusPausesAndRegainingResumes) {
    auto* probe = h.Create("Probe")->AddComponent<PauseProbe>();
    ASSERT_TRUE(backend->RunFrame(1.0f / 60));
    // Updates are counted from here, after a normal frame, so any growth during the pause would
    // show up.
    int updates = probe->updates;
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_TRUE(backend->RunFrame(1.0f / 60));
    EXPECT_TRUE(h.app().paused());
    EXPECT_EQ(probe->updates, updates) << "no frames while paused";
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    ASSERT_TRUE(backend->RunFrame(1.0f / 60));
    EXPECT_FALSE(h.app().paused());
    // Comparing the whole list also rejects duplicates: one pause and one resume, in that order.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_GT(probe->updates, updates);

    // Minimising and restoring must pause and resume too, without any focus event.
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    ASSERT_TRUE(backend->RunFrame(1.0f / 60));
    EXPECT_TRUE(h.app().paused());
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    ASSERT_TRUE(backend->RunFrame(1.0f / 60));
    EXPECT_FALSE(h.app().paused());
}

// A run of so many seconds is scripted (tests, the window benchmark): a window that another
// program opens on the same display takes the focus, and the run must go on all the same.
TEST(TimedWindowRunTest, KeepsGoingWhenTheFocusGoesOrTheWindowIsMinimised) {
    test::GameHarness h;
    auto* probe = h.Create("Probe")->AddComponent<PauseProbe>();
    WindowOptions options;
    options.width = 200;
    options.height = 300;
    options.seconds = 5;
    SdlBackend backend(h.app());
    std::string error;
    if (!backend.Open(options, error)) GTEST_SKIP() << "no display for the window backend: " << error;
    ASSERT_TRUE(backend.RunFrame(1.0f / 60));
    for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        const int updates = probe->updates;
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
        ASSERT_TRUE(backend.RunFrame(1.0f / 60));
        EXPECT_FALSE(h.app().paused()) << static_cast<int>(event);
        EXPECT_GT(probe->updates, updates) << static_cast<int>(event);
    }
    EXPECT_TRUE(probe->pauses.empty());
}

TEST_F(WindowBackendTest, ClosingTheWindowEndsTheLoopAndScreenshotsArePngs) {
    auto path = h.dataFolder() / "shot.png";
    std::string error;
    ASSERT_TRUE(backend->SaveScreenshot(path.string(), error)) << error;
    auto bytes = AtomicFile::ReadBytes(path);
    ASSERT_TRUE(bytes.has_value());
    // The texture starts at 1 x 1, so the size checked below can only come from the decoded image.
    Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(*bytes));
    EXPECT_EQ(shot.width(), backend->drawableWidth());
    EXPECT_EQ(shot.height(), backend->drawableHeight());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // RunFrame() returning false is how the backend tells its caller to leave the loop.
    EXPECT_FALSE(backend->RunFrame(1.0f / 60));
}

TEST(WindowOptionsTest, CommandLineValues) {
    WindowOptions o;
    std::string error;
    ASSERT_TRUE(o.ParseArguments({"--screenshot", "a.png", "--frames", "30", "--safe-area", "0,80,1080,1800", "--size",
                                  "400x700", "--vsync", "--gl", "es", "--other"},
                                 error))
        << error;
    EXPECT_EQ(o.screenshotPath, "a.png");
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(*o.safeArea, Rect(0, 80, 1080, 1800));
    EXPECT_EQ(o.width, 400);
    EXPECT_EQ(o.height, 700);
    EXPECT_TRUE(o.vsync);
    EXPECT_EQ(o.glContext, GlContextKind::Es3);
    EXPECT_EQ(WindowOptions{}.glContext, GlContextKind::DesktopCore) << "desktop core unless asked";
    EXPECT_FLOAT_EQ(o.fixedDeltaTime, 1.0f / 60.0f) << "screenshot runs step a fixed 1/60 s";

    struct Bad {
        std::vector<std::string> args;
    };
    const Bad bad[] = {{{"--frames", "0"}}, {{"--frames", "x"}}, {{"--safe-area", "1,2,3"}},
                       {{"--safe-area", "0,0,-5,10"}}, {{"--size", "big"}}, {{"--screenshot"}},
                       {{"--gl", "vulkan"}}, {{"--gl"}}};
    for (const Bad& b : bad) {
        WindowOptions w;
        EXPECT_FALSE(w.ParseArguments(b.args, error)) << b.args.front();
    }
}

TEST(GlslDialectTest, EachContextKindGetsItsVersionLineAndTheSourceStaysAsWritten) {
    const char* body = "in vec2 vUv;\nout vec4 fragColor;\nvoid main() { fragColor = vec4(vUv, 0.0, 1.0); }\n";
    EXPECT_EQ(glsl::ForContext(GlContextKind::DesktopCore, body), std::string("#version 330 core\n") + body);
    std::string es = glsl::ForContext(GlContextKind::Es3, body);
    EXPECT_EQ(es.rfind("#version 300 es\n", 0), 0u);
    for (const char* line : {"precision highp float;", "precision highp int;", "precision highp sampler2DShadow;"})
        EXPECT_NE(es.find(line), std::string::npos) << line;
    EXPECT_EQ(es.substr(es.size() - std::strlen(body)), body);
    // A source written with its own version line gets the context's instead.
    std::string withOwn = std::string("#version 330 core\n") + body;
    EXPECT_EQ(glsl::ForContext(GlContextKind::Es3, withOwn.c_str()), es);
    EXPECT_EQ(glsl::ForContext(GlContextKind::DesktopCore, withOwn.c_str()), std::string("#version 330 core\n") + body);
}

}  // namespace
}  // namespace eng
