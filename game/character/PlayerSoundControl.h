#pragma once
// The cat's incidental sounds. Animation events call most of them by name (a slip, a hungry or
// sleepy meow, a head bump); the walk task starts and ends the walking sound, the ball and the
// push task the bounce. Every sound goes through the controller's PlayAudio and so through the
// cat's own sound source; the mood sounds first push the voice repeat into PlayAction so the cat
// does not listen while it meows.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/character/PlayerAniController.h"

namespace cat {

class PlayerSoundControl : public eng::Behaviour {
    PAW_COMPONENT(PlayerSoundControl)
    eng::Ref<PlayerAniController> PlayerControl;  // the one on this object when not set
    std::shared_ptr<eng::AudioClip> SlipAudio;
    std::shared_ptr<eng::AudioClip> UnHappyAudio;
    std::shared_ptr<eng::AudioClip> HungryAudio;
    std::shared_ptr<eng::AudioClip> SleepyAudio;
    std::shared_ptr<eng::AudioClip> ClickHeadAudio;
    std::shared_ptr<eng::AudioClip> HeadStarAudio;
    std::shared_ptr<eng::AudioClip> Action2Audio;
    std::shared_ptr<eng::AudioClip> MoveAudio;
    std::shared_ptr<eng::AudioClip> MoveEndAudio;
    std::shared_ptr<eng::AudioClip> BounceAudio;
    eng::Ref<eng::Transform> MoveTarget;

    void VisitFields(eng::FieldVisitor& f) override;
    static void RegisterReceivers();

    void SlipSound();
    void UnHappySound();
    void HungrySound();
    void SleeppySound();
    void ClickHeadSound();
    void HeadSound();  // no sound: animation events naming it find a receiver
    void HeadStarSound();
    void MoveSound();
    void MoveEndSound();
    void BounceSound();
    void Action2();
    eng::Vector3 GetPos() const;

protected:
    void Start() override;

private:
    // PlayAction first when pushAction, then the controller's PlayAudio.
    void Play(const std::shared_ptr<eng::AudioClip>& clip, bool Repeat, bool IsShot, bool pushAction);
};

}  // namespace cat
