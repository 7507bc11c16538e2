/*
 * Gives each animation event its own clip and passes it to the controller's PlayAudio. The sound
 * methods differ only in the clip and three flags handed to Play: whether a clip already playing
 * starts over, whether it plays as a one-shot, and whether the voice repeat is stopped first. As
 * they share the controller's single source, a sound that is not a one-shot replaces the one
 * before it.
 */
#include "game/character/PlayerSoundControl.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/scene/GameObject.h"

namespace cat {

void PlayerSoundControl::VisitFields(eng::FieldVisitor& f) {
    f("PlayerControl", PlayerControl);
    f("SlipAudio", SlipAudio);
    f("UnHappyAudio", UnHappyAudio);
    f("HungryAudio", HungryAudio);
    f("SleepyAudio", SleepyAudio);
    f("ClickHeadAudio", ClickHeadAudio);
    f("HeadStarAudio", HeadStarAudio);
    f("Action2Audio", Action2Audio);
    f("MoveAudio", MoveAudio);
    f("MoveEndAudio", MoveEndAudio);
    f("BounceAudio", BounceAudio);
    f("MoveTarget", MoveTarget);
}

void PlayerSoundControl::RegisterReceivers() {
    using eng::AnimationEvents;
    // Animation events look these strings up, so the spelling, "SleeppySound" included, has to
    // match the clips.
    AnimationEvents::Register<PlayerSoundControl>("SlipSound", &PlayerSoundControl::SlipSound);
    AnimationEvents::Register<PlayerSoundControl>("UnHappySound", &PlayerSoundControl::UnHappySound);
    AnimationEvents::Register<PlayerSoundControl>("HungrySound", &PlayerSoundControl::HungrySound);
    AnimationEvents::Register<PlayerSoundControl>("SleeppySound", &PlayerSoundControl::SleeppySound);
    AnimationEvents::Register<PlayerSoundControl>("ClickHeadSound", &PlayerSoundControl::ClickHeadSound);
    AnimationEvents::Register<PlayerSoundControl>("HeadSound", &PlayerSoundControl::HeadSound);
    AnimationEvents::Register<PlayerSoundControl>("HeadStarSound", &PlayerSoundControl::HeadStarSound);
    AnimationEvents::Register<PlayerSoundControl>("MoveSound", &PlayerSoundControl::MoveSound);
    AnimationEvents::Register<PlayerSoundControl>("MoveEndSound", &PlayerSoundControl::MoveEndSound);
    AnimationEvents::Register<PlayerSoundControl>("BounceSound", &PlayerSoundControl::BounceSound);
    AnimationEvents::Register<PlayerSoundControl>("Action2", &PlayerSoundControl::Action2);
}

void PlayerSoundControl::Start() {
    // A controller that is already set is kept. If the object has none either, the sound methods
    // stay silent.
    if (!PlayerControl) PlayerControl = GetComponent<PlayerAniController>();
}

void PlayerSoundControl::Play(const std::shared_ptr<eng::AudioClip>& clip, bool Repeat, bool IsShot, bool pushAction) {
    if (!PlayerControl) return;
    // The repeat is stopped before the sound starts, so it is no longer listening when the cat is
    // heard.
    if (pushAction) PlayerControl->RequestPlayAction();
    PlayerControl->PlayAudio(clip, Repeat, IsShot);
}

// For the four mood sounds a second event during the same clip does not restart it, yet the repeat
// is still told each time.
void PlayerSoundControl::SlipSound() { Play(SlipAudio, false, false, true); }
void PlayerSoundControl::UnHappySound() { Play(UnHappyAudio, false, false, true); }
void PlayerSoundControl::HungrySound() { Play(HungryAudio, false, false, true); }
void PlayerSoundControl::SleeppySound() { Play(SleepyAudio, false, false, true); }
// As a repeatable one-shot, every bump is heard and the source keeps its current clip.
void PlayerSoundControl::ClickHeadSound() { Play(ClickHeadAudio, true, true, true); }
void PlayerSoundControl::HeadSound() {}
void PlayerSoundControl::HeadStarSound() { Play(HeadStarAudio, false, false, false); }
// Walking starts its clip afresh on each event. MoveEndAudio goes to the same source, so it takes
// the place of the walking sound.
void PlayerSoundControl::MoveSound() { Play(MoveAudio, true, false, false); }
void PlayerSoundControl::MoveEndSound() { Play(MoveEndAudio, true, false, false); }
// A one-shot, so a bounce does not take over the source's clip from a walking or mood sound.
void PlayerSoundControl::BounceSound() { Play(BounceAudio, false, true, false); }
void PlayerSoundControl::Action2() { Play(Action2Audio, false, false, false); }

// Without a target the answer is a default vector, so callers get a value in either case.
eng::Vector3 PlayerSoundControl::GetPos() const { return MoveTarget ? MoveTarget->position() : eng::Vector3{}; }

}  // namespace cat
