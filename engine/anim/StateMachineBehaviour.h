#pragma once
// A hook attached to states of an animator controller. The animator calls it when its state is
// entered, updated and left; designer-set fields come from the controller asset.
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/scene/FieldVisitor.h"

namespace eng {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual const char* TypeName() const = 0;
    virtual void VisitFields(FieldVisitor&) {}

    virtual void OnStateEnter(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

}  // namespace eng
