#include "minigames/hopsy/HopsyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiActions.h"
#include "minigames/hopsy/ads/AdManager.h"
#include "minigames/hopsy/ads/KestoController.h"
#include "minigames/hopsy/ads/LumoAdController.h"
#include "minigames/hopsy/autoplay/HopsyAutoPlayer.h"
#include "minigames/hopsy/autoplay/HopsyViewAutoPlayer.h"
#include "minigames/hopsy/characters/CharacterContainer.h"
#include "minigames/hopsy/characters/CharacterInforController.h"
#include "minigames/hopsy/characters/CharacterItemController.h"
#include "minigames/hopsy/characters/CharacterManager.h"
#include "minigames/hopsy/characters/HomeManager.h"
#include "minigames/hopsy/characters/ScrollviewSnap.h"
#include "minigames/hopsy/daily/DailyRewardItemController.h"
#include "minigames/hopsy/daily/DailyRewardManager.h"
#include "minigames/hopsy/daily/DailyRewardViewController.h"
#include "minigames/hopsy/effects/EffectManager.h"
#include "minigames/hopsy/leaderboard/LeaderboardItemController.h"
#include "minigames/hopsy/leaderboard/LeaderboardManager.h"
#include "minigames/hopsy/leaderboard/LeaderboardViewController.h"
#include "minigames/hopsy/effects/SpriteFader.h"
#include "minigames/hopsy/loop/IngameManager.h"
#include "minigames/hopsy/platforms/ItemController.h"
#include "minigames/hopsy/platforms/ObjectResetter.h"
#include "minigames/hopsy/platforms/PlatformCenterController.h"
#include "minigames/hopsy/platforms/PlatformController.h"
#include "minigames/hopsy/platforms/PlatformInnerController.h"
#include "minigames/hopsy/platforms/PoolManager.h"
#include "minigames/hopsy/player/CameraController.h"
#include "minigames/hopsy/player/PlayerController.h"
#include "minigames/hopsy/services/CoinManager.h"
#include "minigames/hopsy/services/RewardCoinManager.h"
#include "minigames/hopsy/services/ServicesManager.h"
#include "minigames/hopsy/services/ShareManager.h"
#include "minigames/hopsy/services/SoundManager.h"
#include "minigames/hopsy/views/CharacterViewController.h"
#include "minigames/hopsy/views/EndGameViewController.h"
#include "minigames/hopsy/views/HomeViewController.h"
#include "minigames/hopsy/views/IngameViewController.h"
#include "minigames/hopsy/views/LoadingViewController.h"
#include "minigames/hopsy/views/PlayingViewController.h"
#include "minigames/hopsy/views/ReviveViewController.h"
#include "minigames/hopsy/views/SceneLoader.h"
#include "minigames/hopsy/views/SafeAreaFrame.h"
#include "minigames/hopsy/views/ViewManager.h"

