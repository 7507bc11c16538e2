#pragma once
// The App's web requests in flight: one worker thread each, finished on the main thread at the
// start of the frame after the worker is done. An App that ends aborts the rest and lets their
// workers wind down on their own (a name lookup cannot be interrupted, and ending must not wait
// for it); a worker keeps what it uses alive until it returns, and the process waits for running
// transfers (at most 2 s) when it exits.
#include <memory>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/AppService.h"
#include "engine/net/WebRequest.h"

namespace eng {

class WebService : public AppService {
public:
    WebService() = default;
    ~WebService() override;
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    void Start(const std::shared_ptr<WebRequest>& request);
    void OnFrameBegin() override;
    size_t inFlight() const { return m_active.size(); }
    // Blocks until every transfer in flight has ended (each has its own time limit), so that the
    // next frame finishes them: a run on the virtual clock then sees a download take one frame
    // whatever the network's speed, and the same run gives the same frames.
    void WaitForTransfers() const;

    static WebService& Current();

private:
    struct Active {
        std::shared_ptr<WebRequest> request;
        std::thread worker;
        WebRequest::Outcome outcome;       // written by the worker before it sets ready
        std::atomic<bool> ready{false};
    };
    std::vector<std::shared_ptr<Active>> m_active;
};

}  // namespace eng
