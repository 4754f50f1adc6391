#include "game/MyTeam/team_manager_answer.h"

#include "game/MyTeam/protocol/team_json.h"

std::string teamAnswerRefusal(std::string_view body) {
  if (body.size() > MAX_TEAM_ANSWER_BYTES)
    return "the answer is larger than " + std::to_string(MAX_TEAM_ANSWER_BYTES) + " bytes";
  int depth = 0;
  bool inText = false, escaped = false;
  for (char c : body) {
    if (inText) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inText = false;
    } else if (c == '"') {
      inText = true;
    } else if (c == '[' || c == '{') {
      if (++depth > MAX_TEAM_ANSWER_NESTING)
        return "the answer nests deeper than " + std::to_string(MAX_TEAM_ANSWER_NESTING) + " levels";
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return "";
}

TeamAnswerRead readTeamAnswer(const std::string& body) {
  TeamAnswerRead read;
  read.refusal = teamAnswerRefusal(body);
  if (!read.refusal.empty()) return read;
  try {
    MyTeam::Json json = MyTeam::parseJson(body);
    MyTeam::reqdata envelope;
    from_json(json, envelope);
    read.envelope = envelope;
    MyTeam::TokenResponse login;
    from_json(json, login);
    read.login = login;
  } catch (const MyTeam::JsonError& e) {
    read.problem = e.what();
  }
  return read;
}
