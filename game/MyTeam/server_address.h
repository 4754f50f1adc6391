#pragma once
// Which team server addresses the client talks to. The token and the login
// identity travel in every request, so they go out encrypted (https, whose
// certificate the HTTP layer checks) or not off this machine at all (plain
// http to a loopback address, the server scripts/run starts beside the game).
#include <string>

enum class TeamAddress {
  Usable,
  Missing,      // none configured
  PlainRemote,  // http to another machine: refused
  Unsupported,  // not an http or https URL
};

TeamAddress checkTeamAddress(const std::string& address);
// The log line for an address that is not usable.
std::string teamAddressProblem(TeamAddress check);
