#pragma once
// The rules a level's layout keeps on top of the file format: cover lists
// that say exactly what the table shows, overlaps plain to see, cards on the
// board clear of the top bar and the pile, and a plus card's enlarged face
// left uncovered. The level checker, the generator and the hand-made level
// tests all judge a layout by these.
#include <string>
#include <vector>

struct MapData;

// Overlapping cards overlap at least this deep; cards apart keep at least
// this gap, so no two cards merely touch.
constexpr double PLAIN_OVERLAP = 10;
constexpr double PLAIN_GAP = 2;

// Where card centres and turned corners may lie: inside the screen's width,
// under the top bar and above the draw row at y = -470.
struct BoardArea {
  double centreX = 313;
  double centreYMin = -330;
  double centreYMax = 480;
  double cornerX = 361;
  double cornerYMin = -402;
  double cornerYMax = 552;
};

// A plus card's face is drawn at 121 x 188 while it lies on the table.
constexpr double PLUS_FACE_WIDTH = 121;
constexpr double PLUS_FACE_HEIGHT = 188;

// Each rule's faults as sentences naming the cards; empty when kept.
std::vector<std::string> coverListFaults(const MapData& map);
std::vector<std::string> touchingFaults(const MapData& map);
std::vector<std::string> boardAreaFaults(const MapData& map, const BoardArea& area = {});
std::vector<std::string> plusFaceFaults(const MapData& map);
// All of them.
std::vector<std::string> layoutFaults(const MapData& map);
