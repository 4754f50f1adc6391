#include "engine/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float DEFAULT_TIMEOUT_SECONDS = 10;

// One request from send() to its delivery.
struct Transfer {
  uint64_t id = 0;
  std::string what;  // "GET http://host/path", for log lines (no query: it may carry keys)
  bool hasOwner = false;
  NodeRef owner;
  Http::Callback done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  bool finished = false;  // response complete, waiting for poll() to deliver it
  size_t maxBody = Http::MAX_BODY_BYTES;
  bool tooLarge = false;
  HttpResponse response;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    // Freed after the easy handle, because curl keeps a pointer to this list rather than a copy.
    curl_slist_free_all(headers);
  }
  bool ownerGone() const { return hasOwner && !owner; }
};

size_t appendBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  if (transfer->response.body.size() + bytes > transfer->maxBody) {
    transfer->tooLarge = true;
    return 0;  // anything but `bytes` aborts the transfer
  }
  transfer->response.body.append(data, bytes);
  return bytes;
}

// One header line of the answer: "Name: value\r\n" (the status line and the
// blank line have no colon and are skipped).
size_t readHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  std::string line(data, bytes);
  const size_t colon = line.find(':');
  // Once 100 names are stored, further lines are ignored, repeated names too. Returning the full
  // count tells curl to carry on.
  if (colon == std::string::npos || transfer->response.headers.size() >= 100) return bytes;
  std::string name = line.substr(0, colon);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "Date: Mon\r\n" has its colon at 4, start 6 and end 8, which gives "Mon". For "X:\r\n" the
  // start is 2 (the \r) and the end is 1 (the colon), so the value is empty.
  const size_t start = line.find_first_not_of(" \t", colon + 1);
  const size_t end = line.find_last_not_of(" \t\r\n");
  transfer->response.headers[name] = start == std::string::npos || end < start ? "" : line.substr(start, end - start + 1);
  return bytes;
}

bool hasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Why a request cannot be sent as given, or "".
std::string refusal(const HttpRequest& request) {
  if (request.method != "GET" && request.method != "POST") return "unsupported method " + request.method;
  if (request.url.empty() || hasLineBreak(request.url)) return "bad URL";
  for (const auto& [name, value] : request.headers) {
    // A line break would begin another header line, and a colon would end the name too early.
    if (name.empty() || name.find(':') != std::string::npos || hasLineBreak(name) || hasLineBreak(value))
      return "bad header name or value";
  }
  return "";
}

std::string describe(const HttpRequest& request) {
  // Without a '?' find() returns npos, and substr() then keeps the whole URL.
  return request.method + " " + request.url.substr(0, request.url.find('?'));
}

}  // namespace

struct Http::Impl {
  CURLM* multi = nullptr;
  std::map<uint64_t, std::unique_ptr<Transfer>> transfers;  // by id: delivery in send order
  // Incremented before use, so the first id is 1. After shutdown() a new Impl counts from 1 again,
  // so ids must not be kept across it.
  uint64_t nextId = 0;

