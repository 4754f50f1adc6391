#pragma once
// The event log on disk: one JSON line per record, appended to one file
// without an fsync (a crash may cost the last lines, never a save). Before a
// line would take the file past ROTATE_BYTES the file becomes "<name>.1",
// replacing the older one, so the pair stays within twice that. Every line
// carries its sequence number ("seq"); readers take lines by it, so a place
// kept across a rotation still finds the next line.
#include <cstdint>
#include <string>
#include <string_view>

class AnalyticsFile {
 public:
  static constexpr uint64_t ROTATE_BYTES = uint64_t{4} << 20;
  // A record longer than this is refused: a reader never holds a larger line.
  static constexpr size_t MAX_LINE_BYTES = size_t{8} << 10;

  // A byte offset in one generation: the current file is generation(), the
  // old one generation() - 1; an older generation is gone, and reading from
  // it starts at the old file's beginning.
  struct Position {
    uint64_t generation = 0;
    uint64_t offset = 0;
  };
  // Whole lines in file order, each with its newline.
  struct Lines {
    std::string text;
    size_t count = 0;
    int64_t lastSeq = 0;
    Position end;  // just after the last line read
  };

  explicit AnalyticsFile(std::string path);
  ~AnalyticsFile();
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;

  // Opens the file for appending (made when missing, readable by its owner
  // only) and cuts a last line that a killed process left unfinished. False
  // with the reason.
  bool open(std::string& error);
  const std::string& path() const { return path_; }
  std::string oldPath() const { return path_ + ".1"; }
  uint64_t generation() const { return generation_; }
  uint64_t size() const { return size_; }
  // The highest sequence number on disk when opened, and that line (0 and "": none).
  int64_t seqAtOpen() const { return seqAtOpen_; }
  const std::string& lastLineAtOpen() const { return lastLineAtOpen_; }

  // Whether appending a line of `lineBytes` (without its newline) must rotate first.
  bool wouldRotate(size_t lineBytes) const;
  // The current file becomes the old one and an empty one starts.
  bool rotate(std::string& error);
  // Appends `line` (one JSON object, no newline) and its newline in one write.
  bool append(std::string_view line, std::string& error);

  // Up to `maxLines` lines whose sequence is above `after`, from `from` on,
  // through the old file into the current one. Lines without a sequence are
  // passed over.
  Lines read(Position from, int64_t after, size_t maxLines) const;
  // The lines of the old file whose sequence is above `after`: what the next
  // rotation drops.
  size_t countOld(int64_t after) const;
  // The "seq" member of a line this log wrote; 0 when it has none.
  static int64_t seqOf(std::string_view line);

 private:
  void closeFile();
  bool openForAppend(std::string& error);
  // Reads the ends of both files: the last whole line and its sequence.
  void readTail();

  std::string path_;
  int fd_ = -1;
  uint64_t size_ = 0;
  uint64_t generation_ = 1;
  int64_t seqAtOpen_ = 0;
  std::string lastLineAtOpen_;
};
