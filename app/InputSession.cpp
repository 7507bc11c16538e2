#include "app/InputSession.h"

#include "app/ScreenTargets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputService.h"
#include "engine/io/AtomicFileWriter.h"
#include "engine/scene/App.h"

namespace app {
namespace {

// The program writes only where a regular file or nothing stands, inside a folder that exists.
bool RecordPathUsable(const std::string& path, std::string& error) {
    std::string why;
    if (eng::AtomicFileWriter::CheckTarget(path, &why)) return true;
    error = "cannot write --record: " + why;
    return false;
}

}  // namespace

bool InputSession::Prepare(const std::string& inputFile, const std::string& recordFile, std::string& error) {
    if (!inputFile.empty()) {
        m_script = eng::InputScript::Load(inputFile, error);
        if (!m_script) return false;
    }
    if (!recordFile.empty() && !RecordPathUsable(recordFile, error)) return false;
    // Stored only after the check has passed; an empty path means no recording to Install.
    m_recordFile = recordFile;
    return true;
}

void InputSession::Install(eng::App& app) {
    auto& input = app.Service<eng::InputService>();
    if (m_script) input.PlayScript(*m_script).SetTargetLocator(&ScreenTargets::Locate);
    if (!m_recordFile.empty()) input.StartRecording();
}

bool InputSession::Finish(eng::App& app, std::string& error) {
    auto& input = app.Service<eng::InputService>();
    if (auto* player = input.scriptPlayer(); player && !player->finished())
        eng::Log::Warning("the run ended at frame " + std::to_string(eng::Time::frameCount()) +
                          ", before the input script did (frame " + std::to_string(player->lastFrame()) + ")");
    eng::InputRecorder* recorder = input.recorder();
    if (!recorder) return true;
    eng::InputScript script = recorder->script();
    script.scene = m_startScene;
    if (!script.Save(m_recordFile, error)) return false;
    eng::Log::Info("recorded " + std::to_string(recorder->eventCount()) + " input events to " + m_recordFile);
    return true;
}

}  // namespace app
