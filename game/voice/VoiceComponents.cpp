/*
 * Registers the three voice component types, then the panel's named actions, which a scene's
 * buttons refer to by text such as "ShowPanel".
 */
#include "game/voice/VoiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/voice/ListenMark.h"
#include "game/voice/RepeatStateMachine.h"
#include "game/voice/UIMixer.h"

namespace cat {

void RegisterVoiceComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<RepeatStateMachine>();
    ComponentRegistry::Register<UIMixer>();
    ComponentRegistry::Register<ListenMark>();
    UIMixer::RegisterActions();
}

}  // namespace cat
