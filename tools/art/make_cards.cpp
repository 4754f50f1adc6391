// make_cards OUT_DIR NAME...
// (the card faces and the album's stickers)
// Writes OUT_DIR/NAME.svg for every generated sprite name. A file whose text is
// unchanged is left untouched, so the build only re-rasterises what changed.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "card_sets.h"
#include "sticker_art.h"

namespace {

bool sameText(const std::filesystem::path& path, const std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream existing;
  existing << in.rdbuf();
  return existing.str() == text;
}

bool writeIfChanged(const std::filesystem::path& path, const std::string& text) {
  if (sameText(path, text)) return true;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::cerr << "make_cards: cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_cards OUT_DIR NAME...\n";
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string name = argv[i];
    auto svg = art::generatedCardSvg(name);
    if (!svg) svg = art::generatedStickerSvg(name);
    if (!svg) {
      std::cerr << "make_cards: \"" << name << "\" is not a generated sprite\n";
      return 1;
    }
    if (!writeIfChanged(outDir / (name + ".svg"), *svg)) return 1;
  }
  return 0;
}
