// The built assets match their lists: every sprite of assets/art/CATALOG.md is a
// PNG at twice its catalogued size, every committed SVG is catalogued, and every
// cue of assets/sounds/cues.txt is a playable WAV.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kBuilt = PG_DEFAULT_ASSETS;
const fs::path kSource = PG_SOURCE_ASSETS;

struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
};

// A file that cannot be opened gives an empty string, not an exception, so the header readers
// below turn a missing file into nullopt through their length checks.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Table rows "| `card/fang_{1..13}` | 94 x 142 | ..." with the range expanded.
std::vector<Sprite> catalogSprites() {
  // Anchored at the line start, so prose, headings and rows without a backticked name and a
  // numeric size are skipped.
  static const std::regex row(R"(^\| `([^`]+)` \| (\d+) x (\d+) \|)");
  static const std::regex range(R"(\{(\d+)\.\.(\d+)\})");
  std::vector<Sprite> sprites;
  std::istringstream lines(readFile(kSource / "art" / "CATALOG.md"));
  std::string line;
  std::smatch m;
  while (std::getline(lines, line)) {
    if (!std::regex_search(line, m, row)) continue;
    // Copied into a named string because the match results in r keep iterators into it while the
    // range is expanded.
    const std::string name = m[1];
    const int width = std::stoi(m[2]);
    const int height = std::stoi(m[3]);
    std::smatch r;
    if (std::regex_search(name, r, range)) {
      // Both ends are included and each copy shares the row's size: `card/fang_{1..13}` has the
      // prefix "card/fang_" and an empty suffix, giving card/fang_1 to card/fang_13. Only the
      // first range in a name is expanded.
      for (int n = std::stoi(r[1]); n <= std::stoi(r[2]); ++n) {
        sprites.push_back({r.prefix().str() + std::to_string(n) + r.suffix().str(), width, height});
      }
    } else {
      sprites.push_back({name, width, height});
    }
  }
  return sprites;
}

