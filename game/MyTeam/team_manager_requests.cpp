// TeamManager's requests from issue to outcome: the wait for a token, the
// send, the reading on a worker, the one new login and replay on a 401, the
// time limit, and the callbacks of owners that still live.
#include <chrono>
#include <future>

#include "engine/http.h"
#include "engine/scheduler.h"
#include "game/MyTeam/team_manager.h"
#include "game/services/debug_mgr.h"

namespace {

// Builds what GETs and POSTs have in common; send() adds the body for a POST. The token goes into
// a header even when it is empty, and maxBodyBytes bounds the answer's size.
engine::HttpRequest jsonRequest(const char* method, const std::string& url, const std::string& token) {
  engine::HttpRequest request;
  request.method = method;
  request.url = url;
  request.headers = {{"Content-Type", "application/json"}, {"token", token}};
  request.maxBodyBytes = MAX_TEAM_ANSWER_BYTES;
  return request;
}

// Makes the log text for an answer that did not succeed. Without an envelope only the problem is
// known; with one, code 7 and msg "full" give: code 7, msg "full", followed by a colon and the
// problem if there is one.
std::string describe(const TeamAnswerRead& read) {
  if (!read.envelope) return read.problem;
  return "code " + std::to_string(read.envelope->code) + ", msg \"" + read.envelope->msg + "\"" +
         (read.problem.empty() ? "" : ": " + read.problem);
}

}  // namespace

// One request from issue() until succeed() or fail() takes it out of pending_. The HTTP callback
// and the reading poll hold only its id, so whatever arrives after its end finds nothing and is
// dropped.
struct TeamManager::Pending {
  enum class Stage { WaitingForToken, Sending, Reading };

  uint64_t id = 0;
  Call call;
  bool isGet = false;
  bool isLogin = false;
  engine::NodeRef owner;
  // Set once in issue() and not moved by a replay, so the wait for a token, a new login and both
  // sends share one time limit.
  TeamRequestClock::Time deadline;
  Stage stage = Stage::Sending;
  uint64_t httpId = 0;
  uint64_t loginsSeen = 0;  // loginsEnded_ when it began to wait
  bool replayed = false;
  // The token this request last went out with; unauthorized() compares it with the current one to
  // see whether a newer token has come since.
  std::string sentToken;

  // Tells whether callbacks may run: an owner was given and its node still lives. A request issued
  // without an owner runs to its end but calls nobody.
  bool heard() const { return call.owner && owner; }
};

// Registers the request and starts the frame tick if none runs. A POST, or any request while a
// token is held, is sent at once; a GET without a token is left to tick().
void TeamManager::issue(Call call, bool isGet, bool isLogin) {
  if (refuseWithoutServer(call)) return;
  auto request = std::make_shared<Pending>();
  request->id = nextRequest_++;
  request->isGet = isGet;
  request->isLogin = isLogin;
  request->owner = engine::NodeRef(call.owner);
  request->deadline = TeamRequestClock::now() + REQUEST_TIME_LIMIT;
  request->call = std::move(call);
  pending_[request->id] = request;
  if (!ticking_) {
    ticking_ = true;
    engine::Scheduler::global().everyFrame(node(), [this](float) {
      tick();
      // Worked out after tick(), because a fail callback inside it may issue a new request. That
      // one sees ticking_ still true and adds no second ticker, and its entry in pending_ keeps
      // this one running.
      ticking_ = !pending_.empty();
      return ticking_;
    });
  }
  if (!isGet || !token.empty()) {
    send(request);
    return;
  }
  DebugMgr::Log("token为空时,先等待请求token完成");
  request->stage = Pending::Stage::WaitingForToken;
  request->loginsSeen = loginsEnded_;
  // With a login already under way the request only joins the wait, so several GETs issued
  // together share one login.
  if (!isConnect) GetTokenRequest();
}

void TeamManager::tick() {
  const TeamRequestClock::Time now = TeamRequestClock::now();
  std::vector<PendingRef> requests;
  // Walks a copy, because send() and fail() can lead to callbacks that add to or erase from
  // pending_, which would upset a loop over the map itself.
  for (const auto& [id, request] : pending_) requests.push_back(request);
  for (const PendingRef& request : requests) {
    if (!pending_.contains(request->id)) continue;  // ended by an earlier one's outcome
    if (now >= request->deadline) {
      fail(request, "no answer within " + std::to_string(REQUEST_TIME_LIMIT.count()) + " s");
    } else if (request->stage == Pending::Stage::WaitingForToken) {
      // The token is looked at first, so a login that brought one counts as success. The wait
      // fails only when no token is there, no login runs and the count has moved: with loginsSeen
      // 2, a login that ends without a token makes it 3.
      if (!token.empty()) send(request);
      else if (!isConnect && loginsEnded_ != request->loginsSeen) fail(request, "the login failed");
    }
  }
}

