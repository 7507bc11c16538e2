#include <gtest/gtest.h>

#include <climits>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/services/StoredKeys.h"
#include "tests/support/GameHarness.h"

namespace Tidewell {
namespace {

using eng::PlayerPrefs;

class ServicesTest : public ::testing::Test {
protected:
    eng::test::GameHarness h;

    // The references and the initial coins are set before the step, because start-up runs in that
    // frame and has to find them in place. Sound and music get sources on separate objects, so
    // muting or fading one leaves the other alone.
    ServicesManager* MakeServices(int initialCoins = 0) {
        eng::GameObject* holder = h.Create("Services");
        auto* services = holder->AddComponent<ServicesManager>();
        services->coinManager = holder->AddComponent<CoinManager>();
        services->coinManager->initialCoins = initialCoins;
        services->rewardCoinManager = holder->AddComponent<RewardCoinManager>();
        services->soundManager = holder->AddComponent<SoundManager>();
        services->soundManager->soundSource = h.Create("Sound")->AddComponent<eng::AudioSource>();
        services->soundManager->musicSource = h.Create("Music")->AddComponent<eng::AudioSource>();
        services->shareManager = holder->AddComponent<ShareManager>();
        h.Step();
        return services;
    }
};

TEST_F(ServicesTest, TheWalletIsTheSharedStoredBalanceAndNeverGoesBelowZero) {
    CoinManager& coins = *MakeServices(200)->CoinManager();
    EXPECT_EQ(coins.TotalCoins(), 200) << "nothing stored yet: the scene's initial coins";
    // Writing straight to the store and seeing 35 at once shows that the total is read from there
    // on request and not kept in a copy that could go stale.
    PlayerPrefs::SetInt("GameCoins", 35);  // earned in the cat game
    EXPECT_EQ(coins.TotalCoins(), 35);
    // The steps build on each other, so their order matters: 35 + 15 = 50, then 50 - 20 = 30, and
    // taking 100 from 30 stops at 0 instead of -70. At the other end, adding 10 to INT_MAX stays
    // at INT_MAX and does not wrap round to a negative balance.
    struct Step {
        void (*apply)(CoinManager&);
        int expected;
    } steps[] = {
        {[](CoinManager& c) { c.AddTotalCoins(15); }, 50},
        {[](CoinManager& c) { c.RemoveTotalCoins(20); }, 30},
        {[](CoinManager& c) { c.RemoveTotalCoins(100); }, 0},
        {[](CoinManager& c) { c.SetTotalCoins(-5); }, 0},
        {[](CoinManager& c) { c.SetTotalCoins(INT_MAX); c.AddTotalCoins(10); }, INT_MAX},
    };
    for (const Step& s : steps) {
        s.apply(coins);
        EXPECT_EQ(PlayerPrefs::GetInt("GameCoins", -1), s.expected);
    }
    coins.AddCollectedCoins(3);
    coins.RemoveCollectedCoins(1);
    EXPECT_EQ(coins.CollectedCoins(), 2);
    coins.ResetCollectedCoins();
    EXPECT_EQ(coins.CollectedCoins(), 0);
}

TEST_F(ServicesTest, AFreshInstallWithNoInitialCoinsReadsZero) {
    EXPECT_EQ(MakeServices()->CoinManager()->TotalCoins(), 0);
    // Neither start-up nor reading the total may store a 0, so the key stays absent.
    EXPECT_FALSE(PlayerPrefs::HasKey("GameCoins"));
}

TEST_F(ServicesTest, RewardsCountUpAfterTheirDelayAndEndOnTheirEndValue) {
    ServicesManager* services = MakeServices(100);
    RewardCoinManager& rewards = *services->RewardCoinManager();
    CoinManager& coins = *services->CoinManager();
    // The amount comes first here and the delay second.
    rewards.RewardTotalCoins(45, 1.0f);
    h.RunFor(0.9f);
    EXPECT_EQ(coins.TotalCoins(), 100) << "still waiting";
    // By now 1.25 s have passed, about a quarter of a second into the count, so the total must lie
    // strictly between 100 and 145.
    h.RunFor(0.35f);
    int midway = coins.TotalCoins();
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 145);
    h.RunFor(0.5f);
    EXPECT_EQ(coins.TotalCoins(), 145);

