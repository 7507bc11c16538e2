#pragma once
// The request every SDL audio device of ours opens with: float32 samples in the machine's byte
// order, fed or drained by a callback.
#include <SDL2/SDL.h>

namespace eng {

inline SDL_AudioSpec FloatAudioRequest(int rate, int channels, int bufferFrames, SDL_AudioCallback callback,
                                    void* userdata) {
    SDL_AudioSpec request{};
    request.freq = rate;
    request.format = AUDIO_F32SYS;
    request.channels = static_cast<Uint8>(channels);
    request.samples = static_cast<Uint16>(bufferFrames);
    request.callback = callback;
    request.userdata = userdata;
    return request;
}

}  // namespace eng
