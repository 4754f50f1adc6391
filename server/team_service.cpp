/*
 * Turns one request into one answer: the path picks a route, the route's mode decides who must be
 * signed in and which transaction surrounds the handler, and what the handler returns or throws
 * becomes an envelope. The Call carries the request, the time and the signed-in account from step
 * to step. Token renewal comes last, in a write of its own, so its failure can't undo the
 * operation or change its answer.
 */
#include "server/team_service.h"

#include "game/MyTeam/protocol/paths.h"
#include "server/routes.h"
#include "server/server_log.h"
#include "server/session.h"

namespace {

// For requests that reach no handler: here the HTTP status itself carries the failure, while a
// handler's refusal sets only the envelope's code and leaves the status at its default.
ApiResponse notProtocol(int status, std::string msg) {
  ApiResponse response;
  response.status = status;
  response.code = status;
  response.body = envelopeText(Reply{status, std::move(msg), nullptr});
  return response;
}

// Signs the player in inside the request's transaction; refuses with code 401.
Session signIn(db::Connection& connection, const ApiRequest& request, int64_t now) {
  auto session = authenticate(connection, request.token, now);
  if (!session) refuse(code::UNAUTHORIZED, request.token ? "the token is not valid: log in again" : "no token");
  return *session;
}

// Signs the cloud account in; refuses with code 401 (a team token included).
CloudSession signInCloud(db::Connection& connection, const ApiRequest& request, int64_t now) {
  auto session = authenticateCloud(connection, request.token, now);
  if (!session) refuse(code::UNAUTHORIZED, request.token ? "the token is not valid: sign in again" : "no token");
  return *session;
}

// session is filled in for the caller rather than returned, so it survives when the handler throws
// after a successful sign-in.
Reply runRoute(const Route& route, Call& call, std::optional<Session>& session) {
  // Sign-in and handler share one connection, so the account the handler sees was read in its own
  // transaction.
  auto signedIn = [&](db::Connection& c) {
    session = signIn(c, call.request, call.now);
    call.me = session->player;
    call.connection = &c;
    return route.handler(call);
  };
  switch (route.mode) {
    case RouteMode::Public:
      return route.handler(call);
    case RouteMode::Read:
      return call.database.read(signedIn);
    case RouteMode::Write:
      return call.database.write(signedIn);
    case RouteMode::Own:
      // The sign-in's read is over before the handler starts; the handler gets no connection and
      // has to work through call.database.
      session = call.database.read([&](db::Connection& c) { return signIn(c, call.request, call.now); });
      call.me = session->player;
      return route.handler(call);
    case RouteMode::Cloud:
      // Fills call.cloud and leaves session empty, so the answer's userId is 0 for these routes.
      call.cloud = call.database.read([&](db::Connection& c) { return signInCloud(c, call.request, call.now); });
      return route.handler(call);
  }
  return Reply{};
}

// A failed renewal changes nothing for this request: the token is still valid.
template <class Renew>
void renewQuietly(db::Database& database, const Renew& renew) {
  try {
    database.write(renew);
  } catch (const db::Error& e) {
    logServerError(std::string("token renewal: ") + e.what());
  }
}

}  // namespace

ApiResponse TeamService::handle(const ApiRequest& request) const {
  std::string_view path = request.path;
  if (!path.starts_with(MyTeam::paths::BASE_PATH)) return notProtocol(404, "no such path");
  path.remove_prefix(MyTeam::paths::BASE_PATH.size());
  RouteMatch match = matchRoute(request.method, path);
  if (!match.route) return notProtocol(404, "no such path");
  if (!match.methodAllowed) return notProtocol(405, "use " + match.route->method + " here");

  // The clock is read once, so sign-in, handler and renewal all work with the same time.
  Call call{request, match.ids, database_, nullptr, clock_.nowMillis(), Account{}, &signups_, CloudSession{}};
  std::optional<Session> session;
  Reply reply;
  try {
    reply = runRoute(*match.route, call, session);
  } catch (const Refusal& refusal) {
    reply = Reply{refusal.code, refusal.msg, nullptr};
  } catch (const db::Error& e) {
    // The database's own trouble is logged once, when it starts (db::Database).
    if (e.kind == db::Error::Kind::Other) logServerError(match.route->path + ": " + e.what());
    reply = Reply{code::UNAVAILABLE, "database trouble: " + std::string(db::troubleText(e.kind)), nullptr};
  } catch (const std::exception& e) {
    // The exception's own text goes to the log only; the client gets a fixed message.
    logServerError(match.route->path + ": " + e.what());
    reply = Reply{code::UNAVAILABLE, "the server is busy: try again later", nullptr};
  }
  // Also reached after a refusal: a player whose operation was refused still gets the token
  // renewed. If the sign-in itself failed, session is empty and nothing is renewed.
  if (session && session->renew)
    renewQuietly(database_, [&](db::Connection& c) { renewToken(c, session->tokenHash, call.now); });
  if (call.cloud.renew)
    renewQuietly(database_, [&](db::Connection& c) { renewCloudToken(c, call.cloud.tokenHash, call.now); });
  ApiResponse response;
  response.code = reply.code;
  response.userId = session ? session->player.id : 0;
  response.body = envelopeText(reply);
  return response;
}

std::optional<db::Trouble> TeamService::trouble() const { return database_.probe(); }
