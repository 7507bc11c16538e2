#include "app/RepeatCommand.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <CLI/CLI.hpp>

#include "app/ProgramSetup.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/App.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/voice/RepeatRun.h"
#include "game/voice/RepeatStateMachine.h"
#include "game/voice/UIMixer.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Room after the input for the last utterance: listening to its cap, playing it back, the
// second of waiting and effect tails.
float DefaultBound(double inputSeconds, const cat::RepeatStateMachine& machine) {
    return static_cast<float>(inputSeconds) + 2.0f * static_cast<float>(machine.Mic_Max_Rec_Sec) + 10.0f;
}

std::string VoiceList() {
    std::string list;
    for (const char* name : cat::UIMixer::kEffectNames) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// Warnings and errors of the game go to stderr; its diagnostics stay quiet.
class QuietLog {
public:
    QuietLog() : m_echo(eng::Log::Echo()) {
        eng::Log::SetEcho(false);
        eng::Log::SetListener([](const eng::LogEntry& entry) {
            if (entry.level != eng::LogLevel::Info) std::fprintf(stderr, "pawvella repeat: %s\n", entry.text.c_str());
        });
    }
    ~QuietLog() {
        eng::Log::SetListener(nullptr);
        eng::Log::SetEcho(m_echo);
    }

private:
    bool m_echo;
};

// A data folder of its own, so that the tool never touches the player's store.
class ScratchFolder {
public:
    ScratchFolder() : m_path(eng::DataFolder::MakeTempDir("pawvella-repeat")) {}
    ~ScratchFolder() {
        eng::DataFolder::SetRoot({});
        std::error_code ec;
        if (!m_path.empty()) fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

}  // namespace

int RepeatCommand::Fail(const std::string& message) {
    std::fprintf(stderr, "pawvella repeat: %s\n", message.c_str());
    return 1;
}

bool RepeatCommand::CheckInput() {
    eng::WavData wav;
    std::string error;
    if (!eng::WavFile::Read(m_options.input, wav, &error)) {
        Fail("cannot read input \"" + m_options.input + "\": " + error);
        return false;
    }
    if (wav.frames() == 0) {
        Fail("input \"" + m_options.input + "\" holds no samples");
        return false;
    }
    m_inputSeconds = wav.seconds();
    m_inputRate = wav.sampleRate;
    return true;
}

bool RepeatCommand::CheckVoice() const {
    if (cat::UIMixer::IsEffectName(m_options.voice)) return true;
    Fail("unknown voice \"" + m_options.voice + "\" (voices: " + VoiceList() + ")");
    return false;
}

bool RepeatCommand::CheckOutput() const {
    const fs::path out(m_options.output);
    const fs::path folder = out.has_parent_path() ? out.parent_path() : fs::path(".");
    std::error_code ec;
    if (fs::is_directory(out, ec)) {
        Fail("cannot write output \"" + m_options.output + "\": it is a folder");
        return false;
    }
    if (!fs::is_directory(folder, ec)) {
        Fail("cannot write output \"" + m_options.output + "\": folder \"" + folder.string() + "\" does not exist");
        return false;
    }
    if (::access(folder.c_str(), W_OK) != 0 || (fs::exists(out, ec) && ::access(out.c_str(), W_OK) != 0)) {
        Fail("cannot write output \"" + m_options.output + "\": permission denied");
        return false;
    }
    return true;
}

bool RepeatCommand::StartCat(eng::App& app) {
    // The voice is stored as the player's choice would be, and set on the cat's voice source.
    eng::PlayerPrefs::SetString(cat::PlayerPrefsKey::MixerName, m_options.voice);
    cat::RepeatRun::HearWavFile(m_options.input);
    std::string error;
    m_cat = cat::RepeatRun::StartCat(app, m_options.scene, m_options.voice, error);
    if (!m_cat) {
        Fail(error);
        return false;
    }
    m_reportToken = m_cat->stateChanged.Subscribe([this](cat::RepeatStates state) { Report(eng::Time::time(), state); });
    return true;
}

void RepeatCommand::Report(float time, cat::RepeatStates state) {
    std::printf("%8.3f s  %s", time, cat::RepeatStateName(state));
    if (state == cat::RepeatStates::Speak && m_cat) {
        // The utterance began half a second before it was detected.
        ++m_utterances;
        const float from = time - m_cat->hadRecSecs();
        std::printf("  utterance %d: %.3f s to %.3f s (detected at %.3f s), played to %.3f s of the clip",
                    m_utterances, from, time, from + 0.5f, m_cat->PlaybackEnd());
    }
    std::printf("\n");
}

bool RepeatCommand::RunUntilRepeated(eng::App& app) {
    const float bound = m_options.maxSeconds.value_or(DefaultBound(m_inputSeconds, *m_cat));
    const float frame = app.config().frameDeltaTime;
    std::optional<float> heardFrom;  // when the microphone began hearing the file
    for (;;) {
        app.Step();
        const float now = eng::Time::time();
        // Started during this frame, the recording hears the file from the next one on.
        if (!heardFrom && eng::Microphone::IsRecording("")) heardFrom = now;
        // The file is used up once its last samples are past the loudness window.
        const bool usedUp = heardFrom && now >= *heardFrom + static_cast<float>(m_inputSeconds) + 2 * frame;
        if (!m_cat) {
            Fail("the cat left scene \"" + m_options.scene + "\" during the run");
            return false;
        }
        if (usedUp && m_cat->currentState() == cat::RepeatStates::Idle) return true;
        if (now >= bound) {
            Fail("the cat was not back in Idle after " + std::to_string(static_cast<int>(std::lround(bound))) +
                 " s of game time (still in " + cat::RepeatStateName(m_cat->currentState()) + ")");
            return false;
        }
    }
}

bool RepeatCommand::WriteOutput(eng::App& app) const {
    auto& recorder = app.Service<eng::AudioEngine>().recorder();
    std::string error;
    const int rate = recorder.sampleRate() > 0 ? recorder.sampleRate() : app.Service<eng::AudioEngine>().sampleRate();
    if (!eng::WavFile::Write(m_options.output, recorder.samples(), recorder.channels(), rate, eng::WavFormat::Pcm16,
                             &error)) {
        Fail("cannot write output \"" + m_options.output + "\": " + error);
        return false;
    }
    std::printf("wrote %s: %.3f s at %d Hz, %d utterance%s repeated\n", m_options.output.c_str(), recorder.seconds(),
                rate, m_utterances, m_utterances == 1 ? "" : "s");
    return true;
}

int RepeatCommand::Run() {
    if (!CheckInput() || !CheckVoice() || !CheckOutput()) return 1;
    ProgramSetup::RegisterEverything();
    QuietLog quiet;
    ScratchFolder scratch;
    if (scratch.path().empty()) return Fail("cannot make a scratch data folder");

    eng::AppConfig config = ProgramSetup::MakeConfig(true, 1u);
    config.dataFolder = scratch.path().string();
    eng::App app(config);
    ProgramSetup::ConfigurePlatform(app, false);
    auto& audio = app.Service<eng::AudioEngine>();

    std::printf("%s: %.3f s at %d Hz, voice \"%s\", scene \"%s\"\n", m_options.input.c_str(), m_inputSeconds,
                m_inputRate, m_options.voice.c_str(), m_options.scene.c_str());
    if (!StartCat(app)) return 1;
    const bool repeated = RunUntilRepeated(app);
    if (m_cat) m_cat->stateChanged.Unsubscribe(m_reportToken);  // the scene's teardown is no change to report
    audio.recorder().Stop();
    const bool written = WriteOutput(app);
    std::fflush(stdout);
    return repeated && written ? 0 : 1;
}

int RunRepeatCommand(int argc, char** argv) {
    CLI::App cli{"The cat hears a WAV file and repeats it through a voice; its output is written to a WAV file.",
                 "pawvella repeat"};
    cli.footer(ProgramSetup::EnvironmentHelp());
    RepeatOptions options;
    float maxSeconds = 0;
    cli.add_option("--in", options.input, "what the cat hears (WAV, any rate and channels)")->required();
    cli.add_option("--out", options.output, "where the game's output mix goes (WAV)")->required();
    cli.add_option("--voice", options.voice, "one of: " + VoiceList())->capture_default_str();
    cli.add_option("--scene", options.scene, "the cat scene to run")->capture_default_str();
    auto* bound = cli.add_option("--max-seconds", maxSeconds, "bound on the game time of the run")
                      ->check(CLI::PositiveNumber);
    try {
        cli.parse(argc, argv);  // argv[0], "repeat", stands for the program name
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return RepeatCommand::Fail(std::string(e.what()) + " (see pawvella repeat --help)");
    }
    if (*bound) options.maxSeconds = maxSeconds;
    return RepeatCommand(std::move(options)).Run();
}

}  // namespace app
