#pragma once
// An input script: device events at frames, as JSON (the format is in this module's README).
//     std::string error;
//     auto script = InputScript::Load("run.json", error);   // nullopt: error names file and event
//     input.PlayScript(*script);
// Frame N is the run's Nth frame (Time::frameCount() == N while it runs, the first frame is 1);
// its events are applied before that frame samples input, in file order. A pointer event may aim
// at a named scene object ("at") instead of pixels; the player asks its target locator where that
// object is on screen when the event is due.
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
    std::vector<InputScriptEvent> events;  // ordered by frame, file order within a frame
    std::optional<Vector2> screen;         // the screen size the pixel positions were taken on

    static std::optional<InputScript> Parse(const std::string& text, const std::string& sourceName, std::string& error);
    static std::optional<InputScript> Load(const std::string& path, std::string& error);
    std::string ToJsonText() const;
    bool Save(const std::string& path, std::string& error) const;

    void Add(int frame, const InputEvent& event, std::string target = {});
    void AddText(int frame, std::string typed);
    int lastFrame() const { return events.empty() ? 0 : events.back().frame; }
};

}  // namespace eng
