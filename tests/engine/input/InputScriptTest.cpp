#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/scene/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputService.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/PlatformService.h"

namespace eng {
namespace {

// Shared by the fixture and by both Apps of the recording test, so the live and the replayed run
// start from the same configuration.
AppConfig StorelessConfig() {
    AppConfig c;
    c.openStore = false;
    return c;
}

// A parse error fails the test without stopping it, so an empty script is returned instead of
// reading an empty optional. The name "run.json" just labels messages here; the text is parsed
// from memory.
InputScript ParseOrFail(const std::string& text) {
    std::string error;
    auto script = InputScript::Parse(text, "run.json", error);
    EXPECT_TRUE(script.has_value()) << error;
    return script.value_or(InputScript{});
}

TEST(InputScript, RefusesBadScriptsNamingTheFileTheEventAndTheField) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({ "events": [ )", "run.json:1:"},
        {R"([ ])", "run.json: an input script is an object with an \"events\" list"},
        {R"({ "events": [ { "type": "keyDown", "key": "A" } ] })", "run.json: event 1: \"frame\" is missing"},
        {R"({ "events": [ { "frame": 0, "type": "keyDown", "key": "A" } ] })",
         "run.json: event 1 (frame 0): \"frame\" counts from 1"},
        {R"({ "events": [ { "frame": 2.5, "type": "keyDown", "key": "A" } ] })",
         "run.json: event 1: \"frame\" must be a whole number"},
        {R"({ "events": [ { "frame": 1, "type": "keyDown", "key": "A" }, { "frame": 3, "type": "jump" } ] })",
         "run.json: event 2 (frame 3): unknown type \"jump\""},
        {R"({ "events": [ { "frame": 1, "type": "keyDown", "key": "Hyper" } ] })",
         "run.json: event 1 (frame 1): unknown key \"Hyper\""},
        {R"({ "events": [ { "frame": 1, "type": "pointerDown", "x": 3 } ] })",
         "run.json: event 1 (frame 1): \"y\" must be a number"},
        {R"({ "events": [ { "frame": 1, "type": "pointerDown", "at": "" } ] })",
         "run.json: event 1 (frame 1): \"at\" must name an object"},
        {R"({ "events": [ { "frame": 1, "type": "buttonDown", "button": 4 } ] })",
         "run.json: event 1 (frame 1): action \"button\" is 1, 2 or 3"},
        {R"({ "events": [ { "frame": 1, "type": "stick", "x": 2, "y": 0 } ] })",
         "run.json: event 1 (frame 1): stick \"x\" and \"y\" lie in -1..1"},
        {R"({ "events": [ { "frame": 1, "type": "mouseDown", "button": 3, "x": 1, "y": 1 } ] })",
         "run.json: event 1 (frame 1): mouse \"button\" is 0, 1 or 2"},
        {R"({ "screen": [0, 720], "events": [] })", "run.json: \"screen\" is [width, height] in pixels"},
        {R"({ "scene": "", "events": [] })", "run.json: \"scene\" is the name of the scene the script starts in"},
        // Numbers that would wrap or run the program for ever, each named with its event.
        {R"({ "events": [ { "frame": 4294967297, "type": "tap", "x": 1, "y": 1 } ] })",
         "run.json: event 1 (frame 4294967297): \"frame\" is out of range"},
        {R"({ "events": [ { "frame": 1, "type": "tap", "x": 1, "y": 1 }, { "frame": 5184001, "type": "keyDown", "key": "A" } ] })",
         "run.json: event 2 (frame 5184001): \"frame\" is at most 5184000"},
        {R"({ "events": [ { "frame": 2, "type": "pointerDown", "x": 1e300, "y": 1 } ] })",
         "run.json: event 1 (frame 2): \"x\" lies in -1000000..1000000"},
        {R"({ "events": [ { "frame": 2, "type": "pointerDown", "finger": 99999999999, "x": 1, "y": 1 } ] })",
         "run.json: event 1 (frame 2): \"finger\" is out of range"},
        {R"({ "screen": [1e9, 720], "events": [] })", "run.json: \"screen\" is [width, height] in pixels, each 1..16384"},
        {R"({ "scene": 3, "events": [] })", "run.json: \"scene\" is the name of the scene the script starts in"},
        {R"({ "events": [ { "frame": 1, "type": "text" } ] })",
         "run.json: event 1 (frame 1): \"text\" must be the characters typed"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "run.json", error).has_value()) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nfor: " << c.text;
    }
    std::string error;
    EXPECT_FALSE(InputScript::Load("/no/such/script.json", error));
    EXPECT_EQ(error, "/no/such/script.json: cannot read file");
}

TEST(InputScript, OnlyARegularFileOfBoundedSizeIsRead) {
    const auto folder = DataFolder::MakeTempDir("pawvella-script");
    const auto fifo = folder / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = folder / "huge.json";
    std::ofstream(huge).put('{');
    std::filesystem::resize_file(huge, InputScript::kMaxFileBytes + 1);  // sparse: nothing is written
    struct Case {
        std::string path, error;
    };
    const Case cases[] = {
        {"/dev/zero", "/dev/zero: cannot read file: it is a device, not a regular file"},
        {fifo.string(), fifo.string() + ": cannot read file: it is a pipe, not a regular file"},
        {folder.string(), folder.string() + ": cannot read file: it is a folder, not a regular file"},
        {huge.string(), huge.string() + ": cannot read file: 67108865 bytes, more than the limit of 67108864"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Load(c.path, error)) << c.path;
        EXPECT_EQ(error, c.error);
    }
    std::filesystem::remove_all(folder);
}

TEST(InputScript, ReadsEveryKindOfEventInFrameOrderAndWritesItBackUnchanged) {
    InputScript script = ParseOrFail(R"({ "scene": "MainScene", "screen": [1280, 720], "events": [
        { "frame": 5, "type": "keyDown", "key": "Space" },
        { "frame": 2, "type": "tap", "at": "Canvas/Play" },
        { "frame": 5, "type": "keyUp", "key": "F11" },
        { "frame": 6, "type": "pointerDown", "finger": 1, "x": 10, "y": 20.5 },
        { "frame": 7, "type": "pointerMove", "finger": 1, "x": 12, "y": 20.5 },
        { "frame": 8, "type": "pointerCancel", "finger": 1 },
        { "frame": 9, "type": "mouseDown", "button": 1, "x": 3, "y": 4 },
        { "frame": 9, "type": "mouseMove", "x": 5, "y": 6 },
        { "frame": 9, "type": "scroll", "x": 0, "y": -1 },
        { "frame": 10, "type": "stick", "x": 0.5, "y": -1 },
        { "frame": 11, "type": "buttonDown", "button": 2 },
        { "frame": 12, "type": "buttonUp", "button": 2 } ] })");
    ASSERT_EQ(script.events.size(), 13u) << "a tap is a press and, a frame later, a release";
    ASSERT_TRUE(script.screen.has_value());
    EXPECT_EQ(*script.screen, Vector2(1280, 720));

    std::vector<int> frames;
    for (const auto& e : script.events) frames.push_back(e.frame);
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 5, 5, 6, 7, 8, 9, 9, 9, 10, 11, 12}));
    EXPECT_EQ(script.events[0].event.type, InputEventType::TouchDown);
    EXPECT_EQ(script.events[1].event.type, InputEventType::TouchUp);
    EXPECT_EQ(script.events[1].target, "Canvas/Play");
    EXPECT_EQ(script.events[2].event.code, static_cast<int>(KeyCode::Space));
    EXPECT_EQ(script.events[3].event.code, static_cast<int>(KeyCode::F11)) << "same frame: file order";
    EXPECT_EQ(script.events[4].event.code, 1);
    EXPECT_EQ(script.events[4].event.value, Vector2(10, 20.5f));
    EXPECT_EQ(script.events[10].event.value, Vector2(0.5f, -1));
    EXPECT_TRUE(script.events[11].event.pressed);
    EXPECT_FALSE(script.events[12].event.pressed);

    InputScript again = ParseOrFail(script.ToJsonText());
    ASSERT_EQ(again.events.size(), script.events.size());
    EXPECT_EQ(again.screen, script.screen);
    EXPECT_EQ(again.scene, "MainScene");
    for (size_t i = 0; i < script.events.size(); ++i) {
        const auto& a = script.events[i];
        const auto& b = again.events[i];
        EXPECT_EQ(a.frame, b.frame) << i;
        EXPECT_EQ(a.event.type, b.event.type) << i;
        EXPECT_EQ(a.event.code, b.event.code) << i;
        EXPECT_EQ(a.event.value, b.event.value) << i;
        EXPECT_EQ(a.event.pressed, b.event.pressed) << i;
        EXPECT_EQ(a.target, b.target) << i;
    }
}

