#pragma once
// The hopping game's stored keys (the wallet's key is CoinManager::PPK_TOTALCOINS).
namespace Tidewell {

struct StoredKeys {
    static constexpr const char* SAVED_LEVEL_PPK = "TIDEWELL_SAVED_LEVEL";
    static constexpr const char* SELECTED_CHARACTER_PPK = "TIDEWELL_CURRENT_CHARACTER";
    static constexpr const char* SAVED_USER_NAME_PPK = "TIDEWELL_SAVED_USER_NAME";
    static constexpr const char* SOUND_PPK = "SOUND_KEY";
    static constexpr const char* MUSIC_PPK = "MUSIC_KEY";
};

}  // namespace Tidewell
