#pragma once
// Switches its object off once its particle effect has played out, so an effect that is only
// ever switched on (the landing dust) plays again the next time.
#include "engine/scene/Component.h"

namespace cat {

class HideWhenPlayed : public eng::Behaviour {
    PAW_COMPONENT(HideWhenPlayed)

protected:
    void LateUpdate() override;
};

}  // namespace cat
