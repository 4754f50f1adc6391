/*
 * Turns the argument list into a CommandLine, or into an error text naming the argument at fault.
 * parseCommandLine looks each argument up in two tables: flags set a bool through a member
 * pointer, while value options hand the next argument to a small parser that fills its field and
 * reports whether it was acceptable. The first bad argument ends the parse, and no partly filled
 * options are returned. The file system is consulted only by commandLinePathProblem, a separate
 * step on the parsed result.
 */
#include "game/command_line.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>

namespace {

// Upper bound for each side on its own, in pixels; 16384 itself is still accepted.
constexpr int MAX_WINDOW_SIDE = 16384;

// The whole text has to be the number. For "12x" from_chars stops at the x, ptr differs from end
// and the result is empty. Empty text, a leading space or plus sign, and a value too large for T
// are refused as well.
template <class T>
std::optional<T> parseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Zero and negative numbers come back empty, just like text that is no number, so callers need a
// single check.
std::optional<int> positive(const std::string& text) {
  auto value = parseNumber<int>(text);
  return value && *value > 0 ? value : std::nullopt;
}

// "405x720": two positive sides.
bool parseWindow(const std::string& text, CommandLine& out) {
  // Splits at the first x: in "405x720" it sits at index 3, giving "405" and "720". A second x, as
  // in "405x720x2", leaves "720x2" for the height, which parseNumber refuses.
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto width = positive(text.substr(0, x));
  auto height = positive(text.substr(x + 1));
  if (!width || !height || *width > MAX_WINDOW_SIDE || *height > MAX_WINDOW_SIDE) return false;
  // Both sides are stored only after both passed, so a refused size leaves the options as they
  // were.
  out.windowWidth = *width;
  out.windowHeight = *height;
  return true;
}

// "GB": two letters, kept in capitals.
bool parseRegion(const std::string& text, CommandLine& out) {
  // The casts matter: isalpha and toupper are undefined for a negative char, which a byte above
  // 127 can be.
  if (text.size() != 2 || !std::isalpha(static_cast<unsigned char>(text[0])) ||
      !std::isalpha(static_cast<unsigned char>(text[1])))
    return false;
  std::string code = text;
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  out.region = code;
  return true;
}

// "2026-03-02" (midnight) or "2026-03-02T10:00:00", local time.
bool parseClock(const std::string& text, CommandLine& out) {
  engine::DateTime at;
  // A bare date is exactly 10 characters long, so that length alone decides whether midnight is
  // appended. Any other text goes to the parser unchanged.
  const std::string full = text.size() == 10 ? text + "T00:00:00" : text;
  if (!engine::DateTime::parse(full, at)) return false;
  out.clock = at;
  return true;
}

// "0.5": a share from 0 to 1.
bool parseFill(const std::string& text, CommandLine& out) {
  auto share = parseNumber<float>(text);
  // Written as a negated range so that NaN is refused too: from_chars accepts "nan", and every
  // comparison with it is false. Both ends, 0 and 1, are allowed.
  if (!share || !(*share >= 0 && *share <= 1)) return false;
  out.adFill = share;
  return true;
}

using ValueOption = std::function<bool(const std::string&, CommandLine&)>;

// Maps each option that takes a value to the function that checks and stores it; returning false
// makes parseCommandLine report a bad value. The plain text options refuse only an empty string. A
// lambda may store before it refuses, which does no harm because the options are dropped on
// failure. The map is built once, on the first call.
const std::map<std::string, ValueOption>& valueOptions() {
  static const std::map<std::string, ValueOption> options = {
      {"--data-dir", [](const std::string& v, CommandLine& o) { o.dataDir = v; return !v.empty(); }},
      {"--assets", [](const std::string& v, CommandLine& o) { o.assetsDir = v; return !v.empty(); }},
      {"--window", parseWindow},
      {"--seed", [](const std::string& v, CommandLine& o) { return (o.seed = parseNumber<uint64_t>(v)).has_value(); }},
      {"--scene", [](const std::string& v, CommandLine& o) { o.scene = v; return !v.empty(); }},
      {"--level", [](const std::string& v, CommandLine& o) { return (o.level = positive(v)).has_value(); }},
      {"--level-file", [](const std::string& v, CommandLine& o) { o.levelFile = v; return !v.empty(); }},
      {"--screenshot", [](const std::string& v, CommandLine& o) { o.screenshot = v; return !v.empty(); }},
      {"--frames", [](const std::string& v, CommandLine& o) { return (o.frames = positive(v)).has_value(); }},
      {"--coins", [](const std::string& v, CommandLine& o) {
         // Unlike the options that use positive, zero is allowed here, so a run can start with no
         // coins.
         auto n = parseNumber<int32_t>(v);
         if (!n || *n < 0) return false;
         o.coins = n;
         return true;
       }},
      {"--dump-save", [](const std::string& v, CommandLine& o) { o.dumpSave = v; return !v.empty(); }},
      {"--server-address", [](const std::string& v, CommandLine& o) { o.serverAddress = v; return !v.empty(); }},
      {"--session", [](const std::string& v, CommandLine& o) { return (o.session = positive(v)).has_value(); }},
      {"--challenge", [](const std::string& v, CommandLine& o) { return (o.challenge = positive(v)).has_value(); }},
      {"--region", parseRegion},
      {"--clock", parseClock},
      {"--ad-fill", parseFill},
      {"--renderer", [](const std::string& v, CommandLine& o) {
         // The mode is stored only when the name was recognised, so the field keeps its Auto
         // default otherwise.
         auto mode = engine::parseRendererMode(v);
         if (mode) o.renderer = *mode;
         return mode.has_value();
       }},
      {"--editor-save", [](const std::string& v, CommandLine& o) { o.editorSave = v; return !v.empty(); }},
  };
  return options;
}

// Options without a value, each tied to the bool it switches on. There is no way to switch one off
// again, and repeating one changes nothing.
const std::map<std::string, bool CommandLine::*>& flagOptions() {
  static const std::map<std::string, bool CommandLine::*> flags = {
      {"--headless", &CommandLine::headless}, {"--autoplay", &CommandLine::autoplay},
      {"--debug", &CommandLine::debug},       {"--help", &CommandLine::help},
      {"--balloons", &CommandLine::balloons}, {"--boosters", &CommandLine::boosters},
  };
  return flags;
}

}  // namespace

