#pragma once
// The cat game's process-wide flags and counters, its small shared rules, the coin balance and
// the names of the keys it keeps in the player store. Static members only.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/math/Rect.h"
#include "game/startup/PlayerState.h"

namespace cat {

class PlayerPrefsKey {
public:
    // Stored keys.
    static constexpr const char* MixerName = "MixerName";
    static constexpr const char* HaveEnterWalk = "HaveEnterWalk";
    static constexpr const char* PreviousScene = "PreviousScene";
    static constexpr const char* HaveBuyBall = "HaveBuyBall";
    static constexpr const char* MoveCat = "MoveCat";
    static constexpr const char* UpdateAdsMoreTime = "UpdateAdsMoreTime";
    static constexpr const char* FirstShowCross = "FirstShowCross";
    static constexpr const char* AdsFullIndex = "AdsFullIndex";

    static constexpr const char* DefaultMixerName = "Child";

    // Shared state for the whole process; none of it is stored.
    static inline bool IsShowAdsBefore = false;
    static inline bool IsShowNetMore = false;
    static inline int32_t ClickButtonTimes = 0;
    static inline int32_t ShowAdsTimes = 1;
    static inline PlayerState CurrentState = PlayerState::Control;
    static inline eng::Rect SafeArea{0, 0, 480, 800};
    static inline float BannerHeight = 50;
    static inline bool AlreadySetBanner = false;
    static inline int32_t SceneChangeTimes = 0;
    static inline int32_t ShowSceneAdsTimes = 1;
    static inline float MoreCloseTime = 0;
    // Raised when the banner height changes, so that placed UI follows it.
    static inline eng::Event<> BannerHeightChanged;

    // An interstitial is due on this scene change.
    static bool CanShowAds();
    // The touch belongs to the user interface (or to the closing of a promotion panel), not to
    // the 3D scene.
    static bool IsMouseOverUGUI();
    // The measured banner height from the ad network; 0 keeps the estimate.
    static void UpdateBannerHeight(float heightInPixel);

    // The shared coin balance (see CoinWallet).
    static void AddGameCoins(int Coins);
    static int GetGameCoins();

    // Fresh-process values, for each new App.
    static void ResetStatics();
    static inline eng::StaticsRegistration s_statics{&PlayerPrefsKey::ResetStatics};  // every new App calls it
};

}  // namespace cat
