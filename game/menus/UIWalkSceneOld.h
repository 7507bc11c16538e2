#pragma once
// The older control layout of the indoor walk scene: back, go out, a jump charged by holding its
// button, scratching at a post, and the laser line that hands the cat to navigation.
//   Awake   becomes UIWalkSceneOld::Instance; hides the banner
//   every action below first puts the restyle buttons away
//   JumpPress(true)   press: a grounded cat starts charging at 0.1, +0.02 every 0.01 s
//   JumpPress(false)  release: jumps with the charge (0.1..1); a full charge jumps by itself
//   ScratchingClick   5 s of scratching with the controls and buttons away
//   StartLaserLine / EndLaserLine   navigation on / stick control back
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Co.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/movement/PlayerMove.h"
#include "game/movement/SelectionButtons.h"

namespace cat {

class UIWalkSceneOld : public eng::Behaviour {
    PAW_COMPONENT(UIWalkSceneOld)
    static constexpr float kChargeStart = 0.1f;
    static constexpr float kChargeStep = 0.02f;
    static constexpr float kChargeInterval = 0.01f;
    static constexpr float kScratchSeconds = 5;

    eng::Ref<PlayerMove> MoveControl;  // found at creation when not set
    eng::Ref<SelectionButtons> SelectManager;  // the scene's restyle menu, found at creation when not set
    eng::Ref<eng::GameObject> MainPanel;
    eng::Ref<eng::GameObject> ButtonJump;
    eng::Ref<eng::GameObject> ButtonScratch;
    eng::Ref<eng::GameObject> ButtonAgent;
    eng::Ref<eng::GameObject> ButtonExitAgent;
    eng::Ref<eng::Image> JumpProgress;
    eng::Ref<eng::GameObject> LaserLine;
    eng::Ref<eng::AudioSource> ScratchAudio;
    std::shared_ptr<eng::AudioClip> ButtonAudio;

    static inline eng::Ref<UIWalkSceneOld> Instance;

    void VisitFields(eng::FieldVisitor& f) override;
    static void RegisterActions();

    void BackToMain();
    void GoToOut();
    void JumpPress(bool State);
    void ScratchingState(bool show);
    void ScratchingClick();
    void StartLaserLine();
    void EndLaserLine();
    // The charge shown on the jump button (0 while not charging).
    float Charge() const;
    bool IsCharging() const { return m_charging; }

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&UIWalkSceneOld::ResetStatics};  // every new App calls it

protected:
    void Awake() override;

private:
    void ChargeStep();
    void ReleaseJump();
    void SetCharge(float value);
    eng::Co ScratchThenBack();
    void Leave(const char* sceneName, float fadeSeconds);
    void HideSelection();
    static void Show(const eng::Ref<eng::GameObject>& button, bool show);
    bool m_charging = false;
};

}  // namespace cat