// Expects the arguments without the program name, since the first entry is treated as an option
// like the rest. An empty list is valid and yields the defaults. When a value option is repeated,
// the last one wins.
CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
  CommandLine options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Flags are tried first and take no value, so the argument after a flag is read as an option
    // of its own.
    if (auto flag = flagOptions().find(arg); flag != flagOptions().end()) {
      options.*(flag->second) = true;
      continue;
    }
    auto option = valueOptions().find(arg);
    if (option == valueOptions().end()) return {std::nullopt, "unknown argument \"" + arg + "\""};
    // Checked before the index moves on, so an option at the very end of the list gives an error
    // instead of a read past it.
    if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
    // Moving the index here consumes the value, and it is taken as it stands: after "--scene", the
    // text "--debug" would be the scene name and not the flag.
    const std::string& value = args[++i];
    if (!option->second(value, options)) return {std::nullopt, "bad value \"" + value + "\" for " + arg};
  }
  return {options, ""};
}

std::optional<std::string> commandLinePathProblem(const CommandLine& options) {
  std::error_code ec;
  // The error_code overload returns false where the other one would throw, so a path that cannot
  // be examined is reported like one that is no folder.
  if (options.assetsDir && !std::filesystem::is_directory(*options.assetsDir, ec))
    return "--assets: \"" + *options.assetsDir + "\" is not a folder";
  return std::nullopt;
}

// The text is written by hand and not built from the two tables, so an option added or changed
// there has to be edited here as well.
std::string commandLineUsage() {
  return "usage: patience [options]\n"
         "  --data-dir DIR     folder for saves and preferences\n"
         "                     (default $XDG_DATA_HOME/patience-garden)\n"
         "  --assets DIR       asset folder to read first\n"
         "  --window WxH       window size in pixels\n"
         "                     (default 405x720, headless 720x1280)\n"
         "  --seed N           random seed, to replay a session\n"
         "  --headless         run without a window\n"
         "  --scene NAME       start scene (default StartScene; EditorScene, the\n"
         "                     level editor, needs --debug)\n"
         "  --level N          level to open in the game scene\n"
         "  --level-file PATH  play this level file (at its own level number,\n"
         "                     or the one --level gives)\n"
         "  --balloons         deal balloons, as during the treasure event\n"
         "  --autoplay         let a simple bot play the level\n"
         "  --boosters         the bot (--autoplay, --session) may buy undo, wild\n"
         "                     and +5 when stuck\n"
         "  --coins N          start with N coins in the save\n"
         "  --screenshot FILE  write a PNG of the last frame\n"
         "  --frames N         run N frames, then stop (headless default 120)\n"
         "  --debug            debug mode: log overlay on F12, missing sprites shown\n"
         "  --dump-save FILE   print a save file as text and exit\n"
         "  --server-address URL  server base URL for this run (teams, cloud save)\n"
         "                     (default: the preference server_address)\n"
         "  --session N        with --autoplay: play through the real screens until N\n"
         "                     levels are won\n"
         "  --challenge N      with --autoplay: play N attempts on the challenge track\n"
         "                     through its screens (the bot aims at each target)\n"
         "  --region CC        the device region (two letters; default from the locale)\n"
         "  --clock DATE       start the session clock at DATE (2026-03-02 or\n"
         "                     2026-03-02T10:00:00, local time); it runs with game time\n"
         "  --ad-fill F        every ad unit fills this share of its loads (0 to 1)\n"
         "  --renderer R       what draws the window: auto (the default: the GPU, or\n"
         "                     software where OpenGL is only emulated), software, gpu\n"
         "  --editor-save OUT  with --scene EditorScene: save the opened level to OUT\n"
         "                     and exit\n"
         "  --help             show this help\n";
}
