#include "platform/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "base/exception.h"

extern char** environ;

namespace nt::platform {
namespace {

// Descriptors from here up never collide with 0..2 or the child's 3, 4, ...
constexpr int kHighDescriptor = 64;

int MoveHigh(int fd) {
  const int high = ::fcntl(fd, F_DUPFD_CLOEXEC, kHighDescriptor);
  ::close(fd);
  if (high < 0) throw Exception(Format("Unable to start a helper program: %s", std::strerror(errno)));
  return high;
}

bool Executable(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string TChildProcess::FindOnPath(std::string_view program) {
  if (program.find('/') != std::string_view::npos) return Executable(program) ? std::string(program) : "";
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const size_t colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / program;
    if (Executable(candidate)) return candidate.string();
    if (colon == std::string_view::npos) return "";
    dirs.remove_prefix(colon + 1);
  }
}

TChildProcess::TChildProcess(const std::vector<std::string>& argv, int extraInputs) {
  // Writing into a pipe whose reader has gone must fail with EPIPE, not end this process.
  std::signal(SIGPIPE, SIG_IGN);

  std::string errorTemplate = (std::filesystem::temp_directory_path() / "nt-child-XXXXXX").string();
  const int lowErrorFd = ::mkostemp(errorTemplate.data(), O_CLOEXEC);
  if (lowErrorFd < 0) throw Exception(Format("Unable to start %s: %s", argv[0].c_str(), std::strerror(errno)));
  errorFile_ = errorTemplate;
  // Out of the way of the descriptors the child is given, which are set first.
  const int errorFd = MoveHigh(lowErrorFd);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::vector<int> readEnds;
  for (int i = 0; i <= extraInputs; ++i) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw Exception(Format("Unable to start %s: %s", argv[0].c_str(), std::strerror(errno)));
    readEnds.push_back(MoveHigh(ends[0]));
    inputs_.push_back(MoveHigh(ends[1]));
    posix_spawn_file_actions_adddup2(&actions, readEnds.back(), i == 0 ? STDIN_FILENO : 2 + i);
  }
  posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int s : {SIGPIPE, SIGINT, SIGTERM}) sigaddset(&defaults, s);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const int failed = ::posix_spawn(&pid_, args[0], &actions, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  for (int fd : readEnds) ::close(fd);
  ::close(errorFd);
  if (failed != 0) {
    pid_ = -1;
    for (int& fd : inputs_) ::close(std::exchange(fd, -1));
    std::filesystem::remove(errorFile_);
    throw Exception(Format("Unable to start %s: %s", argv[0].c_str(), std::strerror(failed)));
  }
}

TChildProcess::~TChildProcess() {
  if (pid_ > 0) Wait();
  std::error_code ignored;
  std::filesystem::remove(errorFile_, ignored);
}

bool TChildProcess::Write(int input, std::span<const uint8_t> bytes) {
  const int fd = inputs_.at(size_t(input));
  while (!bytes.empty() && fd >= 0) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;  // a close signal arrived; the caller decides
    if (n <= 0) return false;
    bytes = bytes.subspan(size_t(n));
  }
  return bytes.empty();
}

void TChildProcess::CloseInput(int input) {
  int& fd = inputs_.at(size_t(input));
  if (fd >= 0) ::close(std::exchange(fd, -1));
}

int TChildProcess::Wait() {
  for (size_t i = 0; i < inputs_.size(); ++i) CloseInput(int(i));
  if (pid_ <= 0) return status_;
  int raw = 0;
  while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
  return status_;
}

std::vector<std::string> TChildProcess::LastErrorLines(size_t count) const {
  std::ifstream in(errorFile_);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    lines.push_back(line);
    if (lines.size() > count) lines.erase(lines.begin());
  }
  return lines;
}

}  // namespace nt::platform
