#pragma once
// The title screen: the game's name, the level and the wallet, a play button, and a bottom row
// (back to the cat game, daily reward, characters, settings). The settings button slides out two
// columns: rate, sound and music on the left; share, leaderboard and the other network's share on
// the right. The daily reward and leaderboard panels open over it. Escape leads back to the cat
// game (or first closes an open daily reward panel).
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/hopsy/views/ViewController.h"

namespace Tidewell {

class DailyRewardViewController;
class LeaderboardViewController;

class HomeViewController : public ViewController {
    PAW_COMPONENT(HomeViewController)
    static constexpr const char* kCatScene = "MainScene";

    eng::Ref<eng::RectTransform> topBarTrans;
    eng::Ref<eng::RectTransform> gameNameTrans;
    eng::Ref<eng::RectTransform> playButtonTrans;
    eng::Ref<eng::RectTransform> homeBtnTrans;
    eng::Ref<eng::RectTransform> rewardBtnTrans;
    eng::Ref<eng::RectTransform> characterBtnTrans;
    eng::Ref<eng::RectTransform> settingBtnTrans;
    eng::Ref<eng::RectTransform> rateAppBtnTrans;
    eng::Ref<eng::RectTransform> soundButtonsTrans;
    eng::Ref<eng::RectTransform> musicButtonsTrans;
    eng::Ref<eng::RectTransform> nativeShareBtnTrans;
    eng::Ref<eng::RectTransform> leaderboardBtnTrans;
    eng::Ref<eng::RectTransform> facebookShareBtnTrans;
    eng::Ref<eng::GameObject> soundOnBtn;
    eng::Ref<eng::GameObject> soundOffBtn;
    eng::Ref<eng::GameObject> musicOnBtn;
    eng::Ref<eng::GameObject> musicOffBtn;
    eng::Ref<eng::Text> currentLevelTxt;
    eng::Ref<eng::Text> totalCoinsTxt;
    eng::Ref<DailyRewardViewController> dailyRewardViewControl;
    eng::Ref<LeaderboardViewController> leaderboardViewController;
    int32_t settingButtonTurn = 1;                        // 1 closed, -1 open

    void VisitFields(eng::FieldVisitor& f) override;

    void OnSubViewClose();

    void PlayBtn();
    void RewardBtn();
    void CharacterBtn();
    void NativeShareBtn();
    void FacebookShareBtn();
    void RateAppBtn();
    void SoundBtn();
    void MusicBtn();
    void LeaderboardBtn();
    void SettingBtn();
    void CloseSettingBtn();
    // Leaves the mini-game: its banner hidden, its services and views gone, the cat game's
    // main scene loaded directly.
    void BackToHome();

protected:
    void OnShow() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowSwitches();
    eng::Co CRShowBottomButtons();
    eng::Co CRSettings(bool open);
    eng::Co CRRewardView();
};

}  // namespace Tidewell