// Takes the first word of each line as a cue name, in file order. Repeated names are kept once, so
// a cue with several lines is checked a single time.
std::vector<std::string> cueNames() {
  std::vector<std::string> names;
  std::istringstream lines(readFile(kSource / "sounds" / "cues.txt"));
  std::string line;
  while (std::getline(lines, line)) {
    // Without a '#' find returns npos and substr keeps the whole line; a line that is blank or all
    // comment yields no word and is skipped.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string name;
    if (words >> name && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

// The caller must have checked that four bytes exist at `at`. The cast to unsigned char stops
// bytes of 0x80 and above from being sign-extended over the higher bits. Bytes 00 00 01 02 give
// 258.
std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  // Starts at the last byte, which is the most significant. The test-then-decrement form ends
  // cleanly at zero with an unsigned index. Bytes 44 AC 00 00 give 0xAC44 = 44100.
  for (std::size_t i = size; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct PngSize {
  std::uint32_t width;
  std::uint32_t height;
};

std::optional<PngSize> pngSize(const fs::path& path) {
  const std::string bytes = readFile(path);
  // 33 bytes are the 8-byte signature plus the complete 25-byte IHDR chunk, so once the length
  // passes, the fixed offsets below are in range. Width sits at byte 16 and height at byte 20,
  // right after the chunk's length and type.
  if (bytes.size() < 33 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    return std::nullopt;
  }
  return PngSize{bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
}

// Seconds of audio in a 16-bit PCM mono 44100 Hz WAV, or nullopt when the file is
// not one (the layout make_sounds writes: a 16-byte fmt chunk, then data).
std::optional<double> wavSeconds(const fs::path& path) {
  const std::string bytes = readFile(path);
  // 44 bytes are the RIFF header (12), the fmt chunk (24) and the data chunk's header (8);
  // checking the length first keeps the fixed offsets below in range.
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0) {
    return std::nullopt;
  }
  // Format tag at 20 (1 is PCM), channel count at 22, sample rate at 24, bits per sample at 34.
  const bool pcmMono16 = littleEndian(bytes, 20, 2) == 1 && littleEndian(bytes, 22, 2) == 1 &&
                         littleEndian(bytes, 24, 4) == 44100 && littleEndian(bytes, 34, 2) == 16;
  const std::uint32_t dataBytes = littleEndian(bytes, 40, 4);
  // The data must run exactly to the end of the file, so a truncated file or one with further
  // chunks is rejected. An odd byte count cannot hold whole 16-bit samples.
  if (!pcmMono16 || bytes.compare(36, 4, "data") != 0 || dataBytes + 44 != bytes.size() || dataBytes % 2 != 0) {
    return std::nullopt;
  }
  // Two bytes a sample: 88200 data bytes are 44100 samples, or 1.0 second.
  return dataBytes / 2 / 44100.0;
}

TEST(AssetCatalog, ListsTheCardModelsFaces) {
  std::set<std::string> names;
  for (const Sprite& s : catalogSprites()) names.insert(s.name);
  std::vector<std::string> required{"card/wild", "card/add2", "card/gongneng_coincard", "card/gongneng_pai1",
                                    "card/gongneng_pai2", "card/gongneng_hammer", "card/gongneng_ice1",
                                    "card/gongneng_ice2", "card/tielian", "card/sha_hongxia", "card/pai_bg0"};
  // Six prefixes with thirteen ranks each add 78 names to the eleven listed above; the numbered
  // loop below adds twelve more.
  for (const char* prefix : {"card/fang_", "card/mei_", "card/ai_", "card/hei_", "card/red_", "card/black_"}) {
    for (int rank = 1; rank <= 13; ++rank) required.push_back(prefix + std::to_string(rank));
  }
  for (int n = 1; n <= 6; ++n) {
    required.push_back("card/plus_" + std::to_string(n));
    required.push_back("ui_bg/bg" + std::to_string(n));
  }
  for (const std::string& name : required) EXPECT_TRUE(names.count(name)) << name << " is not catalogued";
}

TEST(AssetCatalog, EverySpriteIsBuiltAtTwiceItsSize) {
  const std::vector<Sprite> sprites = catalogSprites();
  // Without this floor a table the row pattern no longer matches would give an empty list, and the
  // loop would pass without checking a sprite.
  ASSERT_GT(sprites.size(), 100u) << "the catalog table did not parse";
  for (const Sprite& sprite : sprites) {
    auto size = pngSize(kBuilt / "sprites" / (sprite.name + ".png"));
    // Asserted because the size is dereferenced next; a wrong size, by contrast, is only recorded
    // and the loop goes on.
    ASSERT_TRUE(size) << sprite.name << ": missing or not a PNG";
    EXPECT_EQ(size->width, 2u * sprite.width) << sprite.name;
    EXPECT_EQ(size->height, 2u * sprite.height) << sprite.name;
  }
}

TEST(AssetCatalog, EveryCommittedSvgIsCatalogued) {
  std::set<std::string> names;
  for (const Sprite& s : catalogSprites()) names.insert(s.name);
  const fs::path art = kSource / "art";
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(art)) {
    if (entry.path().extension() != ".svg") continue;
    // Turns the path into the catalogue's form, relative to the art folder, without extension and
    // with forward slashes on every platform, as in "card/wild".
    std::string name = fs::relative(entry.path(), art).replace_extension().generic_string();
    EXPECT_TRUE(names.count(name)) << name << ".svg has no row in CATALOG.md";
    ++checked;
  }
  // Guards against a pass on a folder where no SVG was found.
  EXPECT_GT(checked, 0);
}

TEST(AssetCatalog, EveryCueIsAShortWavAndTheMusicLoops) {
  const std::vector<std::string> cues = cueNames();
  for (const char* name : {"flip", "match_card1", "match_card10", "match_card_fire18", "nopick", "miss", "appear_game_card", "music_main"}) {
    EXPECT_NE(std::find(cues.begin(), cues.end(), name), cues.end()) << name << " is not in cues.txt";
  }
  for (const std::string& cue : cues) {
    auto seconds = wavSeconds(kBuilt / "Audios" / (cue + ".wav"));
    ASSERT_TRUE(seconds) << cue << ": missing or not 16-bit PCM mono 44100 Hz";
    // The music track has its own range of 16 to 30 seconds; every other cue must be longer than
    // 0.04 and at most 1.6 seconds.
    if (cue == "music_main") {
      EXPECT_GE(*seconds, 16.0);
      EXPECT_LE(*seconds, 30.0);
    } else {
      EXPECT_GT(*seconds, 0.04) << cue;
      EXPECT_LE(*seconds, 1.6) << cue;
    }
  }
}

TEST(AssetCatalog, HeaderReadersRejectOtherFiles) {
  const fs::path dir = fs::temp_directory_path() / "pg_asset_catalog_test";
  fs::create_directories(dir);
  const fs::path bogus = dir / "bogus.bin";
  // 64 bytes pass both minimum lengths, so the rejection comes from the signature checks. The
  // absent file below covers the length check instead.
  std::ofstream(bogus, std::ios::binary) << std::string(64, 'x');
  EXPECT_FALSE(pngSize(bogus));
  EXPECT_FALSE(wavSeconds(bogus));
  EXPECT_FALSE(pngSize(dir / "absent.png"));
  fs::remove_all(dir);
}

}  // namespace
