#pragma once
// The cat's touch and animation controller. Taps on the cat play touch reactions (head, belly,
// either foot, a sideways swipe), taps on the ground set a walk target, the action buttons play
// the five big actions (sometimes after an ad). It plays the cat's own sounds, drives the cat's
// animator through named parameters, keeps the voice repeat in PlayAction while the cat is busy
// and plays the entry sequence each time the cat becomes active.
//
//   Awake: screen kept awake, animator and repeat machine resolved, PlayAction requested,
//          start position and rotation taken
//   OnEnable: EnterScreen (MoveComplete -1, back to the start spot, then "EnterGame")
//   Update: pointer press → ray on "PlayerAni"; release → touch type 1-4 by the part hit, 5/6 by
//           a swipe beyond 80 pixels, else a ground tap on "MoveLand" (MoveComplete -2)
//   ClickAniButton → AnimalAniSet (ad rule) → DelayAction ("EnterAction", "ActionType",
//           MoveComplete n)
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ads/VideoAdShowListener.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/core/Co.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace cat {

enum class PlayerType : int32_t { WhiteCat = 0, BlackCat = 1, YellowCat = 2, GrayCat = 3, Other = 4 };
enum class SceneType : int32_t { OutDoor = 0, KitchenRoom = 1, LivingRoom = 2, BedRoom = 3 };

class PlayerAniController : public eng::Behaviour, public eng::ads::VideoAdShowListener {
    PAW_COMPONENT(PlayerAniController)
    static constexpr float kSwipePixels = 80;
    static constexpr float kRayLength = 800;

    PlayerType CurrentPlayerType = PlayerType::WhiteCat;
    SceneType CurrentScene = SceneType::OutDoor;
    std::vector<std::shared_ptr<eng::AudioClip>> BigActions;    // action n at n - 1
    std::vector<std::shared_ptr<eng::AudioClip>> TouchActions;  // head, belly, feet, swipe, greeting
    eng::Ref<eng::AudioSource> AudioSet;
    eng::Ref<eng::SkinnedMeshRenderer> BlendShapes;
    eng::Ref<eng::Transform> PlayerPos;  // the idle spot
    eng::Vector3 startPosition;
    eng::Quaternion startRatate = eng::Quaternion::identity();
    eng::Vector3 ClickPoint;
    eng::Ref<eng::ParticleSystem> ClickParticle;
    float ParticleOffset = 0.02f;
    eng::Ref<eng::Animator> playerAni;
    eng::Vector2 TouchBegin;
    bool isCanClick = true;
    bool isClickUI = false;
    // Raised with the sender and -1 (entry), -2 (ground tap) or the action number 1..5.
    eng::Event<eng::Object*, int> MoveComplete;
    // Raised when the entry sequence ends (the room's guide checks itself then).
    eng::Event<> EntryEnded;
    // The voice repeat of the same object (a CatRepeat), resolved at creation.
    eng::Ref<eng::Behaviour> repeatSet;
    bool IsMoveState = false;
    // The cat's behaviour tree on the same object, if any, resolved at creation. Its variables
    // "IsCanMove" (PlayerMove: a walk to ClickPoint is wanted) and "IsAction" (PlayerAction: an
    // action was asked for) are looked up by name each time, so nothing dangles.
    eng::Ref<eng::bt::BehaviourTree> PlayerTree;
    eng::Ref<eng::GameObject> Ball;
    std::string actionName;

    void VisitFields(eng::FieldVisitor& f) override;
    static void RegisterReceivers();

    // Action buttons: "1" … "5".
    void ClickAniButton(const std::string& name);
    void AnimalAniSet(const std::string& nameSet);
    void DelayAction();
    // The continuation of an ad before an action: armed once per ad, ended before it runs.
    void AdsCall();
    void ClickPartsAni(int type);

    // The voice repeat's questions and flags. Virtual so that voice tests can script the cat.
    virtual bool IsCanSpeak();
    virtual void SetSpeakState(bool IsTalk);
    virtual void SetListenState(bool IsListen);

    void PlayAudio(const std::shared_ptr<eng::AudioClip>& clip, bool Repeat, bool IsShot);
    void EnterSleep();
    void ExitSleep();
    void ResetPlayerIdlePos();
    void ResetPlayerStartPos();
    eng::Co EnterScreen();

    // The video network's answers for the ad shown before an action.
    void OnLumoAdsShowFailure(const std::string& placementId, eng::ads::VideoAdShowError error,
                              const std::string& message) override;
    void OnLumoAdsShowStart(const std::string& placementId) override;
    void OnLumoAdsShowClick(const std::string& placementId) override;
    void OnLumoAdsShowComplete(const std::string& placementId, eng::ads::VideoAdShowCompletion completion) override;
    void EnterSceneEnd();
    // The tree's "IsCanMove" and "IsAction" (false and nothing without a tree or variable).
    bool PlayerMove() const;
    void PlayerMove(bool value);
    bool PlayerAction() const;
    void PlayerAction(bool value);
    // The tree's "PropID": the special action running, 0 for none.
    int SpecialAction() const;
    void RequestPlayAction();

    // Layer-0 tests of the animator (false without one).
    bool CurrentStateHasTag(const std::string& tag) const;
    bool NextStateHasTag(const std::string& tag) const;
    // 1..5 while "action1" … "action5" is the current state, else 0.
    int CurrentActionNumber() const;
    // 1..4 for the touchable parts "Head", "Belly", "LeftFeet", "RightFeet", else 0.
    static int TouchTypeOf(const std::string& partName);
    // -1 when this cat type has no sleeping face.
    int SleepBlendShapeIndex() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool BigActionNowOrNext() const;
    // A ray from the main camera through the pointer, kRayLength long, against the layers.
    bool CastPointer(int layerMask, eng::RaycastHit& hit) const;
    void ReleaseTest();
    // True when an ad is shown and will start the action when it closes.
    bool ShowAdBeforeAction();
    void SetSleepWeight(float weight);
    // After a video ad: reload its placement, count the ad, start the action.
    void VideoAdEnded(const std::string& placementId);
    eng::CoHandle m_entry;
    std::string m_videoPlacement;         // the placement shown before an action, if any
    eng::EventConnection m_adsCall;       // AdsCall, waiting for the interstitial to close
};

}  // namespace cat
