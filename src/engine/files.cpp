#include "engine/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";

bool LogFailure(std::string_view action, const fs::path& path, int error) {
  Debug::LogError(fmt::format("could not {} '{}': {}", action, path.string(), std::strerror(error)));
  return false;
}

// Writes all of `contents`, riding over short writes and signal interruptions.
bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

int FsyncRetrying(int fd) {
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result;
}

// Parses the "<pid>-<n>" tail of a temporary name; returns 0 when it is not one.
pid_t TemporaryOwner(std::string_view tail) {
  size_t dash = tail.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == tail.size()) return 0;
  pid_t pid = 0;
  auto [end, error] = std::from_chars(tail.data(), tail.data() + dash, pid);
  if (error != std::errc() || end != tail.data() + dash || pid <= 0) return 0;
  for (char c : tail.substr(dash + 1)) {
    if (c < '0' || c > '9') return 0;
  }
  return pid;
}

pid_t TemporaryOwner(const fs::path& path, const fs::path& candidate) {
  std::string prefix = path.filename().string() + std::string(kTemporaryMarker);
  std::string name = candidate.filename().string();
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  return TemporaryOwner(std::string_view(name).substr(prefix.size()));
}

bool ProcessIsRunning(pid_t pid) {
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

namespace files {

std::optional<std::string> ReadFile(const fs::path& path) {
  // Opened without blocking: a FIFO or device in the file's place must not hang the game
  // before it can be told apart from a regular file.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string contents;
  contents.reserve(static_cast<size_t>(info.st_size));
  char buffer[16384];
  while (true) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    contents.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return contents;
}

std::atomic<int> failedWrites{0};

int FailedWrites() {
  return failedWrites;
}

bool WriteFileAtomically(const fs::path& path, std::string_view contents) {
  fs::path folder = path.parent_path();
  if (!folder.empty()) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
      ++failedWrites;
      return LogFailure("create the folder for", path, error.value());
    }
  }

  // The pid keeps concurrent processes apart and lets a later run tell a crashed
  // writer's leftover from a write still in progress.
  static std::atomic<unsigned> sequence = 0;
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = path;
    temporary += fmt::format("{}{}-{}", kTemporaryMarker, ::getpid(), sequence++);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    ++failedWrites;
    return LogFailure("create a temporary file to save", path, errno);
  }

  auto abandon = [&](std::string_view action) {
    int error = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    ++failedWrites;
    return LogFailure(action, path, error);
  };
  if (!WriteAll(fd, contents)) return abandon("write");
  if (FsyncRetrying(fd) != 0) return abandon("flush to disk");
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return abandon("finish writing");
  if (::rename(temporary.c_str(), path.c_str()) != 0) return abandon("replace");

  // Without this the rename itself may be lost on power failure. The new contents are in
  // place either way, so a failure here is reported but the save still counts.
  fs::path folderToFlush = folder.empty() ? fs::path(".") : folder;
  int folderFd = ::open(folderToFlush.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0 || FsyncRetrying(folderFd) != 0) {
    LogFailure("flush the folder after saving", path, errno);
  }
  if (folderFd >= 0) ::close(folderFd);
  return true;
}

bool IsTemporaryFor(const fs::path& path, const fs::path& candidate) {
  return TemporaryOwner(path, candidate) != 0;
}

int RemoveLeftoverTemporaries(const fs::path& path) {
  fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) return 0;
  int removed = 0;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) break;
    pid_t owner = TemporaryOwner(path, it->path());
    // Our own temporaries may belong to a write in progress on another thread.
    if (owner == 0 || owner == ::getpid() || ProcessIsRunning(owner)) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

bool Present(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

std::optional<fs::path> KeepAside(const fs::path& path) {
  constexpr int kMaxCopies = 10000;
  for (int n = 1; n <= kMaxCopies; ++n) {
    fs::path aside = path;
    aside += fmt::format(".damaged-{}", n);
    std::error_code error;
    if (fs::symlink_status(aside, error).type() != fs::file_type::not_found) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0) {
      LogFailure("move aside the damaged file", path, errno);
      return std::nullopt;
    }
    return aside;
  }
  Debug::LogError(fmt::format("could not move aside the damaged file '{}': {} copies already kept",
                              path.string(), kMaxCopies));
  return std::nullopt;
}

}  // namespace files

namespace {

fs::path& ChosenDataFolder() {
  static fs::path chosen;
  return chosen;
}

}  // namespace

const fs::path& DataFolder::Path() {
  if (!ChosenDataFolder().empty()) return ChosenDataFolder();
  // Recomputed on every call so a changed environment (as in tests) is honoured.
  static fs::path fallback;
  fallback = DefaultPath();
  return fallback;
}

void DataFolder::SetPath(fs::path path) {
  ChosenDataFolder() = std::move(path);
}

fs::path DataFolder::DefaultPath() {
  // Relative values of XDG_DATA_HOME are invalid and must be ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') return fs::path(dataHome) / "crumblix";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = ::getpwuid(::getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  if (home == nullptr || home[0] == '\0') return fs::path(".crumblix");
  return fs::path(home) / ".local" / "share" / "crumblix";
}

}  // namespace engine
