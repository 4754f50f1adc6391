/*
 * Runs the server binary as a child process and reads its output through pipes. Both ways of
 * starting it share one fork-and-exec helper, which hands the read ends to the parent. A
 * long-lived server is ready once its first line, ending in the port, has arrived; stopping it
 * signals, drains the pipe and then reaps the child. A run to the end does the same without a
 * signal and also collects standard error.
 */
#include "support/server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {
namespace {

// The pointers refer into `args`, so those strings must stay alive and unchanged until execv; the
// closing null marks the end of the list for it.
std::vector<char*> argvOf(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return argv;
}

// Starts the program with stdout (and, if given, stderr) to pipes.
pid_t spawn(std::vector<std::string> args, int& out, int* err, const ServerProcessSetup& setup = {}) {
  int outPipe[2], errPipe[2] = {-1, -1};
  // Close-on-exec keeps these descriptors out of started programs; the copies dup2 makes lack the
  // flag, so the child's standard streams survive execv.
  if (pipe2(outPipe, O_CLOEXEC) != 0 || (err && pipe2(errPipe, O_CLOEXEC) != 0))
    throw std::runtime_error("no pipe");
  args.insert(args.begin(), PATIENCE_SERVER_BINARY);
  std::vector<char*> argv = argvOf(args);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(outPipe[1], STDOUT_FILENO);
    if (err) dup2(errPipe[1], STDERR_FILENO);
    if (!setup.errorLog.empty()) {
      int log = open(setup.errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
      if (log >= 0) dup2(log, STDERR_FILENO);
    }
    if (setup.fileSizeLimit > 0) {
      rlimit limit{setup.fileSizeLimit, setup.fileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process.
    _exit(127);
  }
  // The parent must drop its write end, or reading would never see the end of the stream.
  close(outPipe[1]);
  out = outPipe[0];
  if (err) {
    close(errPipe[1]);
    *err = errPipe[0];
  }
  return pid;
}

// Reads what is there within `millis`; false at the end of the stream.
bool readSome(int fd, std::string& into, int millis) {
  pollfd entry{fd, POLLIN, 0};
  // A timeout also returns true, so true does not mean that bytes arrived; readToEnd simply waits
  // again.
  if (poll(&entry, 1, millis) <= 0) return true;
  char buffer[4096];
  ssize_t got = read(fd, buffer, sizeof buffer);
  if (got <= 0) return false;
  into.append(buffer, static_cast<size_t>(got));
  return true;
}

void readToEnd(int fd, std::string& into) {
  while (readSome(fd, into, 10000)) {
  }
}

// An exit with 2 gives 2; an end by SIGKILL (9) gives 137.
int statusOf(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw); }

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> args, const ServerProcessSetup& setup) {
  args.insert(args.begin(), {"--listen", "127.0.0.1:0"});
  pid_ = spawn(std::move(args), out_, nullptr, setup);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (output_.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
    if (!readSome(out_, output_, 100)) break;
  size_t end = output_.find('\n');
  if (end == std::string::npos) throw std::runtime_error("patience-server did not start: " + output_);
  firstLine_ = output_.substr(0, end);
  size_t colon = firstLine_.rfind(':');
  port_ = std::stoi(firstLine_.substr(colon + 1));
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) stop(SIGKILL);
}

int ServerProcess::stop(int signal) {
  kill(pid_, signal);
  // Drained before waitpid, because a child blocked on a full pipe could not finish.
  readToEnd(out_, output_);
  int raw = 0;
  waitpid(pid_, &raw, 0);
  close(out_);
  // Marks the child as reaped, so the destructor does not signal that process id again.
  pid_ = -1;
  return statusOf(raw);
}

int runServerProgram(const std::vector<std::string>& args, std::string* errorOutput) {
  int out = -1, err = -1;
  pid_t pid = spawn(args, out, &err);
  std::string ignored, errors;
  readToEnd(out, ignored);
  readToEnd(err, errors);
  close(out);
  close(err);
  int raw = 0;
  waitpid(pid, &raw, 0);
  if (errorOutput) *errorOutput = errors;
  return statusOf(raw);
}

}  // namespace testing_support
