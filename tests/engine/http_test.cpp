/*
 * Runs the HTTP client against small servers on the loopback interface. A request goes out through
 * send(), and its callback runs later from inside poll(), so each test polls in a loop as a frame
 * loop would and rests in waitForActivity() between polls. Deadlines bound those loops, which
 * turns a lost answer into a failed check and not a hang. Requests end by an answer, a timeout, a
 * refusal, a cancel or the loss of their owner node.
 */
#include "engine/http.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/loopback_server.h"

namespace {

using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;
using testing_support::LoopbackServer;
using testing_support::reply;
using Clock = std::chrono::steady_clock;

HttpRequest get(const std::string& url) {
  HttpRequest request;
  request.url = url;
  return request;
}

class HttpTest : public testing::Test {
 protected:
  // Declared before http and so destroyed after it: the log stays quiet while the client shuts
  // down too.
  engine::log::ScopedQuiet quiet;

  // Sends and polls, as frames would, until the answer is delivered (bounded).
  std::optional<HttpResponse> exchange(HttpRequest request, engine::Node* owner = nullptr) {
    // Stays empty if the 3 s run out, so callers assert on it before they read the response.
    std::optional<HttpResponse> answer;
    http.send(owner, std::move(request), [&](const HttpResponse& r) { answer = r; });
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    while (!answer && Clock::now() < deadline) {
      http.poll();
      // Skipped once the answer is in, so a delivered answer ends the loop without another pause.
      if (!answer) http.waitForActivity(20);
    }
    return answer;
  }

  Http http;
};

TEST_F(HttpTest, GetDeliversStatusAndBodyWhateverTheStatus) {
  struct Case {
    std::string reply;
    long status;
    std::string body;
  };
  // All three expect ok to be true: it tells that an answer arrived, not that the status was a
  // success. A 500 is therefore told apart by status alone.
  const Case cases[] = {
      {reply("200 OK", "{\"code\":0}"), 200, "{\"code\":0}"},
      {reply("500 Internal Server Error", "oops"), 500, "oops"},
      {reply("302 Found", "", "Location: http://127.0.0.1:9/elsewhere\r\n"), 302, ""},  // not followed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    LoopbackServer server(c.reply);
    HttpRequest request = get(server.url("/social_app/team?id=3"));
    request.headers["token"] = "abc123";
    std::optional<HttpResponse> answer = exchange(request);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok) << answer->error;
    EXPECT_EQ(answer->status, c.status);
    EXPECT_EQ(answer->body, c.body);
    // rfind with position 0 can match only at the very start, which makes this a prefix test on
    // the request line, query string included.
    EXPECT_EQ(server.request().rfind("GET /social_app/team?id=3 HTTP/1.1\r\n", 0), 0u) << server.request();
    EXPECT_NE(server.request().find("\r\ntoken: abc123\r\n"), std::string::npos) << server.request();
  }
}

TEST_F(HttpTest, PostSendsTheBodyAndHeaders) {
  LoopbackServer server(reply("200 OK", "saved"));
  HttpRequest request = get(server.url("/save"));
  request.method = "POST";
  request.headers["Content-Type"] = "application/json";
  // 15 bytes of JSON and 2000 spaces make 2015. Some HTTP clients announce a body above 1 KB with
  // an Expect header and hold it back until the server agrees, so a short body would not put that
  // to the test.
  request.body = std::string("{\"name\":\"Rose\"}") + std::string(2000, ' ');
  std::optional<HttpResponse> answer = exchange(request);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "saved");
  const std::string seen = server.request();
  EXPECT_EQ(seen.rfind("POST /save HTTP/1.1\r\n", 0), 0u) << seen;
  EXPECT_NE(seen.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("Expect:"), std::string::npos) << "no 100-continue pause";
  EXPECT_EQ(seen.substr(seen.size() - request.body.size()), request.body);
}

TEST_F(HttpTest, AnswerHeadersArriveByLowerCaseName) {
  // The spaces around the X-Note value must go, while the two between its words must stay.
  LoopbackServer server(reply("200 OK", "", "Date: Mon, 02 Mar 2026 10:00:00 GMT\r\nX-Note:  two  words \r\n"));
  std::optional<HttpResponse> answer = exchange(get(server.url("/time")));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->headers["date"], "Mon, 02 Mar 2026 10:00:00 GMT");
  EXPECT_EQ(answer->headers["x-note"], "two  words");
  EXPECT_FALSE(answer->headers.contains("HTTP/1.1 200 OK"));
}

