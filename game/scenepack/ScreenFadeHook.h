#pragma once
// A hook on a screen fader's fade state: entering it covers the screen with the scene's fader
// (FadeIn) over `Duration` seconds. The themed level's doors fade through it.
#include "engine/anim/StateMachineBehaviour.h"

namespace cat::scenepack {

class ScreenFadeHook : public eng::StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "ScreenFadeHook";
    const char* TypeName() const override { return kTypeName; }

    float Duration = 0.5f;

    void VisitFields(eng::FieldVisitor& f) override { f("Duration", Duration); }
    void OnStateEnter(eng::Animator* animator, const eng::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace cat::scenepack
