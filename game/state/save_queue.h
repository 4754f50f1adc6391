#pragma once
// What the save files remember between two saves in one run: saves waiting
// for another try, the bytes of each file's last save (written again when its
// disk sync failed), the files read with mended members, whose original is
// copied aside before it is first overwritten, and the files known to read
// well, which each save keeps as the previous generation first.
#include <map>
#include <set>
#include <string>

struct SaveQueue {
  std::map<std::string, std::string> pending;  // path -> bytes still to be written
  std::map<std::string, std::string> written;  // path -> bytes of its last save
  std::set<std::string> keepBeforeOverwrite;   // loaded with mended members; the original is not ours to destroy
  std::set<std::string> readsWell;             // files whose bytes on disk read: kept as ".prev" at the next save
};
