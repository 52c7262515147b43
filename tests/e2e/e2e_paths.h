/*
 * Turns the paths set by the build into strings for the end-to-end tests, and gives a test a
 * temporary folder that lasts as long as its object.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace e2e {

inline const std::string kSim = CRUMBLIX_SIM_BINARY;
inline const std::string kGame = CRUMBLIX_GAME_BINARY;
inline const std::string kResources = CRUMBLIX_TEST_RESOURCES;

// A scratch folder for one test, removed with it.
class ScratchFolder {
 public:
  // The process id keeps test programs running side by side apart. Two folders with the same name
  // in one process would share a path, and the second would wipe the first.
  explicit ScratchFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace e2e