void TeamManager::send(const PendingRef& request) {
  request->stage = Pending::Stage::Sending;
  request->sentToken = token;
  engine::HttpRequest http = jsonRequest(request->isGet ? "GET" : "POST", request->call.url, token);
  if (!request->isGet) http.body = request->call.body.value_or("");
  // Captures the id and not the request, and is bound to the manager's node rather than the
  // owner's, so the answer is still handled after the asking screen has closed.
  request->httpId = engine::Http::global().send(node(), http, [this, id = request->id](const engine::HttpResponse& r) {
    onResponse(id, r.status, r.ok, r.body, r.error);
  });
}

void TeamManager::onResponse(uint64_t id, long status, bool transportOk, const std::string& body,
                             const std::string& error) {
  auto found = pending_.find(id);
  if (found == pending_.end()) return;
  // A copy of the shared pointer keeps the request alive when succeed() or fail() erases its map
  // entry.
  PendingRef request = found->second;
  if (!transportOk) return fail(request, "no answer: " + error);
  // Has to come before the range check below, which would turn a 401 into a plain failure with no
  // new login.
  if (status == 401) return unauthorized(request);
  if (status < 200 || status >= 300) return fail(request, "HTTP status " + std::to_string(status));
  request->stage = Pending::Stage::Reading;
  // The worker gets its own copy of the text, since the body is only a reference lent for this
  // call.
  auto text = std::make_shared<const std::string>(body);
  auto reading = std::make_shared<std::future<TeamAnswerRead>>(std::async(
      std::launch::async, [text, shape = request->call.shape] { return readTeamAnswer(*text, shape); }));
  engine::Scheduler::global().everyFrame(node(), [this, id, reading](float) {
    // A wait of zero seconds only asks whether the worker is done, so the frame is not held up.
    // Returning true polls again next frame; get() may be called once, hence the false after it.
    if (reading->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    onRead(id, reading->get());
    return false;
  });
}

void TeamManager::onRead(uint64_t id, TeamAnswerRead read) {
  auto found = pending_.find(id);
  if (found == pending_.end()) return;  // timed out meanwhile
  PendingRef request = found->second;
  // Keeps the envelope of the latest answer that had one, refusals and failures included, before
  // any callback runs.
  if (read.envelope) reqdata = *read.envelope;
  switch (read.outcome) {
    case TeamAnswerRead::Outcome::Success:
      return succeed(request, read.value);
    case TeamAnswerRead::Outcome::Unauthorized:
      return unauthorized(request);
    case TeamAnswerRead::Outcome::Failure:
      break;
  }
  fail(request, describe(read));
}

// Reached from an HTTP 401 and from an answer whose content says the same. A login is not retried,
// as that would loop, and any other request gets one replay, which tick() sends when a token is
// there.
void TeamManager::unauthorized(const PendingRef& request) {
  if (request->isLogin) return fail(request, "the login was refused (code 401)");
  if (request->replayed) return fail(request, "refused again after a new login (code 401)");
  // A refused request changed nothing on the server, so it is safe to send again.
  request->replayed = true;
  request->stage = Pending::Stage::WaitingForToken;
  request->loginsSeen = loginsEnded_;
  DebugMgr::Log("team " + request->call.operation + ": the token was refused; logging in again");
  // Starts a login only if the refused token is still the current one. When two requests went out
  // with token A and the first refusal has already brought B, the second just waits for tick() to
  // send it with B.
  if (token == request->sentToken && !isConnect) GetTokenRequest();
}

void TeamManager::succeed(const PendingRef& request, const std::any& value) {
  // Erased before the callback runs, so done() may issue requests freely and this one can't end
  // twice. The caller's pointer keeps the object alive meanwhile.
  pending_.erase(request->id);
  if (request->heard() && request->call.done) request->call.done(value);
}

void TeamManager::fail(const PendingRef& request, const std::string& why) {
  pending_.erase(request->id);
  // Only in the Sending stage does httpId name a running transfer. A request that times out while
  // Reading leaves its worker to finish, and onRead() then drops the result.
  if (request->stage == Pending::Stage::Sending) engine::Http::global().cancel(request->httpId);
  DebugMgr::LogError("team " + request->call.operation + " failed: " + why);
  if (request->heard() && request->call.fail) request->call.fail();
}
