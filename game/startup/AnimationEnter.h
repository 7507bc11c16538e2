#pragma once
// A hook on the cat's movement states: plays the movement sound on entry, at most once every
// three seconds of game time.
#include <memory>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/audio/AudioClip.h"

namespace cat {

class AnimationEnter : public eng::StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "AnimationEnter";
    const char* TypeName() const override { return kTypeName; }

    std::shared_ptr<eng::AudioClip> CatMoveClip;
    float BeforeTime = 0;

    void VisitFields(eng::FieldVisitor& f) override { f("CatMoveClip", CatMoveClip); }
    void OnStateEnter(eng::Animator* animator, const eng::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace cat
