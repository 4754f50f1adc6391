/*
 * Starts a program with its output on a pipe and hands that output back as lines or as one text.
 * The constructor sets pid_ and out_, fill() moves bytes from the pipe into buffer_, and line()
 * and rest() take text from there. wait() reaps the child and clears pid_, so the destructor then
 * has nothing left to kill.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args, Output output) {
  int fds[2];
  // O_CLOEXEC keeps the pipe's own descriptors out of the child, which holds only the copies made
  // below.
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  if (output == Output::StdoutAndStderr) posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  out_ = fds[0];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) killNow();
  if (out_ >= 0) ::close(out_);
}

bool ChildProcess::fill(int timeoutMs) {
  pollfd p{out_, POLLIN, 0};
  // The limit counts from each call, so it bounds silence, not the whole read.
  if (out_ < 0 || ::poll(&p, 1, timeoutMs) <= 0) return false;
  char chunk[4096];
  const ssize_t n = ::read(out_, chunk, sizeof chunk);
  if (n <= 0) return false;
  buffer_.append(chunk, static_cast<size_t>(n));
  return true;
}

std::optional<std::string> ChildProcess::line(int timeoutMs) {
  for (;;) {
    // With "a\nb" buffered this returns "a" and keeps "b"; a last line without a newline stays for
    // rest().
    if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
      std::string text = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return text;
    }
    if (!fill(timeoutMs)) return std::nullopt;
  }
}

std::string ChildProcess::rest(int timeoutMs) {
  while (fill(timeoutMs)) {
  }
  std::string all;
  all.swap(buffer_);
  return all;
}

int ChildProcess::wait() {
  int status = 0;
  if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_) return -1;
  pid_ = -1;
  // Exit code 3 gives 3; death by SIGKILL gives -9.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int ChildProcess::killNow() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
  return wait();
}

std::optional<std::string> lineWith(ChildProcess& child, const std::string& marker) {
  while (auto line = child.line())
    if (line->find(marker) != std::string::npos) return line;
  return std::nullopt;
}

}  // namespace testing_support
