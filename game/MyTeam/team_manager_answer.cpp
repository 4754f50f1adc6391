/*
 * Judges one server answer without touching shared state, so it can run on a worker. The raw text
 * is first checked for size and nesting, then parsed, and the envelope's code decides between a
 * new login, a refusal and reading the data. The outcome starts as Failure and becomes Success
 * only at the very end.
 */
#include "game/MyTeam/team_manager_answer.h"

namespace {

constexpr int32_t UNAUTHORIZED = 401;

}  // namespace

std::string teamAnswerRefusal(std::string_view body) {
  if (body.size() > MAX_TEAM_ANSWER_BYTES)
    return "the answer is larger than " + std::to_string(MAX_TEAM_ANSWER_BYTES) + " bytes";
  int depth = 0;
  // Brackets inside quoted text must not count as nesting. In "a\"[" the backslash marks the next
  // quote as escaped, so the text goes on and the bracket is skipped.
  bool inText = false, escaped = false;
  for (char c : body) {
    if (inText) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inText = false;
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      // 64 open levels pass; the 65th is refused.
      if (++depth > MAX_TEAM_ANSWER_NESTING)
        return "the answer nests deeper than " + std::to_string(MAX_TEAM_ANSWER_NESTING) + " levels";
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return "";
}

TeamAnswerRead readTeamAnswer(const std::string& body, const AnswerShape& shape) {
  TeamAnswerRead read;
  read.problem = teamAnswerRefusal(body);
  if (!read.problem.empty()) return read;
  try {
    MyTeam::Json json = MyTeam::parseJson(body);
    if (!json.is_object() || !json.contains("code")) {
      read.problem = "the answer is no envelope";
      return read;
    }
    MyTeam::reqdata envelope;
    from_json(json, envelope);
    // Kept before the code is judged, so a refused answer still has its code and msg for the log.
    read.envelope = envelope;
    if (envelope.code == UNAUTHORIZED) {
      read.outcome = TeamAnswerRead::Outcome::Unauthorized;
      return read;
    }
    // With no alsoSuccess set, the comparison with the empty optional is true for every code, so
    // only 0 passes.
    if (envelope.code != 0 && envelope.code != shape.alsoSuccess) {
      read.problem = "refused";
      return read;
    }
    if (shape.needsSuccessMsg && envelope.msg != "success") {
      read.problem = "the answer's msg is not \"success\"";
      return read;
    }
    if (shape.read) {
      auto data = json.find("data");
      // The reader gets a null value when "data" is absent and throws if that will not do. The
      // catch below then keeps its message, with the outcome still Failure.
      read.value = shape.read(data == json.end() ? MyTeam::Json() : *data);
    }
    read.outcome = TeamAnswerRead::Outcome::Success;
  } catch (const MyTeam::JsonError& e) {
    read.problem = e.what();
  }
  return read;
}
