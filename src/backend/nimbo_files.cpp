/*
 * Creates folders and reports failure through the return value rather than through filesystem
 * exceptions.
 */
#include "backend/nimbo_files.h"

#include <filesystem>
#include <system_error>

bool NimboFiles::PrepareDirsForFile(const std::string& path) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent, so nothing needs creating.
  return parent.empty() || CreateDirectories(parent.string());
}

bool NimboFiles::CreateDirectories(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // create_directories returns false for a folder that already exists, so its result is not used.
  return !error && std::filesystem::is_directory(path, error);
}
