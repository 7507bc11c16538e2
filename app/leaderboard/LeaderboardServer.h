#pragma once
// The leaderboard service: the board's plain-text interface over HTTP, its entries in SQLite.
//
//   GET /lb/                                  200 "pawvella-leaderboard" (the connectivity check)
//   GET /lb/<write code>/add-pipe/<name>/<level>
//        200 "OK"  stored, or kept because the name already has a level at least as high
//        400 a name or level the board does not take   403 not the write code
//        413/414 too long   429 too many requests from this address   507 the board is full
//        503 the write could not be committed
//   GET /lb/<read code>/pipe
//        200 one line "name|level" per entry, highest first, at most maxRows
//   anything else 404
//
// A success is sent only after the entry's transaction has committed. Refusals store nothing.
// The access log masks both codes.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/leaderboard/BoardCodes.h"

namespace app::leaderboard {

struct LeaderboardServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080;  // 0: any free port (see port())
    std::string database = "leaderboard.db";
    BoardCodes codes;
    size_t maxEntries = 100'000;
    size_t maxRows = 1'000;
    size_t maxTargetBytes = 256;  // the request line's path and query
    double requestsPerSecond = 10;  // per client address
    double burst = 40;
    int threads = 64;  // connections served at once
    // One line per request on standard error; the write code never appears in it.
    std::function<void(const std::string&)> log;
};

class LeaderboardServer {
public:
    explicit LeaderboardServer(LeaderboardServerOptions options);
    ~LeaderboardServer();
    LeaderboardServer(const LeaderboardServer&) = delete;
    LeaderboardServer& operator=(const LeaderboardServer&) = delete;

    // Opens the database and binds; false with the reason in `error`.
    bool Bind(std::string& error);
    int port() const;
    // Serves until Stop(); call after Bind.
    void Serve();
    // Serves on a thread of its own (tests, benchmarks).
    void ServeInBackground();
    void Stop();

    // Commits so far (a commit holds every write that queued while the one before it ran).
    uint64_t commits() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace app::leaderboard