namespace Tidewell {

namespace {

// The methods the scenes' buttons call by name.
void RegisterButtonActions() {
    using eng::UiActions;
    UiActions::Register<HomeViewController>("PlayBtn", &HomeViewController::PlayBtn);
    UiActions::Register<HomeViewController>("RewardBtn", &HomeViewController::RewardBtn);
    UiActions::Register<HomeViewController>("CharacterBtn", &HomeViewController::CharacterBtn);
    UiActions::Register<HomeViewController>("NativeShareBtn", &HomeViewController::NativeShareBtn);
    UiActions::Register<HomeViewController>("FacebookShareBtn", &HomeViewController::FacebookShareBtn);
    UiActions::Register<HomeViewController>("RateAppBtn", &HomeViewController::RateAppBtn);
    UiActions::Register<HomeViewController>("SoundBtn", &HomeViewController::SoundBtn);
    UiActions::Register<HomeViewController>("MusicBtn", &HomeViewController::MusicBtn);
    UiActions::Register<HomeViewController>("LeaderboardBtn", &HomeViewController::LeaderboardBtn);
    UiActions::Register<HomeViewController>("SettingBtn", &HomeViewController::SettingBtn);
    UiActions::Register<HomeViewController>("CloseSettingBtn", &HomeViewController::CloseSettingBtn);
    UiActions::Register<HomeViewController>("BackToHome", &HomeViewController::BackToHome);
    UiActions::Register<EndGameViewController>("ClaimBtn", &EndGameViewController::ClaimBtn);
    UiActions::Register<EndGameViewController>("DoubleCoinsBtn", &EndGameViewController::DoubleCoinsBtn);
    UiActions::Register<EndGameViewController>("PlayBtn", &EndGameViewController::PlayBtn);
    UiActions::Register<EndGameViewController>("ShareBtn", &EndGameViewController::ShareBtn);
    UiActions::Register<EndGameViewController>("CharacterBtn", &EndGameViewController::CharacterBtn);
    UiActions::Register<EndGameViewController>("HomeBtn", &EndGameViewController::HomeBtn);
    UiActions::Register<ReviveViewController>("ReviveBtn", &ReviveViewController::ReviveBtn);
    UiActions::Register<ReviveViewController>("CloseBtn", &ReviveViewController::CloseBtn);
    UiActions::Register<CharacterViewController>("UnlockBtn", &CharacterViewController::UnlockBtn);
    UiActions::Register<CharacterViewController>("SelectBtn", &CharacterViewController::SelectBtn);
    UiActions::Register<CharacterViewController>("BackBtn", &CharacterViewController::BackBtn);
    UiActions::Register<DailyRewardViewController>("ClaimBtn", &DailyRewardViewController::ClaimBtn);
    UiActions::Register<DailyRewardViewController>("FreeCoinsBtn", &DailyRewardViewController::FreeCoinsBtn);
    UiActions::Register<DailyRewardViewController>("CloseBtn", &DailyRewardViewController::CloseBtn);
    UiActions::Register<LeaderboardViewController>("ConfirmBtn", &LeaderboardViewController::ConfirmBtn);
    UiActions::Register<LeaderboardViewController>("CloseBtn", &LeaderboardViewController::CloseBtn);
}

}  // namespace

void RegisterHopsyComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<ServicesManager>();
    ComponentRegistry::Register<CoinManager>();
    ComponentRegistry::Register<SoundManager>();
    ComponentRegistry::Register<RewardCoinManager>();
    ComponentRegistry::Register<ShareManager>();
    ComponentRegistry::Register<IngameManager>();
    ComponentRegistry::Register<PoolManager>();
    ComponentRegistry::Register<PlatformController>();
    ComponentRegistry::Register<PlatformInnerController>();
    ComponentRegistry::Register<PlatformCenterController>();
    ComponentRegistry::Register<ItemController>();
    ComponentRegistry::Register<ObjectResetter>();
    ComponentRegistry::Register<EffectManager>();
    ComponentRegistry::Register<SpriteFader>();
    ComponentRegistry::Register<PlayerController>();
    ComponentRegistry::Register<CameraController>();
    ComponentRegistry::Register<HopsyAutoPlayer>();
    ComponentRegistry::Register<HopsyViewAutoPlayer>();
    ComponentRegistry::Register<AdManager>();
    ComponentRegistry::Register<KestoController>();
    ComponentRegistry::Register<LumoAdController>();
    ComponentRegistry::Register<CharacterInforController>();
    ComponentRegistry::Register<CharacterContainer>();
    ComponentRegistry::Register<CharacterManager>();
    ComponentRegistry::Register<CharacterItemController>();
    ComponentRegistry::Register<ScrollviewSnap>();
    ComponentRegistry::Register<HomeManager>();
    ComponentRegistry::Register<DailyRewardManager>();
    ComponentRegistry::Register<DailyRewardItemController>();
    ComponentRegistry::Register<DailyRewardViewController>();
    ComponentRegistry::Register<LeaderboardManager>();
    ComponentRegistry::Register<LeaderboardItemController>();
    ComponentRegistry::Register<LeaderboardViewController>();
    ComponentRegistry::Register<ViewManager>();
    ComponentRegistry::Register<SafeAreaFrame>();
    ComponentRegistry::Register<SceneLoader>();
    ComponentRegistry::Register<LoadingViewController>();
    ComponentRegistry::Register<IngameViewController>();
    ComponentRegistry::Register<PlayingViewController>();
    ComponentRegistry::Register<ReviveViewController>();
    ComponentRegistry::Register<EndGameViewController>();
    ComponentRegistry::Register<HomeViewController>();
    ComponentRegistry::Register<CharacterViewController>();
    RegisterButtonActions();
}

}  // namespace Tidewell
