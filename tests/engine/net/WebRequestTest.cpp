// Web GETs against a real loopback server: what arrives, and how each kind of failure reads.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebService.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LoopbackServer.h"

namespace eng {
namespace {

using Result = WebRequest::Result;

// Encodes the picture with the engine's own PNG writer, so the image test needs no file on disk.
std::vector<uint8_t> RedPng(int w, int h) {
    Texture2D picture(w, h);
    picture.Fill(Color(1, 0, 0, 1));
    return picture.EncodeToPNG();
}

class WebRequestTest : public ::testing::Test {
protected:
    // Runs frames until the request reports done, and gives false if the limit passes first. The
    // limit is in real time because the reply crosses a real socket, which the game clock does not
    // govern.
    bool Finish(const std::shared_ptr<WebRequest>& request, float realSeconds = 10) {
        return harness.RunUntilRealtime([&] { return request->isDone(); }, realSeconds);
    }
    // Members are destroyed in reverse order, so the server goes away before the App.
    test::GameHarness harness;
    test::LoopbackServer server;
};

TEST_F(WebRequestTest, TextArrivesOnALaterFrameOnly) {
    server.Serve("/hello.json", R"({"Version":3})");
    auto request = WebRequest::Get(server.Url("/hello.json"));
    EXPECT_FALSE(request->isDone()) << "the result must not appear before a frame begins";
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->text(), R"({"Version":3})");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_TRUE(request->error().empty());
    // A finished request must also have left the service's count, not just carry its result.
    EXPECT_EQ(harness.app().Service<WebService>().inFlight(), 0u);
}

// One way for a request to fail. A status of 0 means the path is never registered with the server,
// and errorPart is a fragment that the error text has to contain, not the whole text.
struct FailureCase {
    const char* name;
    int status;
    int delayMs;
    size_t bodyBytes;
    Result expected;
    const char* errorPart;
};

TEST_F(WebRequestTest, EachFailureHasItsKindAndAText) {
    const FailureCase cases[] = {
        {"missing", 0, 0, 0, Result::ProtocolError, "404"},
        {"server-error", 500, 0, 10, Result::ProtocolError, "500"},
        {"slow", 200, 1500, 10, Result::ConnectionError, "imed out"},
        {"huge", 200, 0, 300'000, Result::DataProcessingError, "larger than the limit"},
    };
    // Each limit is tripped by one case: the 1500 ms delay exceeds 300 ms, and the 300,000-byte
    // body exceeds 100,000. The other cases stay within both, so their status alone decides the
    // result.
    WebRequestOptions options;
    options.timeoutMs = 300;
    options.maxBytes = 100'000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("/") + c.name;
        if (c.status != 0) server.Serve(path, std::string(c.bodyBytes, 'x'), c.status, c.delayMs);
        auto request = WebRequest::Get(server.Url(path), options);
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request->result(), c.expected) << WebRequest::ResultName(request->result());
        // A substring search leaves the rest of the wording free; "imed out" matches with either a
        // capital or a small first letter.
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << request->error();
    }
}

// No HTTP reply exists here, so the kind differs from the 404 and 500 cases, where a server did
// answer.
TEST_F(WebRequestTest, ARefusedConnectionIsAConnectionError) {
    auto request = WebRequest::Get(test::LoopbackServer::RefusingUrl("/adsMore.json"));
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_FALSE(request->error().empty());
}

// An unsupported scheme still yields a request object that finishes through the normal frame loop,
// so callers need no separate path for it. The empty data shows that nothing was read from the
// address.
TEST_F(WebRequestTest, OnlyHttpAndHttpsAreFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_TRUE(request->data().empty());
    }
}

TEST_F(WebRequestTest, BinaryRepliesArriveByteForByte) {
    std::vector<uint8_t> bytes = RedPng(8, 4);
    bytes.push_back(0);
    server.Serve("/icon.png", bytes);
    auto request = WebRequest::Get(server.Url("/icon.png"));
    ASSERT_TRUE(Finish(request));
    ASSERT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->data(), bytes) << "the caller decodes; the request hands over what came";
}

// Has no behaviour of its own; it exists because a coroutine is started on a component.
class Host : public Behaviour {
    PAW_COMPONENT(Host)
};

// The URL is taken by value so that the coroutine keeps its own copy across the wait. The two
// references must outlive the coroutine; here they are locals of the test, which waits for the
// reply. Both are written in the same resumption, so once the text is seen the frame number is set
// as well.
Co FetchInto(std::string url, std::string& seen, int& resumedAtFrame) {
    auto request = WebRequest::Get(url);
    co_await request->Wait();
    seen = request->text();
    resumedAtFrame = Time::frameCount();
}

TEST_F(WebRequestTest, ASequenceWaitsForTheReply) {
    server.Serve("/late.json", std::string("late"), 200, 100);
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    std::string seen;
    int resumedAt = -1;
    const int startFrame = Time::frameCount();
    host->StartCoroutine(FetchInto(server.Url("/late.json"), seen, resumedAt));
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(harness.RunUntilRealtime([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, "late");
    EXPECT_GT(resumedAt, startFrame + 1) << "a 100 ms reply takes several frames";
}

TEST_F(WebRequestTest, AnAbortedRequestEndsSoonAsAConnectionErrorOnALaterFrame) {
    server.Serve("/slow", std::string("x"), 200, 3000);
    auto request = WebRequest::Get(server.Url("/slow"));
    // Two frames pass first, so the abort comes after the request has been started and not in the
    // same frame.
    harness.Step(2);
    request->Abort();
    EXPECT_FALSE(request->isDone()) << "the result must not appear before a frame begins";
    ASSERT_TRUE(Finish(request, 2)) << "an abort must not wait for the reply, which takes 3 s";
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_NE(request->error().find("aborted"), std::string::npos) << request->error();
    EXPECT_TRUE(request->data().empty());
    EXPECT_EQ(harness.app().Service<WebService>().inFlight(), 0u);
}

// Uses no fixture because the harness has to end inside the test, while the server and the request
// outlive it. The 2500 ms bound is below the 3000 ms reply delay, so waiting for the reply would
// fail. The request stays not done, since no later frame delivers a result.
TEST(WebServiceTest, AnAppThatEndsAbortsItsRequests) {
    test::LoopbackServer server;
    server.Serve("/slow", std::string("x"), 200, 3000);
    auto start = std::chrono::steady_clock::now();
    std::shared_ptr<WebRequest> request;
    {
        test::GameHarness harness;
        request = WebRequest::Get(server.Url("/slow"));
        harness.Step(2);
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::milliseconds(2500)) << "ending the App must not wait for the reply";
    EXPECT_FALSE(request->isDone());
}

}  // namespace
}  // namespace eng
