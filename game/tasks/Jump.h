#pragma once
// Walks the cat to a named prop (or targetPosition) over a jump link: it succeeds on arrival, or
// once the cat has crossed a link and landed. The cat turns towards its way only after the first
// half second (so a standing start does not spin it), trots while walking and plays its jump on
// the link.
#include "engine/bt/SharedTypes.h"
#include "game/tasks/CatSeekTarget.h"

namespace cat::tasks {

class Jump : public CatSeekTarget {
    PAW_TASK(Jump)
    bool IsJump = false;
    float Addtime = 0;

    void VisitFields(eng::FieldVisitor& f) override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnReset() override;
};

}  // namespace cat::tasks
