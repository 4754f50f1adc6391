#pragma once
// The part of the screen a frame has to draw again: a few pixel rects inside
// the output. Rects that overlap or lie close are merged, so a frame never
// draws the same command over many small rects; once the damage covers most
// of the output it becomes the whole output, which one pass draws fastest.
#include <SDL_rect.h>

#include <vector>

namespace engine {

class DamageRegion {
 public:
  static constexpr size_t MAX_RECTS = 8;
  // Damage above this share of the output is drawn as the whole output.
  static constexpr double WHOLE_SHARE = 0.6;

  explicit DamageRegion(SDL_Rect output = {0, 0, 0, 0});

  // The output the rects are clipped to; clears the damage.
  void reset(SDL_Rect output);
  void clear();
  void add(const SDL_Rect& rect);
  void addWhole();

  bool empty() const { return !whole_ && rects_.empty(); }
  bool whole() const { return whole_; }
  // The rects to draw: the output alone when whole.
  const std::vector<SDL_Rect>& rects() const;
  // Pixels covered by the rects (overlaps counted once per rect).
  long long area() const;
  const SDL_Rect& output() const { return output_; }

 private:
  void mergeNeighbours();
  void mergeCheapestPair();

  SDL_Rect output_;
  std::vector<SDL_Rect> rects_;
  std::vector<SDL_Rect> wholeRects_;
  bool whole_ = false;
};

// The smallest rect holding both (an empty rect holds nothing).
SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b);
long long areaOf(const SDL_Rect& r);
bool contains(const SDL_Rect& outer, const SDL_Rect& inner);

}  // namespace engine
