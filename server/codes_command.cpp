#include "server/codes_command.h"

#include <chrono>

#include "game/services/cloud_protocol.h"

namespace {

int64_t nowMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// One line per code: {"ids","times","reward","disabled"}.
void printCodes(const std::vector<RedeemCode>& codes, std::ostream& out) {
  namespace protocol = CloudProtocol;
  for (const RedeemCode& code : codes)
    out << MyTeam::toText(MyTeam::Json{{protocol::IDS, code.ids},
                                       {protocol::TIMES, code.times},
                                       {protocol::REWARD, rewardJson(code.reward)},
                                       {"disabled", code.disabled}})
        << "\n";
}

}  // namespace

int runCodesCommand(const CodesCommand& command, std::ostream& out, std::ostream& err) {
  try {
    auto database = db::open(command.db, 1, command.createDb);
    switch (command.action) {
      case CodesCommand::Action::Add:
        if (!database->write([&](db::Connection& c) { return addCode(c, command.code, nowMillis()); })) {
          err << "patience-server: the code \"" << command.code.ids << "\" exists already\n";
          return 1;
        }
        out << "added \"" << command.code.ids << "\" (" << command.code.times << " uses)\n";
        return 0;
      case CodesCommand::Action::List:
        printCodes(database->read([](db::Connection& c) { return listCodes(c); }), out);
        return 0;
      case CodesCommand::Action::Disable:
        if (!database->write([&](db::Connection& c) { return disableCode(c, command.code.ids); })) {
          err << "patience-server: there is no code \"" << command.code.ids << "\"\n";
          return 1;
        }
        out << "disabled \"" << command.code.ids << "\"\n";
        return 0;
    }
  } catch (const std::exception& e) {
    err << "patience-server: " << e.what() << "\n";
  }
  return 1;
}
