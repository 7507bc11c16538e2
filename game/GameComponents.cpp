#include "game/GameComponents.h"

#include "game/startup/StartupComponents.h"
#include "game/voice/VoiceComponents.h"

namespace cat {

void RegisterGameComponents() {
    RegisterStartupComponents();
    RegisterVoiceComponents();
}

}  // namespace cat
