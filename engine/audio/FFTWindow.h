#pragma once
// Windows for AudioEngine::GetSpectrumData.
#include <cstdint>

namespace eng {

enum class FFTWindow : int32_t { Rectangular = 0, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

}  // namespace eng
