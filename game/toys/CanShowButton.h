#pragma once
// The ball button of the main room and the first-visit guide.
// Until the ball is unlocked ("HaveBuyBall" 0) the button wears a badge while a rewarded ad is
// available; a completed rewarded video of the video network unlocks the ball for good, the
// primary network's rewarded ad only brings it back and lights the button. Once unlocked the
// button just puts the ball back on its start spot.
// The guide (a pointer effect and a panel) teaches moving the cat on the first visit: it ends 3 s
// after it shows, or as soon as the player moves the cat or plays an action ("MoveCat" 1).
//
//   Awake     becomes Insatnce; the ball's start spot is taken
//   OnEnable  badge by the rule, button shown, light hidden; listens to the cat's MoveComplete
//             and to the end of its entry sequence (which asks for CheckGuide)
//   disabled  stops listening
#include <memory>
#include <string>

#include "engine/ads/VideoAdShowListener.h"
#include "engine/core/Co.h"
#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/character/PlayerAniController.h"

namespace cat {

class CanShowButton : public eng::Behaviour, public eng::ads::VideoAdShowListener {
    PAW_COMPONENT(CanShowButton)
    static constexpr float kLightSeconds = 3;
    static constexpr float kGuideSeconds = 3;
    static constexpr float kParticleFirst = 1;
    static constexpr float kParticleEvery = 3;

    eng::Ref<eng::GameObject> Button;
    eng::Ref<eng::GameObject> ButtonPoint;   // the ad badge
    eng::Ref<eng::GameObject> UpgradeLight;  // lit for 3 s after a reward
    eng::Ref<eng::GameObject> Ball;
    eng::Vector3 BallPos;                    // the ball's local position at start
    eng::Ref<eng::GameObject> Particle;      // the guide's pointer effect
    eng::Vector3 ParticlePos;
    eng::Ref<eng::ParticleSystem> ParticleSet;
    eng::Ref<eng::GameObject> GuidePanel;
    eng::Ref<PlayerAniController> PlayerSet;
    int32_t Rewards = 0;  // rewards that brought the ball back this scene (the inspector shows it)

    static inline eng::Ref<CanShowButton> Insatnce;

    void VisitFields(eng::FieldVisitor& f) override;
    static void RegisterActions();

    void ClickButton();
    void CheckGuide();
    void CloseGuide(eng::Object* sender, int type);
    // After the primary network's rewarded ad closed: armed once per show, ended before it runs.
    void RewardAdCall();
    void ResetBall();

    void OnLumoAdsShowFailure(const std::string& placementId, eng::ads::VideoAdShowError error,
                              const std::string& message) override;
    void OnLumoAdsShowStart(const std::string& placementId) override;
    void OnLumoAdsShowClick(const std::string& placementId) override;
    void OnLumoAdsShowComplete(const std::string& placementId, eng::ads::VideoAdShowCompletion completion) override;

    static void ResetStatics() { Insatnce = nullptr; }
    static inline eng::StaticsRegistration s_statics{&CanShowButton::ResetStatics};

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static void Show(const eng::Ref<eng::GameObject>& target, bool show);
    bool BadgeShowing() const;
    void Rewarded();
    void EndGuide();
    eng::Co ParticleEvery();
    eng::Co GuideTimeout();
    eng::Co LightFor();
    eng::CoHandle m_particle, m_guideTimeout, m_light;
    eng::EventConnection m_rewardAdCall;  // RewardAdCall, waiting for the rewarded ad to close
};

}  // namespace cat
