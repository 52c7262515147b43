#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// A fresh, empty data folder under the system's temporary folder ($TMPDIR), made the engine's
// data folder while this object lives and removed with everything in it when it goes.
class TemporaryDataFolder {
 public:
  TemporaryDataFolder() = default;
  ~TemporaryDataFolder();
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

  // Creates the folder and points engine::DataFolder at it; an error message on failure.
  std::optional<std::string> Create();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace app
