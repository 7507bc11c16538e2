#pragma once
// Setting up a headless run in which the cat repeats a WAV file, shared by `pawvella repeat`,
// the headless program's --mic and the end-to-end tests:
//     RepeatRun::HearWavFile("speech.wav");               // before the scene starts recording
//     auto* cat = RepeatRun::StartCat(app, "MainScene", "Robot", error);
// then step frames; the game's output mix is in the audio engine's recorder.
#include <string>

namespace eng {
class App;
}

namespace cat {

class RepeatStateMachine;

class RepeatRun {
public:
    // The microphone hears the file on the frame clock (any rate, resampled).
    static void HearWavFile(const std::string& path);
    // Records the game's output from now on, loads `scene` and routes its cat's voice through
    // the voice's mixer group. Null with a one-line reason in `error` when the scene, its cat
    // or the voice cannot be had.
    static RepeatStateMachine* StartCat(eng::App& app, const std::string& scene, const std::string& voice,
                                        std::string& error);
};

}  // namespace cat
