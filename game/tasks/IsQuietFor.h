#pragma once
// Success once the voice repeat of the cat has stayed in Idle (nobody spoke to the cat, nobody
// touched it, it did nothing) for at least `seconds` of game time. The cat's tree asks it before
// a wander, so that the cat stays put and listens while the player plays with it.
#include "engine/bt/Conditional.h"
#include "engine/bt/SharedTypes.h"
#include "engine/core/Time.h"
#include "game/voice/RepeatStateMachine.h"

namespace cat::tasks {

class IsQuietFor : public eng::bt::Conditional {
    PAW_TASK(IsQuietFor)
    eng::bt::SharedFloat seconds = 5;

    void VisitFields(eng::FieldVisitor& f) override { f("seconds", seconds); }
    void OnAwake() override { m_lastBusy = eng::Time::time(); }
    eng::bt::TaskStatus OnUpdate() override {
        const auto* repeat = GetComponent<RepeatStateMachine>();
        const float now = eng::Time::time();
        if (repeat && repeat->enabled() && repeat->currentState() != RepeatStates::Idle) m_lastBusy = now;
        return now - m_lastBusy >= seconds.Value() ? eng::bt::TaskStatus::Success : eng::bt::TaskStatus::Failure;
    }

private:
    float m_lastBusy = 0;
};

}  // namespace cat::tasks
