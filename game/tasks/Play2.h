#pragma once
// Plays a task sound through the scene's StateController; without a sound the warning
// "AudioSource is null" and Failure.
#include "engine/bt/Action.h"
#include "engine/bt/SharedTypes.h"
#include "engine/core/Log.h"
#include "game/tasks/SharedAudioclip.h"
#include "game/tasks/StateController.h"

namespace cat::tasks {

class Play2 : public eng::bt::Action {
    PAW_TASK(Play2)
    SharedAudioclip roarClip;
    eng::bt::SharedBool IsOneShot;

    void VisitFields(eng::FieldVisitor& f) override {
        f("roarClip", roarClip);
        f("IsOneShot", IsOneShot);
    }
    eng::bt::TaskStatus OnUpdate() override {
        if (!roarClip.Value()) {
            eng::Log::Warning("AudioSource is null");
            return eng::bt::TaskStatus::Failure;
        }
        if (StateController::Instance) StateController::Instance->PlaySound(roarClip.Value(), IsOneShot.Value());
        return eng::bt::TaskStatus::Success;
    }
};

}  // namespace cat::tasks
