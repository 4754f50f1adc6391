/*
 * Stores analytics records one per line in an append-only file, with one older file kept beside it
 * after rotation. open() must come first: it repairs an unfinished last line and recovers the last
 * sequence number. append() does not check the size limit, so the caller asks wouldRotate() and
 * calls rotate() itself. read() follows a position, made of a generation and a byte offset, from
 * the older file into the current one.
 */
#include "game/services/analytics_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

constexpr size_t TAIL_CHUNK = 64 << 10;

std::string lastError(const char* step, const std::string& path) {
  return std::string(step) + " " + path + ": " + std::strerror(errno);
}

// The end of a file: where its whole lines end, and the last of them that has
// a sequence number.
struct Tail {
  uint64_t size = 0;
  uint64_t wholeBytes = 0;
  std::string lastLine;
  int64_t lastSeq = 0;
};

Tail tailOf(const std::string& path) {
  Tail tail;
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened counts as empty, with all fields zero.
  if (!in) return tail;
  in.seekg(0, std::ios::end);
  tail.size = static_cast<uint64_t>(in.tellg());
  // Back from the end, a chunk at a time, until a newline ends the whole lines.
  std::string loaded;
  uint64_t start = tail.size;
  size_t cut = std::string::npos;
  while (start > 0 && cut == std::string::npos) {
    const uint64_t step = std::min<uint64_t>(start, TAIL_CHUNK);
    start -= step;
    std::string chunk(step, '\0');
    in.seekg(static_cast<std::streamoff>(start));
    in.read(chunk.data(), static_cast<std::streamsize>(step));
    // Earlier bytes go in front, so index 0 of `loaded` always matches file offset `start`.
    loaded = chunk + loaded;
    cut = loaded.rfind('\n');
  }
  if (cut == std::string::npos) return tail;
  // With 100 bytes and the last newline at offset 89, wholeBytes is 90 and the 10 bytes after it
  // are a fragment. With no newline at all it stays 0.
  tail.wholeBytes = start + cut + 1;
  // The last line that carries a sequence, among the lines read.
  size_t end = cut;
  while (end != std::string::npos && end > 0) {
    const size_t begin = loaded.rfind('\n', end - 1);
    const size_t from = begin == std::string::npos ? 0 : begin + 1;
    const std::string_view line(loaded.data() + from, end - from);
    if (const int64_t seq = AnalyticsFile::seqOf(line); seq > 0) {
      tail.lastLine = std::string(line);
      tail.lastSeq = seq;
      break;
    }
    if (begin == std::string::npos) break;
    end = begin;
  }
  return tail;
}

}  // namespace

AnalyticsFile::AnalyticsFile(std::string path) : path_(std::move(path)) {}

AnalyticsFile::~AnalyticsFile() { closeFile(); }

void AnalyticsFile::closeFile() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool AnalyticsFile::openForAppend(std::string& error) {
  closeFile();
  // O_NONBLOCK keeps the open from hanging on a pipe, O_NOFOLLOW refuses a symbolic link as the
  // last path part, and 0600 limits a new file to its owner.
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    error = lastError("cannot open", path_);
    return false;
  }
  struct stat info {};
  // Asks about the open descriptor, not the path, so the file checked is the one written to.
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = path_ + " is not a regular file";
    closeFile();
    return false;
  }
  size_ = static_cast<uint64_t>(info.st_size);
  return true;
}

void AnalyticsFile::readTail() {
  const Tail current = tailOf(path_);
  if (current.wholeBytes < current.size) {
    // A write cut short by a kill: the fragment is no record.
    if (::ftruncate(fd_, static_cast<off_t>(current.wholeBytes)) == 0) size_ = current.wholeBytes;
  }
  // Just after a rotation the current file may have no record yet, so the last sequence is then
  // taken from the older file.
  const Tail& last = current.lastSeq > 0 ? current : tailOf(oldPath());
  seqAtOpen_ = last.lastSeq;
  lastLineAtOpen_ = last.lastLine;
}

bool AnalyticsFile::open(std::string& error) {
  // The descriptor must be open before readTail(), which cuts the fragment through it and corrects
  // size_.
  if (!openForAppend(error)) return false;
  readTail();
  return true;
}

