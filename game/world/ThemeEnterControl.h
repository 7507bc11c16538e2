#pragma once
// A theme ride or booth in the courtyard the cat can get on. While the cat stands in its trigger
// the courtyard menu offers the enter button; entering seats the cat (its body kinematic, the
// stick off) and plays the ride's one clip; leaving shows an ad one time in three (the
// interstitial, else the non-rewarded video) before the cat is put back where it stood.
//
//   OnTriggerEnter "Animal", not riding → UICourtyard shows the enter button for this ride
//   OnTriggerExit  "Animal"             → UICourtyard hides it
//   Enter → seat, clip (and Exit after the clip with IsAutoExit)
//   Exit  → click, 0.2 s, ExitDecision → (ad →) PutBack, which acts once per ride
#include <memory>
#include <string>

#include "engine/ads/VideoAdShowListener.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Co.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/menus/ThemeRide.h"
#include "game/movement/PlayerMove.h"

namespace cat {

class ThemeEnterControl : public eng::Behaviour, public ThemeRide, public eng::ads::VideoAdShowListener {
    PAW_COMPONENT(ThemeEnterControl)
    static constexpr float kExitDelay = 0.2f;

    bool IsAutoExit = false;
    bool IsPlay = false;
    eng::Ref<eng::Animation> AniSet;
    eng::Ref<eng::GameObject> Sounds;  // optional
    eng::Ref<eng::Transform> ParentSet;
    std::shared_ptr<eng::AudioClip> ClickClip;
    eng::Ref<PlayerMove> MoveSet;
    eng::Vector3 BeforePos;
    eng::Vector3 BeforeScale = eng::Vector3(1, 1, 1);
    eng::Quaternion BeforeRotate = eng::Quaternion::identity();
    // For the inspector: rides taken, ads shown on the way off, times the cat was put back.
    int32_t Rides = 0;
    int32_t ExitAds = 0;
    int32_t PutBacks = 0;

    void VisitFields(eng::FieldVisitor& f) override;

    void Enter() override;
    void Exit() override;
    void ExitDecision();
    void PutBack();

    void OnLumoAdsShowFailure(const std::string& placementId, eng::ads::VideoAdShowError error,
                              const std::string& message) override;
    void OnLumoAdsShowStart(const std::string& placementId) override;
    void OnLumoAdsShowClick(const std::string& placementId) override;
    void OnLumoAdsShowComplete(const std::string& placementId, eng::ads::VideoAdShowCompletion completion) override;

protected:
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    void PlayRide();
    void VideoEnded(const std::string& placementId);
    eng::Rigidbody* CatBody() const;
    eng::Co ExitAfter(float seconds);
    eng::EventConnection m_interstitialClosed;  // the exit's continuation, waiting for the ad to close
    eng::CoHandle m_autoExit;
};

}  // namespace cat
