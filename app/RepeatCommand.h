#pragma once
// `pawvella repeat --in speech.wav --voice Robot --out cat.wav`: the cat hears a WAV file and
// repeats it. The real repeat machine runs in a headless cat scene on the virtual clock, its
// microphone fed by the file (any rate, resampled to the capture rate); the run lasts until
// the file is used up and the cat is back in Idle, within a bound on game time. The game's
// output mix is streamed to the output file as it is made (memory stays flat however long the
// input), and every state change is printed with its time. `--out -` writes the WAV to standard
// output; the report then goes to standard error. Errors (unreadable input, unknown voice, an
// output that is not a regular file or whose folder is missing, a cat whose voice is not wired,
// a bound shorter than the input) are one line on stderr before any work, and a non-zero exit:
// 2 for what the command line asks wrongly (an option, a voice, a bound), 1 for the rest.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EventConnection.h"
#include "engine/scene/Ref.h"
#include "game/voice/RepeatStates.h"

namespace eng {
class App;
class WavStreamWriter;
}

namespace cat {
class RepeatStateMachine;
}

namespace app {

struct RepeatOptions {
    std::string input;
    std::string output;
    std::string voice = "Child";
    std::string scene = "MainScene";
    std::optional<float> maxSeconds;  // none: the input's length plus room for the last repeat
    bool verbose = false;             // the game's log lines are shown, not only its warnings
};

class RepeatCommand {
public:
    explicit RepeatCommand(RepeatOptions options) : m_options(std::move(options)) {}
    // The exit code: 0 done, 1 what was asked cannot be done, 2 a command line it cannot follow.
    int Run();
    // Prints the one-line error; returns the exit code 1.
    static int Fail(const std::string& message);
    // Prints the one-line refusal of the command line; returns the exit code 2.
    static int Refuse(const std::string& message);

private:
    bool CheckInput();
    bool CheckVoice() const;
    bool CheckOutput() const;
    bool CheckBound() const;
    bool StartCat(eng::App& app);
    bool OpenOutput(eng::App& app);
    bool RunUntilRepeated(eng::App& app);
    bool FinishOutput();
    void Report(float time, cat::RepeatStates state);
    bool ToStandardOutput() const { return m_options.output == "-"; }

    RepeatOptions m_options;
    std::FILE* m_report = stdout;  // the report moves to stderr when the WAV goes to stdout
    double m_inputSeconds = 0;
    int m_inputRate = 0;
    std::shared_ptr<eng::WavStreamWriter> m_writer;
    eng::Ref<cat::RepeatStateMachine> m_cat;  // null once the cat is gone
    eng::EventConnection m_reports;
    int m_utterances = 0;
};

// Entry from the program: argv[0] is "repeat".
int RunRepeatCommand(int argc, char** argv);

}  // namespace app
