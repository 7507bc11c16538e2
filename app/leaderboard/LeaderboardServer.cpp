#include "app/leaderboard/LeaderboardServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <mutex>
#include <stdexcept>

#include "app/leaderboard/BoardRequest.h"
#include "app/leaderboard/BoardStore.h"
#include "app/leaderboard/CommitQueue.h"
#include "app/leaderboard/RateLimiter.h"

namespace app::leaderboard {

struct LeaderboardServer::Impl {
    LeaderboardServerOptions options;
    RateLimiter limiter;
    std::unique_ptr<BoardStore> store;
    std::unique_ptr<CommitQueue> queue;
    httplib::Server http;
    int port = 0;
    int listenSocket = -1;
    std::thread background;
    std::mutex replyLock;
    std::shared_ptr<const std::string> reply;  // the last download's text and the commit it shows
    uint64_t replyCommit = 0;

    explicit Impl(LeaderboardServerOptions o)
        : options(std::move(o)), limiter(options.requestsPerSecond, options.burst) {}

    void Reply(httplib::Response& res, int status, const std::string& body) {
        res.status = status;
        res.set_content(body + "\n", "text/plain; charset=utf-8");
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        BoardRequest request = BoardRequest::Parse(req.path, options.codes);
        switch (request.kind) {
            case BoardRequest::Kind::Check: return Reply(res, 200, "pawvella-leaderboard");
            case BoardRequest::Kind::UnknownPath: return Reply(res, 404, "unknown path");
            case BoardRequest::Kind::WrongCode: return Reply(res, 403, "wrong code");
            case BoardRequest::Kind::Malformed: return Reply(res, 400, request.problem);
            case BoardRequest::Kind::Add: return Add(request, res);
            case BoardRequest::Kind::Read: return Read(res);
        }
    }

    void Add(const BoardRequest& request, httplib::Response& res) {
        switch (queue->Write({request.name, request.level})) {
            case BoardStore::WriteResult::Stored:
            case BoardStore::WriteResult::KeptHigher: return Reply(res, 200, "OK");
            case BoardStore::WriteResult::Full: return Reply(res, 507, "the board is full");
            case BoardStore::WriteResult::Failed: return Reply(res, 503, "the entry could not be stored");
        }
    }

    // The reply is built once per commit: between writes every download is the same text.
    void Read(httplib::Response& res) {
        uint64_t commit = queue->commits();
        std::shared_ptr<const std::string> body;
        {
            std::lock_guard lock(replyLock);
            if (reply && replyCommit == commit) body = reply;
        }
        if (!body) {
            auto entries = store->Top(options.maxRows);
            if (!entries) return Reply(res, 503, "the board could not be read");
            auto text = std::make_shared<std::string>();
            for (const BoardEntry& e : *entries) *text += e.name + "|" + std::to_string(e.level) + "\n";
            body = text;
            std::lock_guard lock(replyLock);
            reply = text;
            replyCommit = commit;
        }
        res.status = 200;
        res.set_content(*body, "text/plain; charset=utf-8");
    }

    // Before routing: the size and the client's rate; a refused request goes no further.
    httplib::Server::HandlerResponse Screen(const httplib::Request& req, httplib::Response& res) {
        if (req.target.size() > options.maxTargetBytes) {
            Reply(res, 414, "the address is too long");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (!limiter.Allow(req.remote_addr)) {
            res.set_header("Retry-After", "1");
            Reply(res, 429, "too many requests");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    }

    void Log(const httplib::Request& req, const httplib::Response& res) {
        if (!options.log) return;
        // The path may carry a code anywhere (a mistyped address, a guess): both are masked.
        // Masked before it is shortened, so that no code is cut in two and left showing.
        std::string target = options.codes.Masked(req.target);
        if (target.size() > options.maxTargetBytes) target = target.substr(0, options.maxTargetBytes) + "...";
        options.log(req.remote_addr + " " + req.method + " " + target + " " +
                    std::to_string(res.status));
    }
};

LeaderboardServer::LeaderboardServer(LeaderboardServerOptions options)
    : m_impl(std::make_unique<Impl>(std::move(options))) {}

LeaderboardServer::~LeaderboardServer() { Stop(); }

bool LeaderboardServer::Bind(std::string& error) {
    Impl& m = *m_impl;
    try {
        m.store = std::make_unique<BoardStore>(m.options.database, m.options.maxEntries);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    m.queue = std::make_unique<CommitQueue>(*m.store);
    int threads = m.options.threads > 0 ? m.options.threads : 1;
    m.http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    m.http.set_payload_max_length(1024);
    // Replies go out at once rather than waiting on the client's delayed acknowledgement.
    m.http.set_tcp_nodelay(true);
    m.http.set_keep_alive_timeout(5);
    m.http.set_read_timeout(5, 0);
    m.http.set_write_timeout(5, 0);
    m.http.set_pre_routing_handler([&m](const httplib::Request& req, httplib::Response& res) { return m.Screen(req, res); });
    // Any path, line breaks included (a decoded "%0A" must reach the name check, not miss the route).
    m.http.Get(R"([\s\S]*)", [&m](const httplib::Request& req, httplib::Response& res) { m.Handle(req, res); });
    // The library's own options share the port (SO_REUSEPORT): a second service started by
    // mistake on it would take half the requests into another database. Only a restart's wait
    // is skipped here (SO_REUSEADDR). The library also listens with a backlog of 5, which drops
    // the connections of a burst of clients (they retry a second later); the socket is kept to
    // listen again with the system's backlog.
    m.http.set_socket_options([&m](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        m.listenSocket = sock;
    });
    m.http.set_logger([&m](const httplib::Request& req, const httplib::Response& res) { m.Log(req, res); });
    if (m.options.port == 0) {
        m.port = m.http.bind_to_any_port(m.options.host);
    } else if (m.http.bind_to_port(m.options.host, m.options.port)) {
        m.port = m.options.port;
    } else {
        m.port = -1;
    }
    if (m.port <= 0) {
        error = "cannot listen on " + m.options.host + ":" + std::to_string(m.options.port);
        return false;
    }
    if (m.listenSocket >= 0) ::listen(m.listenSocket, SOMAXCONN);
    return true;
}

int LeaderboardServer::port() const { return m_impl->port; }

void LeaderboardServer::Serve() { m_impl->http.listen_after_bind(); }

void LeaderboardServer::ServeInBackground() {
    m_impl->background = std::thread([this] { Serve(); });
    while (!m_impl->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LeaderboardServer::Stop() {
    if (!m_impl) return;
    m_impl->http.stop();
    if (m_impl->background.joinable()) m_impl->background.join();
}

uint64_t LeaderboardServer::commits() const { return m_impl->queue ? m_impl->queue->commits() : 0; }

}  // namespace app::leaderboard
