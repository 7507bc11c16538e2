#include "game/voice/VoiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/voice/RepeatStateMachine.h"

namespace cat {

void RegisterVoiceComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<RepeatStateMachine>();
}

}  // namespace cat
