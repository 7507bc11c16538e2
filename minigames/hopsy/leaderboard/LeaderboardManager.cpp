#include "minigames/hopsy/leaderboard/LeaderboardManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/BuildSettings.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "minigames/hopsy/leaderboard/PlayerLeaderboardDataComparer.h"
#include "minigames/hopsy/services/ShareManager.h"
#include "minigames/hopsy/services/StoredKeys.h"

namespace Tidewell {

namespace {

// A board reply is a short text; a longer one is not this service.
eng::WebRequestOptions BoardRequestOptions() {
    eng::WebRequestOptions options;
    options.timeoutMs = 10'000;
    options.maxBytes = 1024 * 1024;
    return options;
}

// The first line of a refusal's body, printable characters only and short, for the log.
std::string ReplyReason(const eng::WebRequest& request) {
    std::string body = request.text();
    std::string out;
    for (char c : body) {
        if (c == '\n' || out.size() >= 120) break;
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
    }
    std::string reason = "HTTP " + std::to_string(request.responseCode());
    return out.empty() ? reason : reason + ": " + out;
}

}  // namespace

void LeaderboardManager::VisitFields(eng::FieldVisitor& f) {
    f("maxUser", maxUser);
}

void LeaderboardManager::Awake() {
    m_baseUrl = eng::BuildSettings::Get(kBaseUrlSetting);
    m_privateCode = eng::BuildSettings::Get(kPrivateCodeSetting);
    m_publicCode = eng::BuildSettings::Get(kPublicCodeSetting);
    m_checkUrl = eng::BuildSettings::Get(kCheckUrlSetting);
    // The board's address ends in "/lb/"; one given without its last "/" still works.
    if (!m_baseUrl.empty() && m_baseUrl.back() != '/') m_baseUrl += '/';
}

bool LeaderboardManager::IsConfigured() const {
    return !m_baseUrl.empty() && !m_privateCode.empty() && !m_publicCode.empty();
}

void LeaderboardManager::SayOfflineOnce() {
    if (s_saidOffline) return;
    s_saidOffline = true;
    eng::Log::Info("Leaderboard: no board is set (leaderboard.baseUrl and its codes); the leaderboard is offline");
}

void LeaderboardManager::CheckConnectedInternet(std::function<void(bool)> callback) {
    if (!IsConfigured()) {
        SayOfflineOnce();
        if (callback) callback(false);
        return;
    }
    StartCoroutine(CRCheckConnection(std::move(callback)));
}

eng::Co LeaderboardManager::CRCheckConnection(std::function<void(bool)> callback) {
    // Without an address of its own the check asks the board's base address, which answers it.
    auto request = eng::WebRequest::Get(m_checkUrl.empty() ? m_baseUrl : m_checkUrl, BoardRequestOptions());
    co_await request->Wait();
    bool connected = request->result() == eng::WebRequest::Result::Success;
    if (!connected) eng::Log::Info("Leaderboard: no connection to " + LoggedAddress() + ": " + request->error());
    if (callback) callback(connected);
}

bool LeaderboardManager::IsSetUsername() {
    return !eng::PlayerPrefs::GetString(StoredKeys::SAVED_USER_NAME_PPK, "").empty();
}

void LeaderboardManager::CheckUsernameExists(const std::string& username, std::function<void(bool)> callback) {
    GetPlayerLeaderboardData([username, callback = std::move(callback)](std::vector<PlayerLeaderboardData> entries) {
        bool exists = std::any_of(entries.begin(), entries.end(),
                                  [&](const PlayerLeaderboardData& e) { return e.Name() == username; });
        if (callback) callback(exists);
    });
}

void LeaderboardManager::SetPlayerLeaderboardData(std::function<void(bool, const std::string&)> done) {
    if (!IsConfigured()) {
        SayOfflineOnce();
        if (done) done(false, "no board is set");
        return;
    }
    StartCoroutine(CRUpload(std::move(done)));
}

eng::Co LeaderboardManager::CRUpload(std::function<void(bool, const std::string&)> done) {
    std::string name = eng::PlayerPrefs::GetString(StoredKeys::SAVED_USER_NAME_PPK, "");
    int level = eng::PlayerPrefs::GetInt(StoredKeys::SAVED_LEVEL_PPK, 1);
    auto request = eng::WebRequest::Get(SetLeaderboardDataUrl() + "/add-pipe/" + ShareManager::Escaped(name) + "/" +
                                            std::to_string(level),
                                        BoardRequestOptions());
    co_await request->Wait();
    std::string reason;
    if (request->result() == eng::WebRequest::Result::Success) {
        eng::Log::Info("Leaderboard: " + name + " published at level " + std::to_string(level));
    } else {
        reason = request->result() == eng::WebRequest::Result::ProtocolError ? ReplyReason(*request) : request->error();
        eng::Log::Warning("Leaderboard: the board did not take " + name + " at level " + std::to_string(level) + " (" +
                          reason + ")");
    }
    if (done) done(reason.empty(), reason);
}

void LeaderboardManager::GetPlayerLeaderboardData(std::function<void(std::vector<PlayerLeaderboardData>)> callback) {
    if (!IsConfigured()) {
        SayOfflineOnce();
        eng::Log::Warning("Error downloading: no board is set");
        return;
    }
    StartCoroutine(CRDownload(std::move(callback)));
}

eng::Co LeaderboardManager::CRDownload(std::function<void(std::vector<PlayerLeaderboardData>)> callback) {
    auto request = eng::WebRequest::Get(GetLeaderboardDataUrl() + "/pipe", BoardRequestOptions());
    co_await request->Wait();
    if (request->result() != eng::WebRequest::Result::Success) {
        eng::Log::Warning("Error downloading: " + request->error());
        co_return;
    }
    std::string error;
    auto entries = ConvertData(request->text(), error);
    if (!entries) {
        eng::Log::Warning("Error downloading: " + error);
        co_return;
    }
    if (callback) callback(std::move(*entries));
}

std::optional<std::vector<PlayerLeaderboardData>> LeaderboardManager::ConvertData(const std::string& text, std::string& error) {
    std::vector<PlayerLeaderboardData> entries;
    size_t start = 0;
    int lineNumber = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a service that ends lines in CR LF
        if (line.empty()) continue;
        size_t bar = line.find('|');
        if (bar == std::string::npos) {
            error = "line " + std::to_string(lineNumber) + " has no level";
            return std::nullopt;
        }
        size_t barEnd = line.find('|', bar + 1);
        std::string levelText = line.substr(bar + 1, barEnd == std::string::npos ? std::string::npos : barEnd - bar - 1);
        // A whole number as the board writes it: an optional sign and digits, nothing else.
        size_t digits = !levelText.empty() && (levelText[0] == '-' || levelText[0] == '+') ? 1 : 0;
        bool whole = levelText.size() > digits && levelText.size() - digits <= 9 &&
                     std::all_of(levelText.begin() + static_cast<long>(digits), levelText.end(),
                                 [](char c) { return c >= '0' && c <= '9'; });
        if (!whole) {
            error = "line " + std::to_string(lineNumber) + ": the level is not a whole number";
            return std::nullopt;
        }
        entries.emplace_back(line.substr(0, bar), std::stoi(levelText));
    }
    std::stable_sort(entries.begin(), entries.end(), PlayerLeaderboardDataComparer());
    return entries;
}

}  // namespace Tidewell
