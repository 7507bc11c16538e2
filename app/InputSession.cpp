#include "app/InputSession.h"

#include <filesystem>

#include "app/ScreenTargets.h"
#include "engine/scene/App.h"
#include "engine/core/Log.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputService.h"

namespace app {
namespace {

// The program writes only where a regular file or nothing stands, inside a folder that exists.
bool RecordPathUsable(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    auto status = fs::status(target, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        error = "--record: " + path + " is not a regular file";
        return false;
    }
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) {
        error = "--record: folder " + folder.string() + " does not exist";
        return false;
    }
    return true;
}

}  // namespace

bool InputSession::Prepare(const std::string& inputFile, const std::string& recordFile, std::string& error) {
    if (!inputFile.empty()) {
        m_script = eng::InputScript::Load(inputFile, error);
        if (!m_script) return false;
    }
    if (!recordFile.empty() && !RecordPathUsable(recordFile, error)) return false;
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
    if (!recorder->Save(m_recordFile, error)) return false;
    eng::Log::Info("recorded " + std::to_string(recorder->eventCount()) + " input events to " + m_recordFile);
    return true;
}

}  // namespace app
