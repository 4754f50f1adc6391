/*
 * Turns a call of get or post into one CloudAnswer for the caller's callback. Both build a request
 * and pass it to send, which checks the configured address, starts the HTTP call and sets a timer.
 * A reply is parsed by readAnswer on a worker thread, and a per-frame poll on the scheduler brings
 * the result back. These lambdas share one InFlight, whose finish lets the first ending win and
 * ignores later ones.
 */
#include "game/services/cloud_requests.h"

#include <future>
#include <memory>

#include "engine/core/log.h"
#include "engine/http.h"
#include "engine/scheduler.h"
#include "game/services/cloud_protocol.h"
#include "game/services/server_address.h"

namespace {

using Json = nlohmann::ordered_json;

CloudAnswer failed(std::string problem) {
  CloudAnswer answer;
  answer.problem = std::move(problem);
  return answer;
}

// What one request shares between its answer and its time-out: whichever comes first ends it.
struct InFlight {
  CloudRequests::Done done;
  engine::NodeRef owner;
  // Tells a request made without an owner from one whose owner has died: the first still gets its
  // callback, the second does not.
  bool bound = false;
  uint64_t httpId = 0;
  engine::TimerId timeout = 0;
  bool over = false;

  void finish(const CloudAnswer& answer) {
    if (over) return;
    // Set before done runs, so a late answer or the time-out finds the request already ended.
    over = true;
    engine::Scheduler::global().cancel(timeout);
    if (done && (!bound || owner)) done(answer);
  }
};

void send(engine::Node* owner, engine::HttpRequest request, CloudRequests::Done done) {
  auto flight = std::make_shared<InFlight>();
  flight->done = std::move(done);
  flight->owner = engine::NodeRef(owner);
  flight->bound = owner != nullptr;
  const std::string address = configuredServerAddress();
  const TeamAddress check = checkTeamAddress(address);
  if (check != TeamAddress::Usable) {
    engine::log::errorOnce("cloud:address:" + address, "cloud save: " + teamAddressProblem(check));
    // This path calls done before send returns, so callers must have their own state set before
    // they call get or post.
    flight->finish(failed("no usable server address"));
    return;
  }
  // Until here the url holds only the path, such as "/cloud/db"; the base address goes in front of
  // it.
  request.url = address + request.url;
  request.timeoutSeconds = CloudRequests::TIME_LIMIT;
  request.maxBodyBytes = CloudRequests::MAX_ANSWER_BYTES;
  flight->httpId = engine::Http::global().send(owner, std::move(request), [flight](const engine::HttpResponse& r) {
    if (flight->over) return;
    if (!r.ok) return flight->finish(failed("no answer: " + r.error));
    // A std::future can only be moved, so a shared_ptr holds it to keep the polling lambda
    // copyable. The worker gets its own copy of the body, so the response need not outlive this
    // callback.
    auto reading = std::make_shared<std::future<CloudAnswer>>(std::async(
        std::launch::async, [status = r.status, body = r.body] { return CloudRequests::readAnswer(status, body); }));
    engine::Scheduler::global().everyFrame(flight->bound ? flight->owner.get() : nullptr, [flight, reading](float) {
      // Returning true polls again in the next frame. The time limit keeps running meanwhile; if
      // it ends first, the parsed answer is dropped by finish.
      if (reading->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
      flight->finish(reading->get());
      return false;
    });
  });
  flight->timeout = engine::Scheduler::global().after(owner, CloudRequests::TIME_LIMIT, [flight] {
    engine::Http::global().cancel(flight->httpId);
    flight->finish(failed("no answer within " + std::to_string(static_cast<int>(CloudRequests::TIME_LIMIT)) + " s"));
  });
}

engine::HttpRequest request(const char* method, std::string path, const std::optional<std::string>& token) {
  engine::HttpRequest r;
  r.method = method;
  r.url = std::move(path);
  r.headers = {{"Content-Type", "application/json"}};
  if (token) r.headers[CloudProtocol::TOKEN_HEADER] = *token;
  return r;
}

}  // namespace

void CloudRequests::get(engine::Node* owner, const std::string& path, const std::optional<std::string>& token,
                        Done done) {
  send(owner, request("GET", path, token), std::move(done));
}

void CloudRequests::post(engine::Node* owner, std::string_view path, const Json& body,
                         const std::optional<std::string>& token, Done done) {
  engine::HttpRequest r = request("POST", std::string(path), token);
  r.body = body.dump();
  send(owner, std::move(r), std::move(done));
}

CloudAnswer CloudRequests::readAnswer(long status, const std::string& body) {
  const Json envelope = Json::parse(body, nullptr, false);
  // Text that does not parse gives a discarded value instead of an exception, and find is reached
  // only on an object.
  auto code = envelope.is_object() ? envelope.find("code") : envelope.end();
  if (envelope.is_discarded() || !envelope.is_object() || code == envelope.end() || !code->is_number_integer())
    return failed("HTTP status " + std::to_string(status) + " without the envelope");
  CloudAnswer answer;
  answer.code = code->get<int32_t>();
  auto msg = envelope.find("msg");
  answer.problem = msg != envelope.end() && msg->is_string() ? msg->get<std::string>() : "";
  // The envelope's code decides before the HTTP status is looked at: status 409 with
  // {"msg":"used","code":409} becomes Refused with problem "used".
  if (answer.code != CloudProtocol::OK) {
    answer.outcome = CloudAnswer::Outcome::Refused;
    return answer;
  }
  auto data = envelope.find("data");
  // Only a missing "data" fails here; a null one, as LOGOUT answers, is still found and counts as
  // Ok.
  if (status != 200 || data == envelope.end()) return failed("HTTP status " + std::to_string(status) + " without data");
  answer.outcome = CloudAnswer::Outcome::Ok;
  answer.data = *data;
  return answer;
}
