#pragma once
// A web GET, run on a worker thread and finished on the main thread: the request's fields change
// only at the start of a frame (WebService::OnFrameBegin), so game code reads them like any other
// state and waits for them with `co_await request->Wait()`.
//
//   auto request = WebRequest::Get(url);               // text or bytes
//   co_await request->Wait();
//   if (request->result() != WebRequest::Result::Success) Log::Warning(request->error());
//
// Every request has a time limit and a size cap (WebRequestOptions); only http and https are
// fetched, redirects included. Requests hand over bytes only: a caller that fetched a picture
// decodes it through render (Texture2D::LoadImage), so this module sits below render.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Co.h"

namespace eng {

struct WebRequestOptions {
    int timeoutMs = 10'000;               // the whole transfer, connecting included
    int connectTimeoutMs = 5'000;
    size_t maxBytes = 4 * 1024 * 1024;    // a longer reply is cut off and fails
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result : int32_t {
        InProgress = 0,
        Success = 1,
        ConnectionError = 2,      // no connection, refused, timed out, cut off
        ProtocolError = 3,        // the server answered with an HTTP error status
        DataProcessingError = 4,  // the reply arrived but is unusable (too large)
    };

    static std::shared_ptr<WebRequest> Get(const std::string& url, WebRequestOptions options = {});

    const std::string& url() const { return m_url; }
    bool isDone() const { return m_result != Result::InProgress; }
    Result result() const { return m_result; }
    // Why it failed, for the log; empty on success.
    const std::string& error() const { return m_error; }
    long responseCode() const { return m_responseCode; }
    // The reply's bytes (success, and protocol errors that carried a body).
    const std::vector<uint8_t>& data() const { return m_data; }
    std::string text() const { return std::string(m_data.begin(), m_data.end()); }

    // Suspends a sequence until the request is done.
    WaitAwaiter Wait() const;
    // Stops the transfer; the request finishes as a connection error on a later frame.
    void Abort() { m_abort.store(true); }

    static const char* ResultName(Result result);

    // For WebService: the worker's outcome, applied on the main thread.
    struct Outcome {
        Result result = Result::InProgress;
        std::string error;
        long responseCode = 0;
        std::vector<uint8_t> data;
    };
    void Finish(Outcome outcome);
    Outcome Transfer() const;  // runs on the worker thread
    bool abortRequested() const { return m_abort.load(); }

    WebRequest(std::string url, WebRequestOptions options);

private:
    std::string m_url;
    WebRequestOptions m_options;
    std::atomic<bool> m_abort{false};

    Result m_result = Result::InProgress;
    std::string m_error;
    long m_responseCode = 0;
    std::vector<uint8_t> m_data;
};

}  // namespace eng