TEST_F(HttpTest, ASilentServerTimesOut) {
  LoopbackServer server(std::nullopt);
  HttpRequest request = get(server.url("/slow"));
  // Far below the 3 s that exchange() allows, so the answer seen here is the client's own timeout
  // and not the helper giving up.
  request.timeoutSeconds = 0.3f;
  const auto start = Clock::now();
  std::optional<HttpResponse> answer = exchange(request);
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->ok);
  EXPECT_NE(answer->error.find("timed out"), std::string::npos) << answer->error;
  EXPECT_GE(elapsed, 0.25);
  EXPECT_LT(elapsed, 2.0);
}

TEST_F(HttpTest, RefusedRequestsFailInALaterPollNeverInsideSend) {
  HttpRequest injected = get("http://127.0.0.1:9/");
  injected.headers["token"] = "a\r\nX-Evil: 1";
  HttpRequest put = get("http://127.0.0.1:9/");
  put.method = "DELETE";
  // Two schemes that are not HTTP, an empty URL, a header value whose line break would start a
  // second header, and a method that is refused. Each must report through the callback with an
  // error text.
  const HttpRequest cases[] = {get("file:///etc/hostname"), get("ftp://127.0.0.1/x"), get(""), injected, put};
  for (const HttpRequest& request : cases) {
    SCOPED_TRACE(request.url + " " + request.method);
    bool called = false;
    HttpResponse answer;
    http.send(nullptr, request, [&](const HttpResponse& r) {
      called = true;
      answer = r;
    });
    // The callback may not run before send() has returned, so a caller can finish its own setup
    // first.
    EXPECT_FALSE(called);
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (!called && Clock::now() < deadline) http.poll();
    ASSERT_TRUE(called);
    EXPECT_FALSE(answer.ok);
    EXPECT_FALSE(answer.error.empty());
  }
  EXPECT_EQ(http.inFlight(), 0u);
}

TEST_F(HttpTest, AnAnswerForADestroyedOwnerIsDropped) {
  // The run with a living owner is the control: it proves that the answer does arrive and that
  // only the owner's end keeps the callback from running.
  for (bool destroyOwner : {false, true}) {
    SCOPED_TRACE(destroyOwner ? "owner destroyed" : "owner alive");
    LoopbackServer server(reply("200 OK", "late"), /*held=*/true);
    engine::Node root("Scene");
    engine::Node* teamView = root.add<engine::Node>("teamView");
    bool called = false;
    http.send(teamView, get(server.url("/team")), [&](const HttpResponse&) { called = true; });
    // The request is out; the owner goes before the answer comes.
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    // The request must have reached the server before the owner goes; otherwise the test would
    // cover a request that was never sent.
    while (!server.requestSeen() && Clock::now() < deadline) {
      http.poll();
      http.waitForActivity(20);
    }
    ASSERT_TRUE(server.requestSeen());
    if (destroyOwner) {
      teamView->destroy();
      // Completes the destruction now, so the node is gone before the held answer is released.
      engine::Node::flushDestroyed();
    }
    server.release();
    while (http.inFlight() > 0 && Clock::now() < deadline) {
      http.poll();
      http.waitForActivity(20);
    }
    // Holds in both runs: a dropped answer still has to leave the count of open requests.
    EXPECT_EQ(http.inFlight(), 0u);
    EXPECT_EQ(called, !destroyOwner);
  }
}

TEST_F(HttpTest, CancelDropsTheRequest) {
  // This server never answers, so nothing but the cancel can take the request out of flight. The
  // count drops at once, without another poll.
  LoopbackServer server(std::nullopt);
  bool called = false;
  uint64_t id = http.send(nullptr, get(server.url("/")), [&](const HttpResponse&) { called = true; });
  http.poll();
  EXPECT_EQ(http.inFlight(), 1u);
  http.cancel(id);
  EXPECT_EQ(http.inFlight(), 0u);
  http.poll();
  EXPECT_FALSE(called);
}

TEST_F(HttpTest, ACallbackMaySendAgain) {
  LoopbackServer first(reply("200 OK", "one"));
  LoopbackServer second(reply("200 OK", "two"));
  std::string bodies;
  // The second send happens while poll() is delivering the first answer, so the client must accept
  // a new request in the middle of its own delivery. The text "onetwo" shows that both callbacks
  // ran, once each and in order.
  http.send(nullptr, get(first.url("/")), [&](const HttpResponse& r) {
    bodies += r.body;
    http.send(nullptr, get(second.url("/")), [&](const HttpResponse& again) { bodies += again.body; });
  });
  const auto deadline = Clock::now() + std::chrono::seconds(3);
  while (bodies != "onetwo" && Clock::now() < deadline) {
    http.poll();
    http.waitForActivity(20);
  }
  EXPECT_EQ(bodies, "onetwo");
}

}  // namespace
