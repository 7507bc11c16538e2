#pragma once
// The pup's tree task that nudges its ball: when the ball is within `reach` it gets an impulse of
// `strength` away from the pup, bent towards `home` by `homePull` (so the game stays in the pup's
// corner of the room), `nudges` counts one more and the task succeeds; a ball out of reach, or
// one without a body, fails.
#include "engine/bt/Action.h"
#include "engine/bt/SharedTypes.h"

namespace app {

class NudgeBall : public eng::bt::Action {
    PAW_TASK(NudgeBall)
    eng::bt::SharedGameObject ball;
    eng::bt::SharedFloat reach = 0.9f;
    eng::bt::SharedFloat strength = 0.5f;
    eng::bt::SharedVector3 home;
    eng::bt::SharedFloat homePull = 0.6f;
    eng::bt::SharedInt nudges;

    void VisitFields(eng::FieldVisitor& f) override;
    eng::bt::TaskStatus OnUpdate() override;
};

}  // namespace app
