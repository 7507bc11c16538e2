#pragma once
// The static facade game code calls: PlayerPrefs::GetInt("GameCoins", 200), SetInt, ...
// It forwards to the current store, which the App sets to the store it owns (SetStore) and
// clears with nullptr before destroying it. With no store set, the facade opens its own store
// on first use at DataFolder::Path()/prefs.sqlite3, so tools and tests without an App work; it
// reopens there if DataFolder::SetRoot moves the folder, and closes when a store is set.
// See PrefsStore for types, durability and failure behaviour.
#include <string>
#include <string_view>

#include "engine/core/Statics.h"

namespace eng {

class PrefsStore;

class PlayerPrefs {
public:
    static void SetStore(PrefsStore* store);
    // The store calls go to: the one set, else the facade's own (opened on demand; nullptr if
    // it could not be opened, in which case Gets return defaults and Sets return false).
    static PrefsStore* Current();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);

    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    static void Save();

    // Back to a fresh process: no store set, the facade's own store closed.
    static void ResetStatics();
    static inline StaticsRegistration s_statics{&PlayerPrefs::ResetStatics};  // every new App calls it
};

}  // namespace eng
