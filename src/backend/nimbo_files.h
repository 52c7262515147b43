#pragma once

#include <string>

// Folder helpers.
class NimboFiles {
 public:
  // Creates every missing folder above the file at `path`.
  static bool PrepareDirsForFile(const std::string& path);
  // Creates the folder at `path` and every missing parent, parents first.
  static bool CreateDirectories(const std::string& path);
};
