#pragma once
// The request every SDL audio device of ours opens with: float32 samples in the machine's byte
// order, fed or drained by a callback.
#include <SDL2/SDL.h>

namespace eng {

inline SDL_AudioSpec FloatAudioRequest(int rate, int channels, int bufferFrames, SDL_AudioCallback callback,
                                    void* userdata) {
    SDL_AudioSpec spec{};
    spec.freq = rate;
    spec.format = AUDIO_F32SYS;
    spec.channels = static_cast<Uint8>(channels);
    spec.samples = static_cast<Uint16>(bufferFrames);
    spec.callback = callback;
    spec.userdata = userdata;
    return spec;
}

}  // namespace eng
