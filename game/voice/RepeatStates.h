#pragma once
// The states of the cat's voice repeat. Restart is a request only: asking for it enters Idle,
// also out of Stop; it is never the stored state.
#include <cstdint>

namespace cat {

enum class RepeatStates : int32_t {
    Idle = 0,        // microphone running, waiting for the player to speak
    Listen = 1,      // the player speaks; the utterance is captured
    Speak = 2,       // the cat plays the utterance back, then waits for the output to fall quiet
    PlayAction = 3,  // the cat is busy with something else
    Pause = 4,       // halted: app paused, component inactive, or the cat is being walked
    Stop = 5,        // halted without microphone permission; left by Restart or a pause
    Restart = 6,     // request only
};

const char* RepeatStateName(RepeatStates state);

}  // namespace cat
