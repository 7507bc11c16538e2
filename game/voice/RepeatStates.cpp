/*
 * Gives each repeat state a fixed text label through a switch on the enum value.
 */
#include "game/voice/RepeatStates.h"

namespace cat {

const char* RepeatStateName(RepeatStates state) {
    switch (state) {
        case RepeatStates::Idle: return "Idle";
        case RepeatStates::Listen: return "Listen";
        case RepeatStates::Speak: return "Speak";
        case RepeatStates::PlayAction: return "PlayAction";
        case RepeatStates::Pause: return "Pause";
        case RepeatStates::Stop: return "Stop";
        case RepeatStates::Restart: return "Restart";
    }
    // Reached for a number cast to RepeatStates that matches no case.
    return "?";
}

}  // namespace cat
