#pragma once
// A leaderboard service on loopback for tests: the real server in process, on a free port, with
// its database in a temporary folder that goes with it, and its access log kept for reading.
#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "app/leaderboard/LeaderboardServer.h"

namespace app::leaderboard::test {

inline const std::string kWriteCode = "Wr1te_Code_for_the_tests_0123456789abcdefgh";  // 44 characters
inline const std::string kReadCode = "0123456789abcdef01234567";                        // 24 hex digits

// A folder of its own under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() / ("pawvella-board-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

class BoardTestServer {
public:
    // Without a limit worth naming unless a test sets one: many clients of one address are tested.
    static LeaderboardServerOptions Options() {
        LeaderboardServerOptions options;
        options.port = 0;
        options.codes = BoardCodes(kWriteCode, kReadCode);
        options.requestsPerSecond = 1e9;
        options.burst = 1e9;
        return options;
    }

    explicit BoardTestServer(LeaderboardServerOptions options = Options()) {
        options.database = (folder.path / "board.db").string();
        options.log = [this](const std::string& line) {
            std::lock_guard lock(m_logLock);
            m_log.push_back(line);
        };
        server = std::make_unique<LeaderboardServer>(options);
        std::string error;
        if (!server->Bind(error)) throw std::runtime_error(error);
        server->ServeInBackground();
    }
    ~BoardTestServer() { server->Stop(); }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(server->port()) + "/lb/"; }
    std::string AddPath(const std::string& escapedName, const std::string& level, const std::string& code = kWriteCode) const {
        return "/lb/" + code + "/add-pipe/" + escapedName + "/" + level;
    }
    static std::string ReadPath(const std::string& code = kReadCode) { return "/lb/" + code + "/pipe"; }

    // A GET on a connection of its own; status -1 when no reply came.
    struct Reply {
        int status = -1;
        std::string body;
    };
    Reply Get(const std::string& path) const {
        httplib::Client client("127.0.0.1", server->port());
        client.set_connection_timeout(5, 0);
        client.set_tcp_nodelay(true);
        client.set_read_timeout(10, 0);
        auto result = client.Get(path.c_str());
        if (!result) return {};
        return {result->status, result->body};
    }
    std::string Board() const { return Get(ReadPath()).body; }

    std::vector<std::string> Log() const {
        std::lock_guard lock(m_logLock);
        return m_log;
    }

    TempFolder folder;
    std::unique_ptr<LeaderboardServer> server;

private:
    mutable std::mutex m_logLock;
    std::vector<std::string> m_log;
};

}  // namespace app::leaderboard::test
