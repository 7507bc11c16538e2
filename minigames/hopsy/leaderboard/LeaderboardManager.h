#pragma once
// The leaderboard client on the services holder: it speaks the board's plain-text web interface.
//
//   upload    GET <base><write code>/add-pipe/<escaped name>/<level>   the reply is read: a refusal
//             is logged and handed to the caller
//   download  GET <base><read code>/pipe   one "name|level" line per entry
//
// The base address, both codes and the connectivity check's address are build settings
// ("leaderboard.baseUrl", "leaderboard.privateCode", "leaderboard.publicCode",
// "leaderboard.checkUrl"), empty in the shipped build: until a run names a board the client is
// offline and says so once. The codes are never logged and are no fields of the inspector.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "minigames/hopsy/leaderboard/PlayerLeaderboardData.h"

namespace Tidewell {

class LeaderboardManager : public eng::Behaviour {
    PAW_COMPONENT(LeaderboardManager)
    static constexpr const char* kBaseUrlSetting = "leaderboard.baseUrl";
    static constexpr const char* kPrivateCodeSetting = "leaderboard.privateCode";
    static constexpr const char* kPublicCodeSetting = "leaderboard.publicCode";
    static constexpr const char* kCheckUrlSetting = "leaderboard.checkUrl";

    int32_t maxUser = 20;  // most entries shown; -1 shows all

    void VisitFields(eng::FieldVisitor& f) override;

    int32_t MaxUser() const { return maxUser; }
    std::string SetLeaderboardDataUrl() const { return m_baseUrl + m_privateCode; }
    std::string GetLeaderboardDataUrl() const { return m_baseUrl + m_publicCode; }
    // A base address and both codes are set.
    bool IsConfigured() const;

    void CheckConnectedInternet(std::function<void(bool)> callback);
    static bool IsSetUsername();
    void CheckUsernameExists(const std::string& username, std::function<void(bool)> callback);
    // Uploads the stored name and saved level; `done` (optional) hears whether the board took it
    // and, when not, why.
    void SetPlayerLeaderboardData(std::function<void(bool stored, const std::string& reason)> done = {});
    void GetPlayerLeaderboardData(std::function<void(std::vector<PlayerLeaderboardData>)> callback);

    // The reply's lines as entries, highest level first; nothing (with the reason) when a line has
    // fewer than two fields or a level that is not a whole number.
    static std::optional<std::vector<PlayerLeaderboardData>> ConvertData(const std::string& text, std::string& error);

    // The address with the codes left out, for logs.
    std::string LoggedAddress() const { return m_baseUrl.empty() ? "(none)" : m_baseUrl + "..."; }

    static void ResetStatics() { s_saidOffline = false; }
    static inline eng::StaticsRegistration s_statics{&LeaderboardManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override;

private:
    eng::Co CRCheckConnection(std::function<void(bool)> callback);
    eng::Co CRUpload(std::function<void(bool, const std::string&)> done);
    eng::Co CRDownload(std::function<void(std::vector<PlayerLeaderboardData>)> callback);
    void SayOfflineOnce();

    std::string m_baseUrl;
    std::string m_privateCode;
    std::string m_publicCode;
    std::string m_checkUrl;
    static inline bool s_saidOffline = false;
};

}  // namespace Tidewell