  Impl() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Impl() {
    // The easy handles have to leave the multi handle before it is cleaned up.
    for (auto& [id, transfer] : transfers) detach(*transfer);
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  void detach(Transfer& transfer) {
    // Makes a second call, or a call for a request refused before it got a handle, do nothing.
    if (!transfer.easy) return;
    curl_multi_remove_handle(multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
  }

  // Sets up the easy handle; an error text when curl refuses an option.
  std::string configure(Transfer& transfer, const HttpRequest& request) {
    transfer.easy = curl_easy_init();
    if (!transfer.easy) return "cannot create a transfer";
    CURL* easy = transfer.easy;
    float seconds = request.timeoutSeconds > 0 ? request.timeoutSeconds : DEFAULT_TIMEOUT_SECONDS;
    long timeoutMs = std::max(1L, std::lround(seconds * 1000));

    CURLcode rc = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
      if (rc == CURLE_OK) rc = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    // https only with a certificate the system trusts, for the host asked for.
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);  // time-outs must not use signals on a game's main thread
    set(CURLOPT_TIMEOUT_MS, timeoutMs);
    set(CURLOPT_USERAGENT, "patience-garden");
    set(CURLOPT_PRIVATE, static_cast<void*>(&transfer));
    set(CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    set(CURLOPT_WRITEFUNCTION, &appendBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
    set(CURLOPT_HEADERFUNCTION, &readHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(&transfer));
    if (request.method == "POST") {
      set(CURLOPT_POST, 1L);
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else {
      set(CURLOPT_HTTPGET, 1L);
    }
    // No "Expect: 100-continue" pause before larger bodies.
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
      // "Name;" is curl's way to send a header with an empty value.
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    }
    set(CURLOPT_HTTPHEADER, transfer.headers);
    if (rc != CURLE_OK) return std::string("cannot set up the transfer: ") + curl_easy_strerror(rc);
    CURLMcode added = curl_multi_add_handle(multi, easy);
    if (added != CURLM_OK) return std::string("cannot start the transfer: ") + curl_multi_strerror(added);
    return "";
  }

  void complete(CURL* easy, CURLcode result) {
    void* data = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &data);
    auto* transfer = static_cast<Transfer*>(data);
    HttpResponse& response = transfer->response;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.ok = result == CURLE_OK;
    if (!response.ok) {
      response.body.clear();
      if (transfer->tooLarge)
        response.error = "answer larger than " + std::to_string(transfer->maxBody) + " bytes";
      else
        response.error = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(result);
      log::warning("http " + transfer->what + " failed: " + response.error);
    }
    detach(*transfer);
    transfer->finished = true;
  }
};

Http::Http() = default;
Http::~Http() = default;

Http& Http::global() {
  static Http http;
  return http;
}

Http::Impl& Http::impl() {
  if (!impl_) impl_ = std::make_unique<Impl>();
  return *impl_;
}

uint64_t Http::send(Node* owner, HttpRequest request, Callback done) {
  Impl& state = impl();
  auto transfer = std::make_unique<Transfer>();
  transfer->id = ++state.nextId;
  transfer->what = describe(request);
  transfer->hasOwner = owner != nullptr;
  transfer->owner = NodeRef(owner);
  transfer->done = std::move(done);
  if (request.maxBodyBytes > 0) transfer->maxBody = std::min(request.maxBodyBytes, MAX_BODY_BYTES);

  std::string problem = refusal(request);
  if (problem.empty()) problem = state.configure(*transfer, request);
  if (!problem.empty()) {
    // Delivered like any other failure, in a later poll, never inside send().
    state.detach(*transfer);
    transfer->response.error = problem;
    transfer->finished = true;
    log::warning("http " + transfer->what + " refused: " + problem);
  }
  uint64_t id = transfer->id;
  state.transfers.emplace(id, std::move(transfer));
  return id;
}

void Http::cancel(uint64_t id) {
  if (!impl_) return;
  auto it = impl_->transfers.find(id);
  if (it == impl_->transfers.end()) return;
  // The callback is never run, even when the answer is complete and waiting for poll().
  impl_->detach(*it->second);
  impl_->transfers.erase(it);
}

void Http::poll() {
  if (!impl_) return;
  Impl& state = *impl_;
  // Requests of destroyed owners are aborted: nobody is left to read the answer.
  std::erase_if(state.transfers, [&](auto& entry) {
    if (!entry.second->ownerGone()) return false;
    state.detach(*entry.second);
    return true;
  });

  int running = 0;
  curl_multi_perform(state.multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
    // complete() removes the handle from the multi handle, which invalidates `message`, so the
    // fields are passed by value and the message is not touched again.
    if (message->msg == CURLMSG_DONE) state.complete(message->easy_handle, message->data.result);
  }

  // One at a time, looked up afresh: a callback may send, cancel, destroy
  // owners or even shut the client down.
  while (impl_) {
    auto& transfers = impl_->transfers;
    auto it = std::find_if(transfers.begin(), transfers.end(),
                           [](const auto& entry) { return entry.second->finished; });
    if (it == transfers.end()) break;
    // Taken out of the map before the call, so the response stays alive while the callback runs,
    // even if it calls shutdown().
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    transfers.erase(it);
    // The owner is tested again because an earlier callback in this loop may have destroyed it.
    if (!transfer->ownerGone() && transfer->done) transfer->done(transfer->response);
  }
}

// Includes finished requests that poll() has not delivered yet.
size_t Http::inFlight() const { return impl_ ? impl_->transfers.size() : 0; }

void Http::waitForActivity(int maxMillis) {
  if (!impl_) return;
  // With only finished requests left there is no network activity to wait for, so it returns at
  // once.
  bool anyRunning = std::any_of(impl_->transfers.begin(), impl_->transfers.end(),
                                [](const auto& entry) { return !entry.second->finished; });
  if (anyRunning) curl_multi_poll(impl_->multi, nullptr, 0, std::max(0, maxMillis), nullptr);
}

// Callbacks still waiting are dropped unrun. poll() tests impl_ before each delivery, so its loop
// ends when a callback calls this.
void Http::shutdown() { impl_.reset(); }

}  // namespace engine
