/*
 * Starts a child with posix_spawn, giving it one pipe per input (standard input, then descriptors
 * 3, 4, ...) and a temporary file as standard error, and keeps the pipes' write ends. Every
 * descriptor made here is close-on-exec and moved to 64 or above, so the dup2 plan cannot
 * overwrite one it still has to copy. Wait closes all inputs before reaping the child, and the
 * destructor calls it when a started child has not been waited for.
 */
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
#include "platform/descriptor.h"

extern char** environ;

namespace nt::platform {
namespace {

// Descriptors from here up never collide with 0..2 or the child's 3, 4, ...
constexpr int kHighDescriptor = 64;

// F_DUPFD_CLOEXEC takes the lowest free descriptor at or above 64; the low copy closes when `low`
// goes out of scope.
TDescriptor MoveHigh(TDescriptor low, const std::string& program) {
  TDescriptor high(::fcntl(low.Get(), F_DUPFD_CLOEXEC, kHighDescriptor));
  if (!high.Valid()) throw Exception(Format("Unable to start %s: %s", program.c_str(), std::strerror(errno)));
  return high;
}

// The spawn's descriptor plan, destroyed however the start ends.
struct TSpawnActions {
  posix_spawn_file_actions_t actions;
  TSpawnActions() { posix_spawn_file_actions_init(&actions); }
  ~TSpawnActions() { posix_spawn_file_actions_destroy(&actions); }
  TSpawnActions(const TSpawnActions&) = delete;
  TSpawnActions& operator=(const TSpawnActions&) = delete;
};

struct TSpawnAttributes {
  posix_spawnattr_t attributes;
  TSpawnAttributes() { posix_spawnattr_init(&attributes); }
  ~TSpawnAttributes() { posix_spawnattr_destroy(&attributes); }
  TSpawnAttributes(const TSpawnAttributes&) = delete;
  TSpawnAttributes& operator=(const TSpawnAttributes&) = delete;
};

bool Executable(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string TChildProcess::FindOnPath(std::string_view program) {
  // A name containing a slash is checked as given, not searched for.
  if (program.find('/') != std::string_view::npos) return Executable(program) ? std::string(program) : "";
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const size_t colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    // An empty PATH entry, as from a leading colon or "::", stands for the current directory.
    const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / program;
    if (Executable(candidate)) return candidate.string();
    if (colon == std::string_view::npos) return "";
    dirs.remove_prefix(colon + 1);
  }
}

TChildProcess::TErrorFile::~TErrorFile() {
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove(path, ignored);
}

TChildProcess::TChildProcess(const std::vector<std::string>& argv, int extraInputs) {
  // Writing into a pipe whose reader has gone must fail with EPIPE, not end this process.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string& program = argv.at(0);

  std::string errorTemplate = (std::filesystem::temp_directory_path() / "nt-child-XXXXXX").string();
  // mkostemp fills in the XXXXXX in place, so errorTemplate then holds the real name. It is
  // recorded at once so the file is removed even if a later step throws.
  TDescriptor lowErrorFd(::mkostemp(errorTemplate.data(), O_CLOEXEC));
  if (!lowErrorFd.Valid()) throw Exception(Format("Unable to start %s: %s", program.c_str(), std::strerror(errno)));
  errorFile_.path = errorTemplate;
  // Out of the way of the descriptors the child is given, which are set first.
  const TDescriptor errorFd = MoveHigh(std::move(lowErrorFd), program);

  TSpawnActions plan;
  std::vector<TDescriptor> readEnds;
  for (int i = 0; i <= extraInputs; ++i) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw Exception(Format("Unable to start %s: %s", program.c_str(), std::strerror(errno)));
    TDescriptor readEnd(ends[0]), writeEnd(ends[1]);
    readEnds.push_back(MoveHigh(std::move(readEnd), program));
    inputs_.push_back(MoveHigh(std::move(writeEnd), program));
    // Input 0 becomes standard input and input i from 1 up becomes descriptor 2 + i. The read ends
    // kept here close when the constructor returns, while the child's dup2 copies lose
    // close-on-exec and survive the exec.
    posix_spawn_file_actions_adddup2(&plan.actions, readEnds.back().Get(), i == 0 ? STDIN_FILENO : 2 + i);
  }
  posix_spawn_file_actions_adddup2(&plan.actions, errorFd.Get(), STDERR_FILENO);

  TSpawnAttributes spawn;
  sigset_t defaults;
  sigemptyset(&defaults);
  // The child starts with default actions for these signals even though this process ignores
  // SIGPIPE. Its own process group keeps the terminal's Ctrl-C from reaching it.
  for (int s : {SIGPIPE, SIGINT, SIGTERM}) sigaddset(&defaults, s);
  posix_spawnattr_setsigdefault(&spawn.attributes, &defaults);
  posix_spawnattr_setpgroup(&spawn.attributes, 0);
  posix_spawnattr_setflags(&spawn.attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn reports failure through its result, not errno, and args[0] must already be a path
  // because no PATH search happens here.
  const int failed = ::posix_spawn(&pid, args[0], &plan.actions, &spawn.attributes, args.data(), environ);
  if (failed != 0) throw Exception(Format("Unable to start %s: %s", program.c_str(), std::strerror(failed)));
  pid_ = pid;
}

TChildProcess::~TChildProcess() {
  if (pid_ > 0) Wait();
}

bool TChildProcess::Write(int input, std::span<const uint8_t> bytes) {
  const int fd = inputs_.at(size_t(input)).Get();
  // A closed input holds -1, so nothing is written and false follows unless bytes was empty.
  while (!bytes.empty() && fd >= 0) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // A close signal interrupts the write, not the frame: the run stops at the frame's end.
    if (n < 0 && errno == EINTR) continue;
    // With SIGPIPE ignored, EPIPE from a reader that has gone ends up here as a false result.
    if (n <= 0) return false;
    bytes = bytes.subspan(size_t(n));
  }
  return bytes.empty();
}

void TChildProcess::CloseInput(int input) {
  inputs_.at(size_t(input)).Close();
}

int TChildProcess::Wait() {
  for (size_t i = 0; i < inputs_.size(); ++i) CloseInput(int(i));
  // A second Wait returns the status kept from the first.
  if (pid_ <= 0) return status_;
  int raw = 0;
  pid_t waited;
  do {
    waited = ::waitpid(pid_, &raw, 0);
  } while (waited < 0 && errno == EINTR);
  pid_ = -1;
  if (waited < 0) return status_ = -1;
  // For example, a child ended by SIGTERM (15) reports 143.
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
  return status_;
}

std::vector<std::string> TChildProcess::LastErrorLines(size_t count) const {
  std::ifstream in(errorFile_.path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    lines.push_back(line);
    // Keeps only the last `count` non-empty lines by dropping the oldest; a missing file yields
    // none.
    if (lines.size() > count) lines.erase(lines.begin());
  }
  return lines;
}

}  // namespace nt::platform