class InputScriptRun : public ::testing::Test {
protected:
    // The screen size matters to the scaling test, which expects script pixels to be converted to
    // 1280 x 720.
    InputScriptRun() : app(StorelessConfig()), input(app.Service<InputService>()) {
        app.Service<PlatformService>().SetScreenSize(1280, 720, 96);
    }
    // Must stay declared before input, which refers to a service obtained from this App; members
    // are initialised in this order.
    App app;
    InputService& input;
};

TEST_F(InputScriptRun, EventsArriveOnTheFrameTheScriptNames) {
    input.PlayScript(ParseOrFail(R"({ "events": [
        { "frame": 3, "type": "pointerDown", "x": 100, "y": 50 },
        { "frame": 3, "type": "pointerUp", "x": 100, "y": 50 },
        { "frame": 5, "type": "keyDown", "key": "J" },
        { "frame": 6, "type": "stick", "x": 0, "y": 1 },
        { "frame": 6, "type": "buttonDown", "button": 1 },
        { "frame": 8, "type": "keyUp", "key": "J" },
        { "frame": 8, "type": "stick", "x": 0, "y": 0 },
        { "frame": 8, "type": "buttonUp", "button": 1 } ] })"));
    // The two pointer flags and action1Pressed mark a change and hold for one frame, while action2
    // and stickY last as long as the input is held.
    struct Seen {
        bool pointerDown, pointerUp, action2, action1Pressed;
        float stickY;
    };
    std::vector<Seen> seen;
    for (int frame = 1; frame <= 9; ++frame) {
        app.Step();
        // Script frames are matched against this counter, which reads 1 after the first step.
        // Fatal, since a shifted count would make the later rows meaningless.
        ASSERT_EQ(Time::frameCount(), frame);
        const InputDevice& d = InputManager::ActiveDevice();
        seen.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), d.Action2.IsPressed,
                        d.Action1.WasPressed, d.LeftStick.Y});
    }
    // Row i stands for frame i + 1. J is down on frames 5 to 7 and shows up as Action2. Button 1
    // goes down on frame 6, and WasPressed is true there but false on 7, although the release
    // comes on 8.
    const Seen expected[] = {
        {false, false, false, false, 0}, {false, false, false, false, 0},
        {true, false, false, false, 0},  // the press at frame 3
        {false, true, false, false, 0},  // its release waits one frame, as live input would
        {false, false, true, false, 0},  {false, false, true, true, 1},  {false, false, true, false, 1},
        {false, false, false, false, 0}, {false, false, false, false, 0},
    };
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(seen[i].pointerDown, expected[i].pointerDown) << "frame " << i + 1;
        EXPECT_EQ(seen[i].pointerUp, expected[i].pointerUp) << "frame " << i + 1;
        EXPECT_EQ(seen[i].action2, expected[i].action2) << "frame " << i + 1;
        EXPECT_EQ(seen[i].action1Pressed, expected[i].action1Pressed) << "frame " << i + 1;
        EXPECT_EQ(seen[i].stickY, expected[i].stickY) << "frame " << i + 1;
    }
    // The last events are due on frame 8, so after nine steps nothing is left to play.
    EXPECT_TRUE(input.scriptPlayer()->finished());
}

