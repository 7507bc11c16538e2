#pragma once
// A real HTTP server on 127.0.0.1 for tests of downloads: files served by path with a status and
// an optional delay, and a count of the requests each path got. Stops when destroyed.
//     LoopbackServer server;
//     server.Serve("/adsMore.json", R"({"Version":1,"games":[]})");
//     auto request = WebRequest::Get(server.Url("/adsMore.json"));
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng::test {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Serve(const std::string& path, std::string body, int status = 200, int delayMs = 0,
               std::string contentType = "application/octet-stream");
    void Serve(const std::string& path, const std::vector<uint8_t>& body, int status = 200);
    void Remove(const std::string& path);
    std::string Url(const std::string& path) const;
    std::string BaseUrl() const;  // "http://127.0.0.1:PORT/"
    int Hits(const std::string& path) const;
    int TotalHits() const;
    int port() const;

    // An address on loopback where nothing listens (a refused connection).
    static std::string RefusingUrl(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace eng::test