    coins.SetCollectedCoins(7);
    // The amount is taken when the call is made, so 7 more are added to the 7 already there, and
    // the growing count does not feed back into it.
    rewards.RewardCollectedCoins(coins.CollectedCoins(), 0);  // doubling the attempt's coins
    h.RunFor(0.6f);
    EXPECT_EQ(coins.CollectedCoins(), 14);
    rewards.RemoveCollectedCoins(0.2f);
    // The arguments are the other way round from RewardTotalCoins: the delay first, then the
    // amount. This takes 145 down to 105 while the collected coins run down to 0 at the same time.
    rewards.RemoveTotalCoins(0.0f, 40);
    h.RunFor(0.8f);
    EXPECT_EQ(coins.CollectedCoins(), 0);
    EXPECT_EQ(coins.TotalCoins(), 105);
}

TEST_F(ServicesTest, SoundAndMusicSwitchesAreStoredAndMuteTheirSources) {
    SoundManager& sound = *MakeServices()->SoundManager();
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::SOUND_PPK, -1), 1) << "written as 1 when missing";
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::MUSIC_PPK, -1), 1);
    SoundClip music{eng::AudioClip::Create("music", 44100, 1, 44100)};

    // Both switches start on, so the first toggle turns the music off.
    sound.ToggleMusic();
    EXPECT_TRUE(sound.IsMusicOff());
    EXPECT_TRUE(sound.musicSource->mute);
    sound.PlayMusic(music, 0.5f);
    EXPECT_FALSE(sound.musicSource->isPlaying()) << "music off: nothing starts";
    sound.ToggleMusic();
    EXPECT_FALSE(sound.musicSource->mute);
    EXPECT_FALSE(sound.musicSource->isPlaying()) << "switching on does not start a clip by itself";

    sound.PlayMusic(music, 0.5f);
    EXPECT_TRUE(sound.musicSource->isPlaying());
    EXPECT_TRUE(sound.musicSource->loop);
    h.RunFor(0.25f);
    // The fade goes from 0 to 0.3 in 0.5 s, so halfway through it the volume is about 0.15; the
    // tolerance covers the frame it falls on.
    EXPECT_NEAR(sound.musicSource->volume, 0.15f, 0.02f);
    h.RunFor(0.5f);
    EXPECT_FLOAT_EQ(sound.musicSource->volume, 0.3f);
    sound.StopMusic(0.5f);
    // Playback stops at once, while the volume takes another half second to reach 0.
    EXPECT_FALSE(sound.musicSource->isPlaying());
    h.RunFor(0.6f);
    EXPECT_FLOAT_EQ(sound.musicSource->volume, 0.0f);

    sound.ToggleSound();
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::SOUND_PPK, -1), 0);
    EXPECT_TRUE(sound.soundSource->mute);
}

TEST_F(ServicesTest, TheFirstHolderSurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
    ServicesManager* first = MakeServices();
    // The reference turns false once its object is destroyed, where a plain pointer would be left
    // dangling and could not be tested.
    eng::Ref<eng::GameObject> second(h.Create("Second"));
    second->AddComponent<ServicesManager>();
    h.Step();
    EXPECT_FALSE(second) << "a later copy destroys its own object";
    EXPECT_EQ(ServicesManager::Instance.get(), first);
}