TEST_F(InputScriptRun, TypedTextArrivesOnItsFrameAndIsWrittenBack) {
    const char* text = R"({ "events": [
        { "frame": 2, "type": "keyDown", "key": "A" },
        { "frame": 2, "type": "text", "text": "Kit Cat" },
        { "frame": 3, "type": "keyUp", "key": "A" } ] })";
    InputScript script = ParseOrFail(text);
    ASSERT_EQ(script.events.size(), 3u);
    EXPECT_EQ(script.events[1].typed, "Kit Cat");
    EXPECT_EQ(ParseOrFail(script.ToJsonText()).events[1].typed, "Kit Cat");
    input.PlayScript(script);
    std::vector<std::string> typed;
    for (int frame = 1; frame <= 3; ++frame) {
        app.Step();
        typed.push_back(Input::inputString());
    }
    EXPECT_EQ(typed, (std::vector<std::string>{"", "Kit Cat", ""}));
}

TEST_F(InputScriptRun, NamedTargetsAskTheLocatorAndMissingOnesAreSkippedWithAWarning) {
    auto& player = input.PlayScript(ParseOrFail(R"({ "events": [
        { "frame": 1, "type": "pointerDown", "at": "Cat/Head" },
        { "frame": 2, "type": "pointerMove", "at": "Nowhere" },
        { "frame": 3, "type": "pointerUp", "at": "Cat/Head" } ] })"));
    std::vector<std::string> asked;
    // Set before the first step, because a target is looked up when its event falls due. The
    // return type is spelled out since the two returns, a Vector2 and nullopt, would not deduce to
    // one type.
    player.SetTargetLocator([&](const std::string& path) -> std::optional<Vector2> {
        asked.push_back(path);
        if (path == "Cat/Head") return Vector2(640, 400);
        return std::nullopt;
    });
    // Clears earlier messages so that the warning found below comes from these steps.
    Log::ClearCaptured();
    app.Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(640, 400, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    app.Step();
    EXPECT_TRUE(Log::Contains("input script: frame 2: no object \"Nowhere\" on screen to aim at; event skipped",
                              LogLevel::Warning));
    // The skipped move does not hold back later events: the release still arrives, and it asks for
    // Cat/Head again instead of reusing the first answer.
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(asked, (std::vector<std::string>{"Cat/Head", "Nowhere", "Cat/Head"}));
    EXPECT_EQ(player.skipped(), 1);
}

