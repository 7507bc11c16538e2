#pragma once
// An input script: device events at frames, as JSON (the format is in this module's README).
//     std::string error;
//     auto script = InputScript::Load("run.json", error);   // nullopt: error names file and event
//     input.PlayScript(*script);
// Frame N is the run's Nth frame (Time::frameCount() == N while it runs, the first frame is 1);
// its events are applied before that frame samples input, in file order. A pointer event may aim
// at a named scene object ("at") instead of pixels; the player asks its target locator where that
// object is on screen when the event is due.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

namespace eng {

struct InputScriptEvent {
    int frame = 1;
    InputEvent event;
    std::string target;  // object path to aim at; empty: event.value holds the pixels
    std::string typed;   // a "text" event: typed characters (event is unused)
};

class InputScript {
public:
    // What a script may say, so that no number wraps or runs the program for ever: frames up to a
    // day at 60 frames a second, positions within a million pixels, screens up to 16384 a side.
    static constexpr int kMaxFrame = 86400 * 60;
    static constexpr int kMaxCoordinate = 1'000'000;
    static constexpr int kMaxScreenSide = 16384;

    std::vector<InputScriptEvent> events;  // ordered by frame, file order within a frame
    std::optional<Vector2> screen;         // the screen size the pixel positions were taken on
    std::string scene;                     // the scene the script starts in; empty: not said

    static std::optional<InputScript> Parse(const std::string& text, const std::string& sourceName, std::string& error);
    // A regular file of at most kMaxFileBytes; anything else is refused before it is read.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
    std::string ToJsonText() const;
    bool Save(const std::string& path, std::string& error) const;

    void Add(int frame, const InputEvent& event, std::string target = {});
    void AddText(int frame, std::string typed);
    int lastFrame() const { return events.empty() ? 0 : events.back().frame; }
};

}  // namespace eng
