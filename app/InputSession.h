#pragma once
// The --input and --record options of a run: the script to replay (read and checked before the
// run starts) and the file the player's input is written to when the run ends.
#include <optional>
#include <string>

#include "engine/input/InputScript.h"

namespace eng {
class App;
}

namespace app {

class InputSession {
public:
    // False, with error, when the script cannot be read or the record path is no place for a file.
    bool Prepare(const std::string& inputFile, const std::string& recordFile, std::string& error);
    // Starts the replay (aiming at objects through ScreenTargets) and the recording.
    void Install(eng::App& app);
    // Writes the recording; false, with error, when it cannot be written.
    bool Finish(eng::App& app, std::string& error);

    // The scene the run starts in: the recording names it.
    void StartedIn(const std::string& scene) { m_startScene = scene; }

    bool replaying() const { return m_script.has_value(); }
    // The scene the replayed script names; empty when it names none.
    std::string scriptScene() const { return m_script ? m_script->scene : std::string(); }
    int lastScriptFrame() const { return m_script ? m_script->lastFrame() : 0; }

private:
    std::optional<eng::InputScript> m_script;
    std::string m_recordFile;
    std::string m_startScene;
};

}  // namespace app
