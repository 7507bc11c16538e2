#pragma once
// One character of the mini-game: the templates of its leader and of its followers.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Brooktail {

class CharacterData : public eng::Behaviour {
    PAW_COMPONENT(CharacterData)
    eng::Ref<eng::GameObject> Leader;
    eng::Ref<eng::GameObject> Follower;

    void VisitFields(eng::FieldVisitor& f) override {
        f("Leader", Leader);
        f("Follower", Follower);
    }
};

}  // namespace Brooktail
