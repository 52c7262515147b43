#pragma once

#include <filesystem>
#include <map>
#include <string>

// The activated remote values kept across runs, so that a run reads the last ones before its
// own fetch ends: one JSON file, {"values": {"key": "text", ...}}, written crash-safely.
class RemoteConfigStore {
 public:
  explicit RemoteConfigStore(std::filesystem::path file) : file_(std::move(file)) {}
  // "remote_config.json" in the data folder.
  static std::filesystem::path DefaultFile();

  // The kept values; none when there is no file. A file that cannot be read or is damaged is
  // logged and read as none.
  std::map<std::string, std::string> Load() const;
  // False (logged) when the file cannot be written; the old one is then untouched.
  bool Save(const std::map<std::string, std::string>& values) const;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};
