#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/startup/AnimationEnter.h"
#include "game/startup/AudioManager.h"
#include "game/startup/FadeIn.h"
#include "game/startup/UIChangeScene.h"
#include "tests/game/startup/StartupFixture.h"

namespace cat {
namespace {

// A bare collider to pass to OnTriggerEnter; what matters to the tests is the tag of the object it
// sits on.
class BoxTrigger : public eng::Collider {
    PAW_COMPONENT(BoxTrigger)
};

class SceneServicesTest : public test::StartupFixture {
protected:
    SceneServicesTest() {
        eng::GameObject* go = eng::GameObject::Create("AudioManager");
        source = go->AddComponent<eng::AudioSource>();
        // With automatic playback off, a playing source means that the code under test started it.
        source->playOnAwake = false;
        manager = go->AddComponent<AudioManager>();
        manager->AudioSet = source;
    }
    static std::shared_ptr<eng::AudioClip> Clip(const char* name) {
        // 44100 samples at 44100 a second on one channel: a clip of one second.
        return eng::AudioClip::Create(name, 44100, 1, 44100);
    }
    eng::AudioSource* source;
    AudioManager* manager;
};

TEST_F(SceneServicesTest, SoundsReplaceTheSourceClipOrOverlapAsOneShots) {
    EXPECT_EQ(AudioManager::Instance.get(), manager);
    auto music = Clip("music");
    manager->PlaySound(music, 0.4f, false);
    EXPECT_EQ(source->clip, music);
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    EXPECT_TRUE(source->isPlaying());

    // The last argument chooses the way of playing: true lays the sound over the current one,
    // false makes it the source's clip. This overload takes no volume.
    manager->PlaySound(Clip("click"), true);
    EXPECT_EQ(source->clip, music) << "a one-shot leaves the clip alone";
    manager->PlaySound(nullptr, false);
    EXPECT_EQ(source->clip, music) << "a missing clip does nothing";
}

TEST_F(SceneServicesTest, MovementSoundPlaysAtMostOnceEveryThreeSecondsAndNotAtFirst) {
    // Called without an animator, the hook depends here on game time alone. The entries come at
    // about 2 s, 3.5 s and 5.5 s: too early, allowed, and 2 s after the last sound.
    AnimationEnter hook;
    hook.CatMoveClip = Clip("step");
    h.RunFor(2.0f);
    hook.OnStateEnter(nullptr, {}, 0);
    EXPECT_FALSE(source->isPlaying()) << "within the first 3 s of game time";
    h.RunFor(1.5f);
    hook.OnStateEnter(nullptr, {}, 0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, hook.CatMoveClip);
    // Stopped by hand, so that a playing source after the next entry could only be a new sound.
    source->Stop();
    h.RunFor(2.0f);
    hook.OnStateEnter(nullptr, {}, 0);
    EXPECT_FALSE(source->isPlaying()) << "entered again 2 s later";
}

TEST_F(SceneServicesTest, TheCatsAnimatorRunsTheMovementHookWhenItEntersTheWalkState) {
    std::string error;
    auto controller = eng::AnimatorControllerLoader::FromJsonText(R"({
      "parameters": [{"name": "Move", "type": "Bool"}],
      "layers": [{"states": [
        {"name": "Idle", "transitions": [{"to": "Walk", "conditions": [{"parameter": "Move", "mode": "If"}]}]},
        {"name": "Walk", "behaviours": [{"type": "AnimationEnter", "CatMoveClip": "sounds/speech_sample.wav"}],
         "transitions": [{"to": "Idle", "conditions": [{"parameter": "Move", "mode": "IfNot"}]}]}]}]})",
                                                                   "cat.json", error);
    ASSERT_TRUE(controller) << error;
    auto* animator = eng::GameObject::Create("Cat")->AddComponent<eng::Animator>();
    animator->runtimeAnimatorController = controller;
    // Passes the first three seconds, in which the hook stays silent.
    h.RunFor(3.5f);
    animator->SetBool("Move", true);
    h.Step();
    ASSERT_TRUE(source->isPlaying());
    // Asserted before the path is read through it. The path shows that the clip named in the
    // controller's JSON reached the hook.
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->assetPath(), "sounds/speech_sample.wav");
    source->Stop();
    // The animator needs a frame in Idle before Move is set again. Without the Step between the
    // two changes it would not leave Walk, and there would be no second entry to test.
    animator->SetBool("Move", false);
    h.Step();
    animator->SetBool("Move", true);
    h.Step();
    EXPECT_FALSE(source->isPlaying()) << "entered again within 3 s";
}

TEST_F(SceneServicesTest, TheCatWalkingIntoAChangeVolumeFadesAndLoadsThatScene) {
    // The short opening reveal gives the volume a fader to use, which the test then reads through
    // FadeIn::Instance.
    eng::GameObject::Create("Fader")->AddComponent<FadeIn>()->Duration = 0.1f;
    h.Step();
    eng::GameObject* volume = eng::GameObject::Create("Door");
    auto* change = volume->AddComponent<UIChangeScene>();
    change->SceneName = "MainScene";
    eng::GameObject* catBody = eng::GameObject::Create("Cat");
    catBody->tag("Animal");
    auto* body = catBody->AddComponent<BoxTrigger>();
    eng::GameObject* toy = eng::GameObject::Create("Ball");
    auto* toyBody = toy->AddComponent<BoxTrigger>();

    // The ball carries no "Animal" tag. The 0.5 s that follow are longer than the change delay, so
    // a wrongly scheduled change would have begun to show.
    change->OnTriggerEnter(*toyBody);
    h.RunFor(0.5f);
    EXPECT_FALSE(FadeIn::Instance->IsFadeIn) << "only the cat counts";

    change->OnTriggerEnter(*body);
    EXPECT_TRUE(FadeIn::Instance->IsFadeIn);
    h.RunFor(0.25f);
    EXPECT_NE(h.activeSceneName(), "MainScene") << "the change waits 0.3 s";
    // Brings the total to 0.35 s, just past the delay of 0.3 s.
    h.RunFor(0.1f);
    EXPECT_EQ(h.activeSceneName(), "MainScene");
}

TEST_F(SceneServicesTest, TwoEntriesWithinTheDelayEachScheduleAChange) {
    eng::GameObject* volume = eng::GameObject::Create("Door");
    auto* change = volume->AddComponent<UIChangeScene>();
    change->SceneName = "MainScene";
    // The first load would otherwise destroy the volume together with its second, still waiting
    // change.
    eng::Object::DontDestroyOnLoad(volume);
    eng::GameObject* catBody = eng::GameObject::Create("Cat");
    catBody->tag("Animal");
    auto* body = catBody->AddComponent<BoxTrigger>();
    int loads = 0;
    // Loads are counted because the active scene's name is the same after one change as after two.
    eng::SceneManager::sceneLoaded().Subscribe([&](eng::Scene&, eng::LoadSceneMode) { ++loads; });
    change->OnTriggerEnter(*body);
    h.RunFor(0.1f);
    change->OnTriggerEnter(*body);
    // The entries are 0.1 s apart, so the changes fall due at about 0.3 s and 0.4 s; the run ends
    // at 0.6 s, after both.
    h.RunFor(0.5f);
    EXPECT_EQ(loads, 2);
}

}  // namespace
}  // namespace cat