TEST_F(InputScriptRun, PixelsTakenOnAnotherScreenSizeAreScaledToThisOne) {
    // Going from 640 x 360 to 1280 x 720 doubles both axes, so (320, 90) becomes (640, 180).
    input.PlayScript(ParseOrFail(R"({ "screen": [640, 360], "events": [
        { "frame": 1, "type": "pointerDown", "x": 320, "y": 90 } ] })"));
    app.Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(640, 180, 0));
}

TEST_F(InputScriptRun, GamepadAddsToKeysAndIsLetGoOfOnPause) {
    // The arrow key adds (0, 1) to the stick's (0.6, 0). The sum is about 1.17 long, so it has to
    // be shortened to reach the length of 1 checked below.
    input.SetGamepadStick({0.6f, 0});
    input.KeyDown(KeyCode::UpArrow);
    input.SetGamepadButton(3, true);
    app.Step();
    const InputDevice& d = InputManager::ActiveDevice();
    EXPECT_NEAR(d.LeftStick.Value().magnitude(), 1.0f, 1e-5f) << "never longer than 1";
    EXPECT_GT(d.LeftStick.X, 0.0f);
    EXPECT_TRUE(d.Action3.WasPressed);
    // No key or button release was sent, so the centred stick and the released Action3 come from
    // the pause. The arrow key's share is dropped too, not just the gamepad's.
    app.SetPaused(true);
    app.Step();
    EXPECT_TRUE(d.LeftStick.IsCentred());
    EXPECT_FALSE(d.Action3.IsPressed);
}

