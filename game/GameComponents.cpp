#include "game/GameComponents.h"

#include "game/startup/StartupComponents.h"

namespace cat {

void RegisterGameComponents() { RegisterStartupComponents(); }

}  // namespace cat
