#pragma once
// What the save files remember between two saves in one run: saves waiting
// for another try, the bytes of each file's last save (written again when its
// disk sync failed) and the files read with mended members, whose original is
// copied aside before it is first overwritten.
#include <map>
#include <set>
#include <string>

struct SaveQueue {
  std::map<std::string, std::string> pending;  // path -> bytes still to be written
  std::map<std::string, std::string> written;  // path -> bytes of its last save
  std::set<std::string> keepBeforeOverwrite;   // loaded with mended members; the original is not ours to destroy
};
