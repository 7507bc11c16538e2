#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "engine/net/WebService.h"

namespace eng {

namespace {

// Transfers still running on their workers. An ending App only aborts them (a name lookup cannot
// be interrupted), so the process waits for them, a bounded time, before its exit tears down what
// they still use.
struct RunningTransfers {
    // Guards count, which workers change and the exit handler reads.
    std::mutex mutex;
    std::condition_variable done;
    int count = 0;
};

RunningTransfers& Running() {
    static RunningTransfers running;
    return running;
}

void WaitForRunningTransfersAtExit() {
    auto& running = Running();
    std::unique_lock lock(running.mutex);
    // Returns at once when the count is already zero; otherwise each finishing transfer wakes it
    // to test again, until the two seconds are up.
    running.done.wait_for(lock, std::chrono::seconds(2), [&] { return running.count == 0; });
}

void InitCurlOnce() {
    static std::once_flag once;
    // Workers can arrive here together; call_once holds the others back until the first has
    // finished the set-up.
    std::call_once(once, [] {
        Running();  // built before the exit handler is registered, so it outlives it
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // Registered after curl's own set-up, so it runs before the cleanups that set-up registered.
        std::atexit(WaitForRunningTransfersAtExit);
    });
}

// Counts one transfer for its whole run.
class RunningTransfer {
public:
    RunningTransfer() {
        std::lock_guard lock(Running().mutex);
        ++Running().count;
    }
    ~RunningTransfer() {
        {
            std::lock_guard lock(Running().mutex);
            --Running().count;
        }
        Running().done.notify_all();
    }
    RunningTransfer(const RunningTransfer&) = delete;
    RunningTransfer& operator=(const RunningTransfer&) = delete;
};

// Lives on Transfer's stack and is handed to both curl callbacks as their user pointer, so it must
// outlast curl_easy_perform.
struct TransferState {
    const WebRequest* request;
    size_t maxBytes;
    std::vector<uint8_t>* data;
    bool tooLarge = false;
};

// Called by curl for each chunk received; returning anything but the chunk's length ends the
// transfer. With maxBytes 100 and 90 bytes stored, a 10-byte chunk fits, while a 20-byte one is
// refused whole.
size_t OnBytes(char* bytes, size_t size, size_t count, void* user) {
    auto* state = static_cast<TransferState*>(user);
    const size_t length = size * count;
    if (state->data->size() + length > state->maxBytes) {
        state->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    state->data->insert(state->data->end(), bytes, bytes + length);
    return length;
}

// A nonzero return makes curl_easy_perform end with CURLE_ABORTED_BY_CALLBACK, which is how Abort
// reaches a running transfer.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<TransferState*>(user)->request->abortRequested() ? 1 : 0;
}

std::string SizeCapText(size_t maxBytes) {
    return "reply larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

WebRequest::WebRequest(std::string url, WebRequestOptions options)
    : m_url(std::move(url)), m_options(options) {}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, WebRequestOptions options) {
    auto request = std::make_shared<WebRequest>(url, options);
    WebService::Current().Start(request);
    return request;
}

WaitAwaiter WebRequest::Wait() const {
    // The captured shared_ptr keeps the request alive while a sequence waits, even if the caller
    // has dropped its own.
    auto self = shared_from_this();
    return eng::Wait::Until([self] { return self->isDone(); });
}

const char* WebRequest::ResultName(Result result) {
    switch (result) {
        case Result::InProgress: return "InProgress";
        case Result::Success: return "Success";
        case Result::ConnectionError: return "ConnectionError";
        case Result::ProtocolError: return "ProtocolError";
        case Result::DataProcessingError: return "DataProcessingError";
    }
    return "?";
}

WebRequest::Outcome WebRequest::Transfer() const {
    InitCurlOnce();
    const RunningTransfer running;
    Outcome outcome;
    CURL* curl = curl_easy_init();
    if (!curl) {
        outcome.result = Result::ConnectionError;
        outcome.error = "cannot start a transfer";
        return outcome;
    }
    TransferState state{this, m_options.maxBytes, &outcome.data};
    char curlError[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(m_options.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_options.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_options.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Pawvella");

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome.responseCode);
    curl_easy_cleanup(curl);

    if (state.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        outcome.result = Result::DataProcessingError;
        outcome.error = SizeCapText(m_options.maxBytes);
        outcome.data.clear();
        return outcome;
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        outcome.result = Result::ConnectionError;
        outcome.error = "Request aborted";
        return outcome;
    }
    if (code != CURLE_OK) {
        outcome.result = Result::ConnectionError;
        outcome.error = curlError[0] ? curlError : curl_easy_strerror(code);
        outcome.data.clear();
        return outcome;
    }
    if (outcome.responseCode >= 400) {
        outcome.result = Result::ProtocolError;
        outcome.error = "HTTP/1.1 " + std::to_string(outcome.responseCode);
        return outcome;
    }
    outcome.result = Result::Success;
    return outcome;
}

void WebRequest::Finish(Outcome outcome) {
    m_error = std::move(outcome.error);
    m_responseCode = outcome.responseCode;
    m_data = std::move(outcome.data);
    m_result = outcome.result;
}

}  // namespace eng
