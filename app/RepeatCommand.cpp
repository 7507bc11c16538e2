#include "app/RepeatCommand.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <CLI/CLI.hpp>

#include "app/OptionValue.h"
#include "app/ProgramSetup.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/WavStreamWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/AtomicFileWriter.h"
#include "engine/io/DataFolder.h"
#include "engine/io/InputFile.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/StopSignal.h"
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
    // The recording cap counts twice, for listening and for playing back: a 4 s input with a cap
    // of 30 s gives 4 + 60 + 10 = 74 s.
    return static_cast<float>(inputSeconds) + 2.0f * static_cast<float>(machine.Mic_Max_Rec_Sec) + 10.0f;
}

std::string VoiceList() {
    std::string list;
    for (const char* name : cat::UIMixer::kEffectNames) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// Warnings and errors of the game go to stderr; its diagnostics stay quiet unless verbose.
class QuietLog {
public:
    explicit QuietLog(bool verbose) : m_echo(eng::Log::Echo()) {
        eng::Log::SetEcho(false);
        const eng::LogLevel shown = verbose ? eng::LogLevel::Debug : eng::LogLevel::Warning;
        eng::Log::SetListener([shown](const eng::LogEntry& entry) {
            if (entry.level >= shown) std::fprintf(stderr, "pawvella repeat: %s\n", entry.text.c_str());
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
        // The data root is reset before its folder is deleted, so it does not point at a removed
        // folder.
        eng::DataFolder::SetRoot({});
        // With an error_code, remove_all reports a failed delete without throwing, and an
        // exception leaving a destructor would end the program.
        std::error_code ec;
        if (!m_path.empty()) fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

}  // namespace

// Returning the code lets Run write return Fail(...); the bool methods ignore it and return false.
int RepeatCommand::Fail(const std::string& message) {
    std::fprintf(stderr, "pawvella repeat: %s\n", message.c_str());
    return 1;
}

int RepeatCommand::Refuse(const std::string& message) {
    std::fprintf(stderr, "pawvella repeat: %s (see pawvella repeat --help)\n", message.c_str());
    return 2;
}

bool RepeatCommand::CheckInput() {
    eng::WavInfo wav;
    std::string error;
    if (!eng::InputFile::Check(m_options.input, ProgramSetup::kMaxWavBytes, error) ||
        !eng::WavFile::Probe(m_options.input, wav, &error)) {
        Fail("cannot read input \"" + m_options.input + "\": " + error);
        return false;
    }
    if (wav.frames == 0) {
        Fail("input \"" + m_options.input + "\" holds no samples");
        return false;
    }
    if (wav.cutShort)
        std::fprintf(stderr, "pawvella repeat: warning: input \"%s\" is cut short; the %.3f s it holds are used\n",
                     m_options.input.c_str(), wav.seconds());
    m_inputSeconds = wav.seconds();
    m_inputRate = wav.sampleRate;
    return true;
}

bool RepeatCommand::CheckVoice() const {
    if (cat::UIMixer::IsEffectName(m_options.voice)) return true;
    Refuse("unknown voice \"" + m_options.voice + "\" (voices: " + VoiceList() + ")");
    return false;
}

bool RepeatCommand::CheckOutput() const {
    if (ToStandardOutput()) return true;  // checked when it is opened, before any frame
    std::string error;
    if (!eng::AtomicFileWriter::CheckTarget(m_options.output, &error)) {
        Fail("cannot write output: " + error);
        return false;
    }
    return true;
}

bool RepeatCommand::CheckBound() const {
    if (!m_options.maxSeconds || *m_options.maxSeconds > m_inputSeconds) return true;
    char text[200];
    std::snprintf(text, sizeof text,
                  "--max-seconds %g is too short: the input lasts %.3f s and the cat needs time after it to "
                  "repeat the last words (leave --max-seconds out for a bound that fits)",
                  *m_options.maxSeconds, m_inputSeconds);
    Refuse(text);
    return false;
}

bool RepeatCommand::StartCat(eng::App& app) {
    // The voice is stored as the player's choice would be, and set on the cat's voice source.
    eng::PlayerPrefs::SetString(cat::PlayerPrefsKey::MixerName, m_options.voice);
    cat::RepeatRun::HearWavFile(m_options.input);
    std::string error;
    m_cat = cat::RepeatRun::StartCat(app, m_options.scene, m_options.voice, error);
    // The mix is streamed to the output instead of kept: memory stays flat however long the run.
    app.Service<eng::AudioEngine>().recorder().Stop();
    app.Service<eng::AudioEngine>().recorder().Clear();
    if (!m_cat) {
        Fail(error);
        return false;
    }
    m_reports = m_cat->stateChanged.Connect([this](cat::RepeatStates state) { Report(eng::Time::time(), state); });
    return true;
}

void RepeatCommand::Report(float time, cat::RepeatStates state) {
    std::fprintf(m_report, "%8.3f s  %s", time, cat::RepeatStateName(state));
    if (state == cat::RepeatStates::Speak && m_cat) {
        // The utterance began half a second before it was detected.
        ++m_utterances;
        // Speak arrives when the utterance ends, so its start is worked back from the recorded
        // length: at 5.0 s with 2.0 s recorded, the line gives 3.0 s to 5.0 s, detected at 3.5 s.
        const float from = time - m_cat->hadRecSecs();
        std::fprintf(m_report, "  utterance %d: %.3f s to %.3f s (detected at %.3f s), played to %.3f s of the clip",
                     m_utterances, from, time, from + 0.5f, m_cat->PlaybackEnd());
    }
    std::fprintf(m_report, "\n");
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
        if (eng::StopSignal::Received()) {
            char at[32];
            std::snprintf(at, sizeof at, "%.3f", now);
            Fail(std::string("stopped by a signal at ") + at + " s of game time; what the cat said so far is written");
            return false;
        }
        if (m_writer && m_writer->failed()) return false;  // FinishOutput says why
        if (now >= bound) {
            const std::string still = cat::RepeatStateName(m_cat->currentState());
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", bound);
            Fail(m_options.maxSeconds
                     ? "--max-seconds " + std::string(seconds) + " ran out before the cat had finished (still in " +
                           still + "); give it more time"
                     : "the cat was not back in Idle after " + std::string(seconds) + " s of game time (still in " +
                           still + ")");
            return false;
        }
    }
}

bool RepeatCommand::OpenOutput(eng::App& app) {
    auto& audio = app.Service<eng::AudioEngine>();
    std::string error;
    // Channels and rate come from the audio engine, so the WAV matches the mix and not the input
    // file.
    std::unique_ptr<eng::WavStreamWriter> writer =
        eng::WavStreamWriter::Open(m_options.output, audio.channels(), audio.sampleRate(), &error);
    if (!writer) {
        Fail("cannot write output: " + error);
        return false;
    }
    // m_writer keeps its own hold on the writer, because FinishOutput needs it after the engine's
    // sink has been removed.
    m_writer = std::move(writer);
    audio.SetOutputSink(m_writer);
    return true;
}

bool RepeatCommand::FinishOutput() {
    std::string error;
    if (!m_writer->Finish(&error)) {
        Fail("cannot write output: " + error);
        return false;
    }
    std::fprintf(m_report, "wrote %s: %.3f s at %d Hz, %d utterance%s repeated\n",
                 ToStandardOutput() ? "standard output" : m_options.output.c_str(), m_writer->seconds(),
                 m_writer->sampleRate(), m_utterances, m_utterances == 1 ? "" : "s");
    return true;
}

int RepeatCommand::Run() {
    if (ToStandardOutput()) m_report = stderr;
    if (!CheckVoice()) return 2;
    if (!CheckInput() || !CheckOutput()) return 1;
    if (!CheckBound()) return 2;
    ProgramSetup::RegisterEverything();
    QuietLog quiet(m_options.verbose);
    ScratchFolder scratch;
    if (scratch.path().empty()) return Fail("cannot make a scratch data folder");

    eng::AppConfig config = ProgramSetup::MakeConfig(true, 1u);
    config.dataFolder = scratch.path().string();
    eng::App app(config);
    ProgramSetup::ConfigurePlatform(app, false);

    std::fprintf(m_report, "%s: %.3f s at %d Hz, voice \"%s\", scene \"%s\"\n", m_options.input.c_str(),
                 m_inputSeconds, m_inputRate, m_options.voice.c_str(), m_options.scene.c_str());
    if (!StartCat(app) || !OpenOutput(app)) return 1;
    const bool repeated = RunUntilRepeated(app);
    m_reports.Disconnect();  // the scene's teardown is no change to report
    app.Service<eng::AudioEngine>().SetOutputSink(nullptr);
    // A run that ran out of time still leaves what the cat said so far.
    const bool written = FinishOutput();
    std::fflush(m_report);
    if (eng::StopSignal::Stopping()) return eng::StopSignal::ExitCode();
    return repeated && written ? 0 : 1;
}

int RunRepeatCommand(int argc, char** argv) {
    eng::StopSignal::Install();
    CLI::App cli{"The cat hears a WAV file and repeats it through a voice; its output is written to a WAV file.",
                 "pawvella repeat"};
    cli.footer(ProgramSetup::EnvironmentHelp());
    RepeatOptions options;
    cli.add_option("--in", options.input, "what the cat hears (WAV, any rate and channels)")->required();
    cli.add_option("--out", options.output, "where the game's output mix goes (WAV; - for standard output)")
        ->required();
    cli.add_option("--voice", options.voice, "one of: " + VoiceList())->capture_default_str();
    cli.add_option("--scene", options.scene, "the cat scene to run")->capture_default_str();
    std::string maxSecondsText;
    auto* bound = cli.add_option("--max-seconds", maxSecondsText, "bound on the game time of the run (above 0)");
    cli.add_flag("--verbose", options.verbose, "also show the game's log lines, details included");
    try {
        cli.parse(argc, argv);  // argv[0], "repeat", stands for the program name
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return RepeatCommand::Refuse(e.what());
    }
    if (*bound) {
        std::string error;
        auto seconds = OptionValue::PositiveNumber("--max-seconds", maxSecondsText, "seconds", error);
        if (!seconds) return RepeatCommand::Refuse(error);
        options.maxSeconds = static_cast<float>(*seconds);
    }
    return RepeatCommand(std::move(options)).Run();
}

}  // namespace app
