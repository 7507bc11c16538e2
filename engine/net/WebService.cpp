#include "engine/net/WebService.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/ServiceRegistry.h"

namespace eng {

namespace {

// The address as the log shows it: the scheme, host and port only. User, password, path, query
// and fragment may all carry codes (a leaderboard's interface puts its codes in the path).
std::string AddressForLog(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t hostEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
    std::string host = url.substr(hostStart, hostEnd - hostStart);
    if (const size_t at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
    const std::string origin = url.substr(0, hostStart) + host;
    return hostEnd < url.size() ? origin + "/..." : origin;
}

}  // namespace

WebService& WebService::Current() { return ServiceRegistry::Current().Get<WebService>(); }

WebService::~WebService() {
    for (auto& active : m_active) {
        active->request->Abort();
        if (active->worker.joinable()) active->worker.detach();
    }
}

void WebService::Start(const std::shared_ptr<WebRequest>& request) {
    Log::Debug("web request: GET " + AddressForLog(request->url()));
    auto active = std::make_shared<Active>();
    active->request = request;
    active->worker = std::thread([slot = active] {
        slot->outcome = slot->request->Transfer();
        slot->ready.store(true, std::memory_order_release);
    });
    m_active.push_back(std::move(active));
}

void WebService::WaitForTransfers() const {
    for (const auto& active : m_active)
        while (!active->ready.load(std::memory_order_acquire)) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void WebService::OnFrameBegin() {
    // Finishing may start new requests from a waiting sequence only later (sequences run after
    // Update), so the list does not grow while it is walked here.
    auto finished = std::stable_partition(m_active.begin(), m_active.end(), [](const std::shared_ptr<Active>& a) {
        return !a->ready.load(std::memory_order_acquire);
    });
    std::vector<std::shared_ptr<Active>> done(std::make_move_iterator(finished),
                                              std::make_move_iterator(m_active.end()));
    m_active.erase(finished, m_active.end());
    for (auto& active : done) {
        active->worker.join();
        active->request->Finish(std::move(active->outcome));
    }
}

}  // namespace eng