// The extra 1 is the newline. An empty file never rotates, so a line longer than the limit is
// still written somewhere.
bool AnalyticsFile::wouldRotate(size_t lineBytes) const { return size_ > 0 && size_ + lineBytes + 1 > ROTATE_BYTES; }

bool AnalyticsFile::rotate(std::string& error) {
  closeFile();
  // rename() replaces an older file already there, so at most two generations exist.
  if (std::rename(path_.c_str(), oldPath().c_str()) != 0) {
    error = lastError("cannot rotate", path_);
    std::string reopening;
    // Reopens the current file so that appending can go on although the rotation failed.
    if (!openForAppend(reopening)) error += "; " + reopening;
    return false;
  }
  // Raised only after the rename succeeded, so positions in the file just moved now lead to
  // oldPath().
  ++generation_;
  return openForAppend(error);
}

bool AnalyticsFile::append(std::string_view line, std::string& error) {
  if (fd_ < 0) {
    error = path_ + " is not open";
    return false;
  }
  std::string whole(line);
  whole += '\n';
  size_t done = 0;
  while (done < whole.size()) {
    const ssize_t n = ::write(fd_, whole.data() + done, whole.size() - done);
    // An interrupted write is retried, and a short one continues from `done`.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The text is taken before ftruncate(), which could overwrite errno. size_ still marks the
      // end of the last whole line, so it is the length to cut back to.
      error = lastError("cannot write", path_);
      // A part of a line would glue onto the next one: cut it off.
      if (done > 0 && ::ftruncate(fd_, static_cast<off_t>(size_)) != 0) error += " (and cannot cut the part written)";
      return false;
    }
    done += static_cast<size_t>(n);
  }
  size_ += whole.size();
  return true;
}

int64_t AnalyticsFile::seqOf(std::string_view line) {
  static constexpr std::string_view KEY = "\"seq\":";
  const size_t at = line.find(KEY);
  if (at == std::string_view::npos) return 0;
  int64_t seq = 0;
  const char* from = line.data() + at + KEY.size();
  const auto [end, ec] = std::from_chars(from, line.data() + line.size(), seq);
  // Text such as "seq":42 gives 42. A space after the colon, an overflow, zero or a negative
  // number gives 0, meaning no sequence.
  return ec == std::errc() && end != from && seq > 0 ? seq : 0;
}

AnalyticsFile::Lines AnalyticsFile::read(Position from, int64_t after, size_t maxLines) const {
  Lines lines;
  // A place in a generation that is gone reads from the oldest one kept.
  if (from.generation + 1 < generation_) from = {generation_ - 1, 0};
  lines.end = from;
  while (lines.count < maxLines && lines.end.generation <= generation_) {
    std::ifstream in(lines.end.generation == generation_ ? path_ : oldPath(), std::ios::binary);
    if (in) in.seekg(static_cast<std::streamoff>(lines.end.offset));
    std::string line;
    while (lines.count < maxLines && in && std::getline(in, line)) {
      if (in.eof()) break;  // no newline yet: not a whole line
      // Moves past skipped lines too, so the next read from `end` does not scan them again.
      lines.end.offset += line.size() + 1;
      const int64_t seq = seqOf(line);
      if (seq <= after || line.size() > MAX_LINE_BYTES) continue;
      lines.text += line;
      lines.text += '\n';
      lines.lastSeq = seq;
      ++lines.count;
    }
    // At the end of the current file the offset is kept, so a later read picks up lines appended
    // since; the older file's end leads to the start of the next generation.
    if (lines.count >= maxLines || lines.end.generation == generation_) break;
    lines.end = {lines.end.generation + 1, 0};
  }
  return lines;
}

// Covers the older file only; lines without a sequence count as 0 and are left out when `after` is
// 0 or more.
size_t AnalyticsFile::countOld(int64_t after) const {
  std::ifstream in(oldPath(), std::ios::binary);
  size_t count = 0;
  for (std::string line; std::getline(in, line);)
    if (seqOf(line) > after) ++count;
  return count;
}
