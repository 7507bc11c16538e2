#pragma once
// The cat's touch and animation controller as the voice repeat asks it: may the cat listen or
// talk now, and the animation bools "Listen" and "Speak". The controller's touch reactions,
// actions and sounds build on this type; until then it is the contract the repeat relies on.
#include "engine/scene/Component.h"

namespace cat {

class PlayerAniController : public eng::Behaviour {
public:
    // False while the controller's own sound plays or the cat runs; true in its idle and
    // talking states.
    virtual bool IsCanSpeak() = 0;
    virtual void SetSpeakState(bool IsTalk) = 0;
    virtual void SetListenState(bool IsListen) = 0;

protected:
    PlayerAniController() = default;
};

}  // namespace cat