// What a recorder writes down, replayed into a fresh App, gives the game the same input frame by
// frame: press/release splitting, move coalescing and frame numbering all agree.
TEST(InputRecording, AReplayedRecordingReadsTheSameAsTheLiveRun) {
    // One frame of input as game code reads it. The defaulted comparison covers every member, so
    // one added here is compared without further changes.
    struct Sample {
        int touches;
        TouchPhase phase;
        Vector3 mouse;
        bool space;
        Vector2 stick;
        bool action1;
        bool operator==(const Sample&) const = default;
    };
    auto sample = [] {
        return Sample{Input::touchCount(), Input::GetTouch(0).phase, Input::mousePosition(), Input::GetKey(KeyCode::Space),
                      InputManager::ActiveDevice().LeftStick.Value(), InputManager::ActiveDevice().Action1.IsPressed};
    };
    // Device events reported between frames, as a window's event loop reports them.
    auto live = [](InputService& in, int frame) {
        switch (frame) {
            case 2: in.MouseButtonDown(0, {10, 10}); break;
            case 3: in.MouseMove({20, 15}); in.MouseMove({30, 20}); break;  // two moves, one frame
            case 4: in.MouseButtonUp(0, {30, 20}); in.KeyDown(KeyCode::Space); in.KeyUp(KeyCode::Space); break;
            // Space is pressed and released between the same two frames, yet the sample for frame
            // 4 must still show it held, so the release has to wait as the pointer's does.
            case 5: in.SetGamepadStick({0.25f, 0.5f}); in.SetVirtualButton(1, true); break;
            case 7: in.SetGamepadStick({}); in.SetVirtualButton(1, false); in.TouchDown(2, {5, 5}); break;
            case 8: in.TouchUp(2, {6, 6}); break;
            default: break;
        }
    };
    std::vector<Sample> liveSamples, replaySamples;
    // Kept outside the blocks, because each App ends with its block and the script must pass from
    // the first to the second.
    InputScript recorded;
    {
        App app(StorelessConfig());
        auto& in = app.Service<InputService>();
        // Recording starts before the first mouse move so that this move is caught as well.
        InputRecorder& recorder = in.StartRecording();
        in.MouseMove({1, 2});  // before the first frame, as a window reports where the mouse is
        for (int frame = 1; frame <= 10; ++frame) {
            live(in, frame);
            app.Step();
            liveSamples.push_back(sample());
        }
        // Copied out, since the recorder was obtained from a service of the App that is about to
        // end.
        recorded = recorder.script();
        // The ten are the early move, the mouse press, one merged move, the mouse release, Space
        // down and up, two stick changes, and the touch's start and end.
        EXPECT_EQ(recorder.eventCount(), 10u) << "one move per frame, and no on-screen button";
        EXPECT_EQ(recorder.script().events.front().frame, 1) << "what came before the first frame is the first's";
    }
    {
        App app(StorelessConfig());
        auto& in = app.Service<InputService>();
        std::string error;
        // Replays from the written text, not the script in memory, so a value lost or rounded in
        // writing would show up as a differing sample.
        auto reread = InputScript::Parse(recorded.ToJsonText(), "recorded", error);
        ASSERT_TRUE(reread) << error;
        in.PlayScript(*reread);
        // Runs the same ten frames as the live loop, so samples with the same index belong to the
        // same frame.
        for (int frame = 1; frame <= 10; ++frame) {
            // The on-screen button is no device: it follows from touches, and was not recorded.
            if (frame == 5) in.SetVirtualButton(1, true);
            if (frame == 7) in.SetVirtualButton(1, false);
            app.Step();
            replaySamples.push_back(sample());
        }
    }
    ASSERT_EQ(liveSamples.size(), replaySamples.size());
    for (size_t i = 0; i < liveSamples.size(); ++i) EXPECT_TRUE(liveSamples[i] == replaySamples[i]) << "frame " << i + 1;
    // Equal samples alone would also result if neither run saw any input. These two fix real
    // values: the last of the merged moves on frame 3 and the key on frame 4.
    EXPECT_EQ(liveSamples[2].mouse, Vector3(30, 20, 0));
    EXPECT_TRUE(liveSamples[3].space);
}

}  // namespace
}  // namespace eng
