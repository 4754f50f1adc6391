#pragma once
// The team logos: the sprites of "team/teamlogo", known by the packaged list
// of their names "data/teamlogo" (the engine lists no folders), in name
// order. A logo is stored and sent by its name; a name that is not listed,
// the server's included, shows no logo and is never used as a path.
#include <string>
#include <vector>

class TeamLogos {
 public:
  static constexpr const char* LIST = "data/teamlogo";
  static constexpr const char* FOLDER = "team/teamlogo/";
  // The starting logo of a new team is one of these.
  static const std::vector<std::string>& starters();

  // The listed names, in name order (empty, logged once, when the list is missing or broken).
  static std::vector<std::string> names();
  static bool listed(const std::string& name);
  // The sprite of a listed logo; "" for any other name.
  static std::string sprite(const std::string& name);
};
