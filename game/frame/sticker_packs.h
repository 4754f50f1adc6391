#pragma once
// The one way a feature grants sticker packs, without naming the album that
// holds them: the sticker album implements this face and registers it with
// the feature host (FeatureHost::stickerPacks). A pack is drawn into the
// album and saved before anything shows it, so a game closed during the
// opening keeps the stickers; the pack popup only shows them, and tells the
// mission page it closed ("RefressMiss").
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A pack drawn into the album.
struct StickerPack {
  int32_t level = 0;              // the pack level, 0 to 4
  std::vector<int32_t> stickers;  // sticker indices 0 to 59, in the order drawn
  std::vector<bool> fresh;        // per sticker: its first copy (shown as new)
};

class StickerPacks {
 public:
  static constexpr int32_t MAX_LEVEL = 4;
  virtual ~StickerPacks() = default;
  // Draws a pack of `level` into the album and saves the album; nothing
  // (nullopt) for a level outside 0..4.
  virtual std::optional<StickerPack> draw(int32_t level) = 0;
  // Opens the pack popup on the current screen for a pack drawn before;
  // `onClose` runs once it has closed. False (and `onClose` not run) when it cannot open.
  virtual bool show(const StickerPack& pack, std::function<void()> onClose) = 0;

  // The packs the game has, or null when no feature provides them.
  static StickerPacks* get();
  // Draws one pack of each level, in order, each saved before the next; a
  // pack that cannot be drawn is logged and left out.
  static std::vector<StickerPack> drawAll(const std::vector<int32_t>& levels);
  // Shows packs drawn before one after the other; `onDone` runs after the
  // last has closed (at once without packs). One that cannot open is logged
  // and skipped: its stickers are in the album.
  static void showAll(std::vector<StickerPack> packs, std::function<void()> onDone);
  // Draws a pack and shows it; `onClose` runs after the popup, or at once
  // when no pack could be shown. False when no pack was drawn.
  static bool grant(int32_t level, std::function<void()> onClose = nullptr);
};
