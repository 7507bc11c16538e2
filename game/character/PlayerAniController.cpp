#include "game/character/PlayerAniController.h"

#include <array>
#include <charconv>

#include "engine/ads/VideoAdErrors.h"
#include "engine/ads/VideoAds.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayerMask.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiActions.h"
#include "game/ads/MobileAdsManager.h"
#include "game/startup/PlayerPrefsKey.h"
#include "game/character/CatRepeat.h"

namespace cat {

namespace {
constexpr std::array<const char*, 5> kActionStates{"action1", "action2", "action3", "action4", "action5"};
constexpr int kSwipeSoundIndex = 4;
constexpr int kGreetingSoundIndex = 5;
constexpr float kSleepingFace = 100;
// "PropID" of the cat's tree: the special action that owns the pointer.
constexpr int kLaserAction = 1;
constexpr int kPlayAction = 2;
constexpr int kTalkingAction = 3;

// The action number of a button's text; 0 when it is not one of "1" … "5".
int ActionNumber(const std::string& text) {
    int n = 0;
    const auto* end = text.data() + text.size();
    // The whole text must be a number in range: "3" gives 3, while "3a", " 3", "6" and an empty
    // text give 0.
    auto [ptr, ec] = std::from_chars(text.data(), end, n);
    if (ec != std::errc() || ptr != end || n < 1 || n > static_cast<int>(kActionStates.size())) return 0;
    return n;
}

std::shared_ptr<eng::AudioClip> ClipAt(const std::vector<std::shared_ptr<eng::AudioClip>>& clips, int index) {
    // A list shorter than expected gives null, which PlayAudio ignores, so a missing clip means
    // silence and the animation still runs.
    if (index < 0 || index >= static_cast<int>(clips.size())) return nullptr;
    return clips[static_cast<size_t>(index)];
}
}  // namespace

// playerAni and repeatSet are not visited; Awake looks both up on the object.
void PlayerAniController::VisitFields(eng::FieldVisitor& f) {
    f("CurrentPlayerType", CurrentPlayerType);
    f("CurrentScene", CurrentScene);
    f("BigActions", BigActions);
    f("TouchActions", TouchActions);
    f("AudioSet", AudioSet);
    f("BlendShapes", BlendShapes);
    f("PlayerPos", PlayerPos);
    f("startPosition", startPosition);
    f("startRatate", startRatate);
    f("ClickPoint", ClickPoint);
    f("ClickParticle", ClickParticle);
    f("ParticleOffset", ParticleOffset);
    f("TouchBegin", TouchBegin);
    f("isCanClick", isCanClick);
    f("isClickUI", isClickUI);
    f("IsMoveState", IsMoveState);
    f("Ball", Ball);
    f("actionName", actionName);
}

void PlayerAniController::RegisterReceivers() {
    // Animation events and buttons find these methods by the strings, so a string may change only
    // together with the clips and buttons that use it.
    eng::AnimationEvents::Register<PlayerAniController>("EnterSleep", &PlayerAniController::EnterSleep);
    eng::AnimationEvents::Register<PlayerAniController>("EnterSceneEnd", &PlayerAniController::EnterSceneEnd);
    eng::UiActions::Register<PlayerAniController>("ClickAniButton", &PlayerAniController::ClickAniButton);
    eng::UiActions::Register<PlayerAniController>("ClickPartsAni", &PlayerAniController::ClickPartsAni);
}

// ---- lifecycle ----

void PlayerAniController::Awake() {
    eng::Screen::sleepTimeout(eng::SleepTimeout::NeverSleep);
    playerAni = GetComponent<eng::Animator>();
    for (eng::Behaviour* behaviour : GetComponents<eng::Behaviour>())
        if (dynamic_cast<CatRepeat*>(behaviour)) repeatSet = behaviour;
    RequestPlayAction();
    PlayerTree = GetComponent<eng::bt::BehaviourTree>();
    startPosition = transform().localPosition();
    startRatate = transform().localRotation();
}

// EnterScreen puts the cat back at the pose stored by Awake, so Awake must have run before this.
void PlayerAniController::OnEnable() { m_entry = StartCoroutine(EnterScreen()); }

void PlayerAniController::Update() {
    if (IsMoveState) return;
    const bool pressed = eng::Input::GetMouseButtonDown(0);
    const bool released = eng::Input::GetMouseButtonUp(0);
    // A press over the interface claims the whole gesture: isClickUI makes the matching release
    // return early, or ReleaseTest would take a button tap for a tap on the ground.
    if (pressed && PlayerPrefsKey::IsMouseOverUGUI()) {
        isCanClick = false;
        isClickUI = true;
        return;
    }
    if (released && isClickUI) {
        // Cleared here so that only the one release belonging to the interface press is swallowed.
        isClickUI = false;
        return;
    }
    if (pressed) {
        eng::RaycastHit hit;
        // ReleaseTest clears this flag after each gesture, so a later press beside the cat leaves
        // it false and its release is tested against the ground instead.
        if (CastPointer(eng::LayerMask::GetMask({"PlayerAni"}), hit)) isCanClick = true;
        const eng::Vector3 at = eng::Input::mousePosition();
        TouchBegin = eng::Vector2{at.x, at.y};
    }
    // Tested after the press, so a tap that begins and ends within one frame already has its start
    // point.
    if (released) ReleaseTest();
}

bool PlayerAniController::CastPointer(int layerMask, eng::RaycastHit& hit) const {
    const eng::Camera* camera = eng::Camera::main();
    // Without a main camera nothing can be hit, and the caller's hit stays as it was.
    if (!camera) return false;
    const eng::Ray ray = camera->ScreenPointToRay(eng::Input::mousePosition());
    return eng::Physics::Raycast(ray, hit, kRayLength, layerMask);
}

int PlayerAniController::TouchTypeOf(const std::string& partName) {
    static constexpr std::array<const char*, 4> kParts{"Head", "Belly", "LeftFeet", "RightFeet"};
    // The name must match exactly; the type is the place in the list plus one, so "LeftFeet" at
    // index 2 gives 3.
    for (size_t i = 0; i < kParts.size(); ++i)
        if (partName == kParts[i]) return static_cast<int>(i) + 1;
    return 0;
}

void PlayerAniController::ReleaseTest() {
    eng::RaycastHit hit;
    if (isCanClick) {
        const float dx = eng::Input::mousePosition().x - TouchBegin.x;
        const bool onCat = CastPointer(eng::LayerMask::GetMask({"PlayerAni"}), hit);
        if (SpecialAction() == kTalkingAction) {
            // While talking, a touch of the cat belongs to the talking task alone.
        } else if (dx >= -kSwipePixels && dx <= kSwipePixels && onCat) {
            const int type = hit.collider ? TouchTypeOf(hit.collider->gameObject().name()) : 0;
            if (type != 0) ClickPartsAni(type);
        } else if (dx < -kSwipePixels) {
            ClickPartsAni(5);
        } else if (dx > kSwipePixels) {
            ClickPartsAni(6);
        }
    } else if (SpecialAction() != kLaserAction && SpecialAction() != kPlayAction &&
               CastPointer(eng::LayerMask::GetMask({"MoveLand"}), hit)) {
        // During the laser and the toy the floor steers the toy, never a walk.
        ClickPoint = hit.point;
        if (PlayerTree) PlayerMove(true);
        if (ClickParticle) {
            ClickParticle->transform().position(eng::Vector3{hit.point.x, hit.point.y + ParticleOffset, hit.point.z});
            ClickParticle->Play();
        }
        MoveComplete.Raise(this, -2);
    }
    isCanClick = false;
}

void PlayerAniController::RequestPlayAction() {
    // The cast goes sideways from Behaviour to CatRepeat and gives null when there is no repeat,
    // which makes the request a no-op.
    if (auto* repeat = dynamic_cast<CatRepeat*>(repeatSet.get())) repeat->RequestPlayAction();
}

// ---- touch reactions ----

void PlayerAniController::ClickPartsAni(int type) {
    if (CurrentStateHasTag("BigAction") || CurrentStateHasTag("EnterGame") || NextStateHasTag("BigAction")) return;
    if (playerAni) {
        playerAni->SetInteger("TouchType", type);
        playerAni->SetInteger("TouchID", 0);  // the tasks' touches ("TouchID") are not this one
    }
    if (CurrentPlayerType == PlayerType::Other) {
        if (playerAni) playerAni->SetTrigger("EnterTouch");
    } else {
        ResetPlayerIdlePos();
        // A running reaction follows the new touch type by itself.
        if (playerAni && !CurrentStateHasTag("PartsAni")) playerAni->SetTrigger("EnterTouch");
    }
    const int sound = type <= 4 ? type - 1 : kSwipeSoundIndex;
    if (type >= 1 && type <= 6) PlayAudio(ClipAt(TouchActions, sound), true, false);
    RequestPlayAction();
}

// ---- actions ----

void PlayerAniController::ClickAniButton(const std::string& name) { AnimalAniSet(name); }

void PlayerAniController::AnimalAniSet(const std::string& nameSet) {
    // DelayAction takes no argument and may run only after an ad, so the name has to wait in this
    // field.
    actionName = nameSet;
    PlayerPrefsKey::ClickButtonTimes += 1;
    // The threshold grows by two with each ad: with ShowAdsTimes at 1 the first press reaches it,
    // at 2 the third, at 3 the fifth. If no ad can be shown the count is kept, so the next press
    // tries again.
    if (PlayerPrefsKey::ClickButtonTimes >= 2 * PlayerPrefsKey::ShowAdsTimes - 1 && ShowAdBeforeAction()) return;
    DelayAction();
}

bool PlayerAniController::ShowAdBeforeAction() {
    // One time in four the video network is asked first, then the manager's interstitial.
    const bool videoFirst = eng::Random::Range(0, 4) == 0;
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (!ads) return false;
    if (videoFirst && ads->IsVideoReady()) {
        m_videoPlacement = ads->VideoPlacement;
        eng::ads::VideoAds::Show(m_videoPlacement, this);
        return true;
    }
    if (ads->IsInterstitialReady()) {
        // One continuation at a time: an ad that never closed does not start the action twice.
        m_adsCall = ads->InterstitialClosed.ConnectOnce([this] { AdsCall(); });
        ads->ShowInterstitial();
        return true;
    }
    ads->RequestInterstitial();
    return false;
}

void PlayerAniController::AdsCall() {
    PlayerPrefsKey::ClickButtonTimes = 0;
    PlayerPrefsKey::ShowAdsTimes += 1;
    DelayAction();
}

// A failed ad ends like a shown one: the counters move on and the action still starts, so the
// player's press is not lost.
void PlayerAniController::OnLumoAdsShowFailure(const std::string& placementId, eng::ads::VideoAdShowError error,
                                               const std::string& message) {
    if (placementId != m_videoPlacement) return;
    eng::Log::Info(std::string("OnLumoAdsShowFailure: [") + eng::ads::NameOf(error) + "]: " + message);
    VideoAdEnded(placementId);
}

void PlayerAniController::OnLumoAdsShowStart(const std::string& placementId) {
    if (placementId == m_videoPlacement) eng::Log::Info("OnLumoAdsShowStart: " + placementId);
}

void PlayerAniController::OnLumoAdsShowClick(const std::string& placementId) {
    if (placementId == m_videoPlacement) eng::Log::Info("OnLumoAdsShowClick: " + placementId);
}

void PlayerAniController::OnLumoAdsShowComplete(const std::string& placementId,
                                                eng::ads::VideoAdShowCompletion completion) {
    if (placementId != m_videoPlacement) return;
    eng::Log::Info(std::string("OnLumoAdsShowComplete: [") + eng::ads::NameOf(completion) + "]: " + placementId);
    // The result only changes the log line; a skipped video starts the action just as a completed
    // one does.
    switch (completion) {
        case eng::ads::VideoAdShowCompletion::Completed: eng::Log::Info("Lumo Ads Rewarded Ad Completed"); break;
        case eng::ads::VideoAdShowCompletion::Skipped: eng::Log::Info("Lumo Ads Rewarded Ad Skipped"); break;
        default: eng::Log::Info("Lumo Ads Rewarded Ad Unknown status"); break;
    }
    VideoAdEnded(placementId);
}

// Keeps the same count as AdsCall does for interstitials, so both kinds of ad move the threshold
// alike.
void PlayerAniController::VideoAdEnded(const std::string& placementId) {
    m_videoPlacement.clear();
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadLumoAds(placementId);
    PlayerPrefsKey::ClickButtonTimes = 0;
    PlayerPrefsKey::ShowAdsTimes += 1;
    DelayAction();
}

void PlayerAniController::DelayAction() {
    const int n = ActionNumber(actionName);
    if (n == 0) {
        eng::Log::Warning("PlayerAniController: no action \"" + actionName + "\"");
        return;
    }
    ResetPlayerIdlePos();
    if (CurrentStateHasTag("EnterGame")) return;
    if (PlayerTree) {
        if (PlayerMove()) PlayerMove(false);
        PlayerAction(true);
    }
    RequestPlayAction();
    // The tasks' moves share "EnterAction" through "ActionID"; 0 lets the big action play.
    if (playerAni) playerAni->SetInteger("ActionID", 0);
    if (playerAni && !BigActionNowOrNext()) playerAni->SetTrigger("EnterAction");
    if (CurrentActionNumber() != n) {
        if (playerAni) playerAni->SetInteger("ActionType", n);
        PlayAudio(ClipAt(BigActions, n - 1), true, false);
        MoveComplete.Raise(this, n);
    }
    ExitSleep();
}

bool PlayerAniController::BigActionNowOrNext() const {
    // The next state is only considered during a transition.
    return CurrentStateHasTag("BigAction") || (playerAni && playerAni->IsInTransition(0) && NextStateHasTag("BigAction"));
}

// ---- the voice repeat ----

bool PlayerAniController::IsCanSpeak() {
    // A sound on the cat's own source refuses speech in every state, so it is tested first. After
    // that only the Idle and Talk tags allow it; a state with neither refuses.
    if (AudioSet && AudioSet->isPlaying()) return false;
    if (!playerAni) return true;  // no state can keep a cat without an animator busy
    if (CurrentStateHasTag("Run")) return false;
    if (CurrentStateHasTag("Idle")) return true;
    return CurrentStateHasTag("Talk");
}

void PlayerAniController::SetSpeakState(bool IsTalk) {
    if (playerAni) playerAni->SetBool("Speak", IsTalk);
}

void PlayerAniController::SetListenState(bool IsListen) {
    if (playerAni) playerAni->SetBool("Listen", IsListen);
}

// ---- sounds ----

void PlayerAniController::PlayAudio(const std::shared_ptr<eng::AudioClip>& clip, bool Repeat, bool IsShot) {
    if (!clip || !AudioSet) return;
    // Without Repeat, a clip that is already playing runs on instead of starting over; a different
    // clip still replaces it.
    if (!Repeat && AudioSet->isPlaying() && AudioSet->clip == clip) return;
    // This branch leaves AudioSet->clip alone, so the test above compares with the last clip
    // started through Play, not with a one-shot.
    if (IsShot) {
        AudioSet->PlayOneShot(clip);
        return;
    }
    AudioSet->clip = clip;
    AudioSet->Play();
}

// ---- sleep face ----

int PlayerAniController::SleepBlendShapeIndex() const {
    // The index depends on the cat's model. YellowCat and Other get -1, so EnterSleep and
    // ExitSleep change nothing on them.
    switch (CurrentPlayerType) {
        case PlayerType::WhiteCat:
        case PlayerType::BlackCat: return 1;
        case PlayerType::GrayCat: return 0;
        default: return -1;
    }
}

void PlayerAniController::SetSleepWeight(float weight) {
    const int index = SleepBlendShapeIndex();
    if (index < 0 || !BlendShapes) return;
    // ExitSleep runs at every entry and started action, mostly with the weight already 0, so an
    // unchanged weight is not written again.
    if (BlendShapes->GetBlendShapeWeight(index) != weight) BlendShapes->SetBlendShapeWeight(index, weight);
}

void PlayerAniController::EnterSleep() { SetSleepWeight(kSleepingFace); }
void PlayerAniController::ExitSleep() { SetSleepWeight(0); }

// ---- placement and entry ----

void PlayerAniController::ResetPlayerIdlePos() {
    // Without an idle spot the cat stays where it is.
    if (!PlayerPos) return;
    transform().position(PlayerPos->position());
    transform().localRotation(PlayerPos->localRotation());
}

void PlayerAniController::ResetPlayerStartPos() {
    transform().localPosition(startPosition);
    transform().localRotation(startRatate);
}

// The event, the face and the start pose are handled before the first wait; the trigger, the
// greeting and the voice request follow it.
eng::Co PlayerAniController::EnterScreen() {
    MoveComplete.Raise(this, -1);
    ExitSleep();
    ResetPlayerStartPos();
    // An animator that is ready gets one frame before the trigger; one that is not yet initialized
    // gets 0.2 seconds.
    if (playerAni && playerAni->isInitialized())
        co_await eng::Wait::NextFrame();
    else
        co_await eng::Wait::Seconds(0.2f);
    if (playerAni) playerAni->SetTrigger("EnterGame");
    // The kitchen is entered without a greeting.
    if (CurrentScene != SceneType::KitchenRoom) PlayAudio(ClipAt(TouchActions, kGreetingSoundIndex), true, false);
    RequestPlayAction();
}

void PlayerAniController::EnterSceneEnd() {
    EntryEnded.Raise();  // the first-visit guide listens (it lives with the room's toys)
    if (PlayerTree) PlayerTree->EnableBehavior();
}

bool PlayerAniController::PlayerMove() const {
    return PlayerTree && PlayerTree->GetVariableValue<bool>("IsCanMove").value_or(false);
}

void PlayerAniController::PlayerMove(bool value) {
    if (PlayerTree) PlayerTree->SetVariableValue("IsCanMove", value);
}

bool PlayerAniController::PlayerAction() const {
    return PlayerTree && PlayerTree->GetVariableValue<bool>("IsAction").value_or(false);
}

void PlayerAniController::PlayerAction(bool value) {
    if (PlayerTree) PlayerTree->SetVariableValue("IsAction", value);
}

int PlayerAniController::SpecialAction() const {
    return PlayerTree ? PlayerTree->GetVariableValue<int32_t>("PropID").value_or(0) : 0;
}

// ---- animator tests ----

bool PlayerAniController::CurrentStateHasTag(const std::string& tag) const {
    return playerAni && playerAni->GetCurrentAnimatorStateInfo(0).IsTag(tag);
}

bool PlayerAniController::NextStateHasTag(const std::string& tag) const {
    return playerAni && playerAni->GetNextAnimatorStateInfo(0).IsTag(tag);
}

int PlayerAniController::CurrentActionNumber() const {
    if (!playerAni) return 0;
    const auto info = playerAni->GetCurrentAnimatorStateInfo(0);
    // Compares state names, not tags, since all big actions are tested under the one tag
    // "BigAction".
    for (size_t i = 0; i < kActionStates.size(); ++i)
        if (info.IsName(kActionStates[i])) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace cat
