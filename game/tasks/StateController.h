#pragma once
// The scene's companion of the cat's behaviour tree where the cat lives on its own. It starts and
// ends the three special actions the player can choose ("Laser": chase the dot, "CatPlay": play
// with the toy, "Talking": listen and repeat while being touched) through the tree variable
// "PropID", draws random walk targets inside the move area, finds named props for the tasks and
// plays the tasks' sounds. The tasks reach it through Instance.
//
//   Awake:  becomes Instance (the newest wins); the agent on the same object stops turning by
//           itself (the tasks turn the cat)
//   Start:  the move area's scale gives the limits of the random targets
//   EnterSpecialAction(name) → the menu's action layout, "PropID", the prop shown, the aim on
//   ExitSpecialAction()      → "PropID" 0, the prop hidden, the aim off, the menu's usual layout
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AimSolver.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/camera/MixingCamera.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/tasks/Props.h"

namespace cat {

class StateController : public eng::Behaviour {
    PAW_COMPONENT(StateController)

    static inline eng::Ref<StateController> Instance;

    std::vector<cat::Props> SceneProps;
    eng::Ref<eng::bt::BehaviourTree> StateTree;
    eng::Ref<eng::AudioSource> AudioSet;
    eng::Ref<eng::MixingCamera> MixCamera;
    eng::Ref<eng::LineRenderer> LaserLine;
    eng::Ref<eng::AimSolver> AimSet;
    std::vector<eng::Ref<eng::GameObject>> Props;   // 0: the laser prop, 1: the play toy
    std::vector<eng::Ref<eng::Transform>> AimTarget;  // 0: during "Laser", 1: during "CatPlay"
    eng::Ref<eng::GameObject> MoveArea;
    float L_xlimit = 1.5f;
    float R_xlimit = -1.5f;
    float F_zlimit = -2;
    float B_zlimit = 2;
    eng::Vector3 Move_Pos;
    eng::Ref<eng::Transform> TartgetTrans;
    std::string CurrentAction;
    eng::Ref<eng::bt::BehaviourTree> currentTree;

    void VisitFields(eng::FieldVisitor& f) override;
    static void RegisterReceivers();
    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&StateController::ResetStatics};

    void EnterSpecialAction(const std::string& name);
    void ExitSpecialAction();
    eng::Vector3 GetTarget();
    // The first prop of that name in list order; null when there is none.
    eng::Ref<eng::Transform> GetTargetTrans(const std::string& name) const;
    eng::LineRenderer* GetLaserLine() const { return LaserLine.get(); }
    void PlaySound(const std::shared_ptr<eng::AudioClip>& clip, bool oneShot);
    // Logs the running tasks, the needs and the cat's current clip.
    void Test();

    // "PropID" of the tree, 0 without one.
    int PropID() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetPropID(int value);
    // Shows prop `index` of Props and aims the head at AimTarget[index].
    void ShowProp(size_t index, bool shown);
    // Ends what EnterSpecialAction started, without touching the menu.
    void LeaveCurrentAction();
};

}  // namespace cat
