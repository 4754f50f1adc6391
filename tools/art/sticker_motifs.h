#pragma once
// The pictures on the album's stickers: small garden motifs drawn around
// (0, 0) within a radius of about 60 units, flat with a dark outline, each
// in the colours its caller gives.
#include <string>

namespace art {

// A motif's colours: its main colour, a second and a third, and the outline.
struct MotifColours {
  const char* main;
  const char* second;
  const char* third;
  const char* line;
};

enum class Motif {
  Tulip, Daisy, Sunflower, Rose, Bud, Lotus,
  Butterfly, Bee, Ladybug, Dragonfly, Snail,
  Bird, Owl, Swan, Duck,
  Fish, Frog, Turtle,
  Mushroom, Clover, MapleLeaf, Acorn, PineTree,
  Apple, Pear, Cherries, Strawberry, Pumpkin,
  WateringCan, Birdhouse, Lantern, Beehive,
  Snowflake, Snowman, Mitten, Moon, Rainbow, Heart,
};

std::string motifSvg(Motif motif, const MotifColours& c);

}  // namespace art
