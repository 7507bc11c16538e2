/*
 * Answers HTTP GET requests from a table of files held in memory, on a thread of its own. The
 * constructor installs one handler for every path, binds a port and returns once the loop is
 * running; from then on Serve and Remove may change the table at any time. The table and the hit
 * counts are shared between the test and the server, so each access to them takes the mutex.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace eng::test {

// Keeps httplib out of the header. The handler and the thread hold a reference to this object, so
// it must outlive both.
struct LoopbackServer::Impl {
    struct File {
        std::string body;
        int status = 200;
        int delayMs = 0;
        std::string contentType;
    };
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::string, File> files;
    std::map<std::string, int> hits;
};

LoopbackServer::LoopbackServer() : m_impl(std::make_unique<Impl>()) {
    Impl& impl = *m_impl;
    impl.server.Get(".*", [&impl](const httplib::Request& request, httplib::Response& response) {
        Impl::File file;
        bool found = false;
        {
            // The file is copied under the lock, which is released before the delay and the reply.
            // A slow file therefore holds up neither Serve nor Hits, and a later change does not
            // alter a reply under way.
            std::lock_guard lock(impl.mutex);
            // Counted before the lookup, so requests answered with 404 count too.
            ++impl.hits[request.path];
            if (auto it = impl.files.find(request.path); it != impl.files.end()) {
                file = it->second;
                found = true;
            }
        }
        if (!found) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        if (file.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(file.delayMs));
        response.status = file.status;
        response.set_content(file.body, file.contentType.c_str());
    });
    impl.port = impl.server.bind_to_any_port("127.0.0.1");
    // The socket listens from bind on, so requests made before the thread accepts just queue.
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    // stop() before the loop runs would be lost and leave the loop running for ever.
    while (!impl.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // stop lets the listening loop return so that join can finish, and the join must come before
    // m_impl is freed.
    m_impl->server.stop();
    if (m_impl->thread.joinable()) m_impl->thread.join();
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status, int delayMs,
                           std::string contentType) {
    std::lock_guard lock(m_impl->mutex);
    // Replaces a file already at this path and keeps its hit count. The path is matched whole, so
    // it needs its leading slash.
    m_impl->files[path] = Impl::File{std::move(body), status, delayMs, std::move(contentType)};
}

void LoopbackServer::Serve(const std::string& path, const std::vector<uint8_t>& body, int status) {
    Serve(path, std::string(body.begin(), body.end()), status);
}

void LoopbackServer::Remove(const std::string& path) {
    std::lock_guard lock(m_impl->mutex);
    // Later requests for the path get 404; its hits stay counted.
    m_impl->files.erase(path);
}

std::string LoopbackServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_impl->port) + "/"; }

std::string LoopbackServer::Url(const std::string& path) const {
    // BaseUrl ends in a slash, so "/a.json" and "a.json" give the same address, and an empty path
    // gives the base.
    return BaseUrl() + (path.empty() || path[0] != '/' ? path : path.substr(1));
}

int LoopbackServer::Hits(const std::string& path) const {
    std::lock_guard lock(m_impl->mutex);
    // Uses find so that asking about an unknown path adds no entry, which operator[] would do.
    auto it = m_impl->hits.find(path);
    return it == m_impl->hits.end() ? 0 : it->second;
}

int LoopbackServer::TotalHits() const {
    std::lock_guard lock(m_impl->mutex);
    int total = 0;
    for (auto& [path, count] : m_impl->hits) total += count;
    return total;
}

int LoopbackServer::port() const { return m_impl->port; }

std::string LoopbackServer::RefusingUrl(const std::string& path) {
    // Bind a port without listening, then let it go: connecting there is refused.
    int port = 9;
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port is still 0, which asks the system for a free port; getsockname reads back the one
    // chosen.
    socklen_t length = sizeof(address);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0) ::close(fd);
    // Unlike in Url, path is appended as it is and must begin with a slash.
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace eng::test
