#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe writes. Every file the game writes goes through
// WriteFileAtomically: after a crash or kill at any moment the file holds either its
// old contents or the new ones, never a torn or empty file.
namespace files {

// The file's bytes, or nothing when it is missing, unreadable or not a regular file (a FIFO,
// a device, a folder, a dangling link).
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes to a temporary sibling, flushes it to disk, renames it over `path` and
// flushes the folder. Creates missing parent folders. Returns false (and logs the
// reason) on failure, leaving the old file untouched.
// The temporary sibling is named "<name>.tmp-<pid>-<n>"; a process killed mid-write
// leaves it behind, which RemoveLeftoverTemporaries cleans up later.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// How many WriteFileAtomically calls of this process failed: a save that was lost, which
// the binaries make visible.
int FailedWrites();

// Deletes temporary siblings of `path` left by processes that are no longer running.
// Returns how many were removed.
int RemoveLeftoverTemporaries(const std::filesystem::path& path);

// True when `candidate` is named like a temporary sibling of `path`.
bool IsTemporaryFor(const std::filesystem::path& path, const std::filesystem::path& candidate);

// Something lies at `path`, whatever it is (a dangling link too).
bool Present(const std::filesystem::path& path);

// Moves a damaged file aside (to "<name>.damaged-<n>") so it is kept for inspection and
// the caller can start from defaults. Returns the new path, or nothing on failure.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

}  // namespace files

// The application's persistent data folder (set from --data-dir; defaults to
// $XDG_DATA_HOME/crumblix or ~/.local/share/crumblix).
class DataFolder {
 public:
  static const std::filesystem::path& Path();
  // An empty path goes back to the default.
  static void SetPath(std::filesystem::path path);
  static std::filesystem::path DefaultPath();
};

}  // namespace engine