TEST_F(ServicesTest, ShareTextsCarryTheAppAddressWithTheRunningAppsIdentifier) {
    ShareManager& share = *MakeServices()->ShareManager();
    EXPECT_EQ(share.AppUrl(), "https://play.google.com/store/apps/details?id=com.pawvella.cat");
    EXPECT_EQ(share.NativeShareText(), "Can you beat my score!!! " + share.AppUrl());
    share.fbAppID = "42";
    // With no picture set, the picture parameter is left out altogether; once there is one, it
    // goes between the link and the caption.
    EXPECT_EQ(share.FacebookShareAddress(),
              "https://www.facebook.com/dialog/feed?app_id=42&link=" + share.AppUrl() +
                  "&caption=Check out My New Score: &description=" + share.description);
    share.pictureUrl = "https://example.org/p.png";
    EXPECT_NE(share.FacebookShareAddress().find("&picture=https://example.org/p.png&caption="), std::string::npos);
    EXPECT_EQ(share.TwitterShareAddress(),
              "https://twitter.com/intent/tweet?text=Hey%20Guys%21%20Check%20out%20my%20score%3A%20&amp;lang=en");
}

TEST_F(ServicesTest, TheSharedPictureIsTheScreenshotTakenAtTheEndOfTheFrame) {
    ShareManager& share = *MakeServices()->ShareManager();
    share.CreateScreenshot();
    // The picture cannot be taken until the frame has been drawn, so there is none right after the
    // request and sharing has to wait for the next step.
    EXPECT_EQ(share.Screenshot(), nullptr);
    h.Step();
    ASSERT_NE(share.Screenshot(), nullptr);
    share.NativeShare();
    const auto& shares = h.platform().shares;
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].chooserTitle, "Share via...");
    EXPECT_EQ(shares[0].subject, "Share With");
    EXPECT_EQ(shares[0].text, share.NativeShareText());
    // Comparing the encoded bytes shows that this very screenshot was handed over, and not just
    // some picture.
    EXPECT_EQ(shares[0].png, share.Screenshot()->EncodeToPNG());
}

TEST_F(ServicesTest, EveryDeathsScreenshotGoesIntoTheOnePictureOfTheScreensSize) {
    ShareManager& share = *MakeServices()->ShareManager();
    share.CreateScreenshot();
    h.Step();
    ASSERT_NE(share.Screenshot(), nullptr);
    const eng::Texture2D* picture = share.Screenshot().get();
    EXPECT_EQ(picture->width(), eng::Screen::width());
    EXPECT_EQ(picture->height(), eng::Screen::height());
    for (int death = 0; death < 3; ++death) {
        share.CreateScreenshot();
        share.CreateScreenshot();  // a death and a completed level in one frame
        EXPECT_EQ(share.Screenshot(), nullptr) << "the last one is gone until the frame ends";
        h.Step();
        EXPECT_EQ(share.Screenshot().get(), picture);
    }
}

TEST_F(ServicesTest, TheSocialSharesOpenTheirAddressesAndOnlyWebLinksLeaveTheGame) {
    ShareManager& share = *MakeServices()->ShareManager();
    share.FacebookShare();
    share.TwitterShare();
    // A local file address stands in for any link that does not lead to the web. The call must
    // leave a log entry and open nothing, so three shares end in two opened addresses.
    share.titterAddress = "file:///etc/passwd";
    share.TwitterShare();
    const auto& opened = h.platform().openedUrls;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], share.FacebookShareAddress());
    EXPECT_EQ(opened[1].rfind("https://twitter.com/intent/tweet?text=", 0), 0u);
    EXPECT_TRUE(eng::Log::ContainsFragment("OpenURL: refused \"file:///etc/passwd"));
}

}  // namespace
}  // namespace Tidewell

namespace Tidewell {
namespace {

TEST_F(ServicesTest, OverlappingCountsEachArriveInFull) {
    ServicesManager& services = *MakeServices(200);
    RewardCoinManager& rewards = *services.RewardCoinManager();
    rewards.RewardTotalCoins(45, 0.2f);
    EXPECT_EQ(rewards.PendingTotalCoins(), 45);
    h.RunFor(0.4f);  // half way up
    rewards.RemoveTotalCoins(0.1f, 100);
    EXPECT_LT(rewards.PendingTotalCoins(), 0);
    h.RunFor(1.0f);
    EXPECT_EQ(services.CoinManager()->TotalCoins(), 145);
    EXPECT_EQ(rewards.PendingTotalCoins(), 0);
}

}  // namespace
}  // namespace Tidewell
