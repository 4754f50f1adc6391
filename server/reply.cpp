/*
 * Builds the JSON envelope from a reply, setting "data" even when it is null.
 */
#include "server/reply.h"

std::string envelopeText(const Reply& reply) {
  MyTeam::Json envelope = MyTeam::Json::object();
  envelope["msg"] = reply.msg;
  envelope["code"] = reply.code;
  envelope["data"] = reply.data;
  return MyTeam::toText(envelope);
}
