#pragma once
// Scratching on a key of the keyboard (E) for the walk scenes without a scratch button: the cat
// scratches and stops again five seconds later, as the button does.
#include "engine/scene/Component.h"

namespace cat {

class ScratchKey : public eng::Behaviour {
    PAW_COMPONENT(ScratchKey)
    static constexpr float kScratchSeconds = 5;

protected:
    void Update() override;
};

}  // namespace cat
