/*
 * Moves lines from the log file to the endpoint, one batch at a time. New lines and a periodic
 * timer start a batch only while none is held; it is read from the file, kept in memory and posted
 * until a 2xx answer releases it. A success reports the sequence through the callback and goes
 * straight on if another full batch may wait, while a failure sets a timer that posts the same
 * text again.
 */
#include "game/services/analytics_uploader.h"

#include <algorithm>
#include <cmath>

#include "engine/http.h"
#include "game/services/debug_mgr.h"

namespace {

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The host of an http(s) address; "" when the authority names a user (a way to
// dress another host up as this one).
std::string hostOf(const std::string& url) {
  // Needs "://" in the address; refusal() has checked the scheme before it calls.
  const size_t from = url.find("://") + 3;
  const std::string authority = url.substr(from, url.find_first_of("/?#", from) - from);
  if (authority.find('@') != std::string::npos) return "";
  // An IPv6 host has colons of its own, so it is cut after the bracket: "[::1]:8080" gives
  // "[::1]", "localhost:8080" gives "localhost".
  if (startsWith(authority, "[")) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

}  // namespace

std::string AnalyticsUploader::refusal(const std::string& url) {
  if (startsWith(url, "https://") && !hostOf(url).empty()) return "";
  if (startsWith(url, "http://")) {
    const std::string host = hostOf(url);
    if (host == "127.0.0.1" || host == "localhost" || host == "[::1]") return "";
    return "plain http goes only to this machine; use an https address";
  }
  return "not an http or https address";
}

float AnalyticsUploader::retryDelay(int failures) {
  // Failures 1, 2 and 3 wait 5, 10 and 20 s; the eighth would wait 640 and is held to 600. The
  // clamp keeps the power finite however long the endpoint stays dead.
  const float delay = FIRST_RETRY_SECONDS * std::pow(2.0f, static_cast<float>(std::clamp(failures, 1, 30) - 1));
  return std::min(delay, MAX_RETRY_SECONDS);
}

AnalyticsUploader::AnalyticsUploader(const AnalyticsFile& file, std::string endpoint, int64_t sentSeq,
                                     std::function<void(int64_t)> acknowledged)
    : file_(file),
      endpoint_(std::move(endpoint)),
      sentSeq_(sentSeq),
      lastSeq_(std::max(sentSeq, file.seqAtOpen())),
      acknowledged_(std::move(acknowledged)) {
  period_ = engine::Scheduler::global().every(nullptr, PERIOD_SECONDS, [this] { tick(); });
  // A backlog from an earlier run starts at once if it can fill a batch: 250 on disk with 120 sent
  // leaves 130. With 200 sent, the 50 left wait for the first tick.
  if (lastSeq_ - sentSeq_ >= static_cast<int64_t>(BATCH_LINES)) sendNext();
}

AnalyticsUploader::~AnalyticsUploader() {
  // The callbacks capture this, so none may outlive the object. A batch still held was not
  // acknowledged, so the cursor stays before it.
  engine::Scheduler::global().cancel(period_);
  engine::Scheduler::global().cancel(retry_);
  if (request_) engine::Http::global().cancel(request_);
}

void AnalyticsUploader::appended(int64_t seq) {
  lastSeq_ = seq;
  if (!held_ && lastSeq_ - sentSeq_ >= static_cast<int64_t>(BATCH_LINES)) sendNext();
}

void AnalyticsUploader::tick() {
  if (!held_ && lastSeq_ > sentSeq_) sendNext();
}

void AnalyticsUploader::sendNext() {
  AnalyticsFile::Lines batch = file_.read(next_, sentSeq_, BATCH_LINES);
  next_ = batch.end;
  if (batch.count == 0) {
    // Whatever waited was rotated out unread: nothing is left to send.
    sentSeq_ = lastSeq_;
    return;
  }
  held_ = std::move(batch);
  post();
}

void AnalyticsUploader::post() {
  engine::HttpRequest request;
  request.method = "POST";
  request.url = endpoint_;
  request.headers["Content-Type"] = CONTENT_TYPE;
  request.body = held_->text;
  request.timeoutSeconds = REQUEST_SECONDS;
  request.maxBodyBytes = 64 << 10;
  ++attempts_;
  request_ = engine::Http::global().send(nullptr, std::move(request),
                                         [this](const engine::HttpResponse& response) { answered(response); });
}

void AnalyticsUploader::answered(const engine::HttpResponse& response) {
  // Cleared first, because sendNext() below may store the id of a new request here.
  request_ = 0;
  if (response.ok && response.status >= 200 && response.status < 300) {
    failures_ = 0;
    sentSeq_ = held_->lastSeq;
    next_ = held_->end;
    held_.reset();
    acknowledged_(sentSeq_);
    if (lastSeq_ - sentSeq_ >= static_cast<int64_t>(BATCH_LINES)) sendNext();
    return;
  }
  // held_ stays set, which keeps tick() and appended() from starting another batch before this one
  // is taken.
  ++failures_;
  const float delay = retryDelay(failures_);
  DebugMgr::Log("analytics: " + std::to_string(held_->count) + " lines not taken (" +
                (response.ok ? "HTTP " + std::to_string(response.status) : response.error) + "); again in " +
                std::to_string(static_cast<int>(delay)) + " s");
  retry_ = engine::Scheduler::global().after(nullptr, delay, [this] {
    retry_ = 0;
    post();
  });
}
