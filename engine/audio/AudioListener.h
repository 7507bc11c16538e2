#pragma once
// Facade over the current App's audio output, as game code reads it:
//     AudioListener::GetSpectrumData(spectrum, 0, FFTWindow::Rectangular);
#include <span>

#include "engine/audio/FFTWindow.h"

namespace eng {

class AudioListener {
public:
    static void GetSpectrumData(std::span<float> samples, int channel, FFTWindow window);
    static void GetOutputData(std::span<float> samples, int channel);
    static float volume();
    static void volume(float value);
    static bool pause();
    static void pause(bool value);
};

}  // namespace eng
