#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The level the sim plays: the game's own file of `number`, or `file` played as level `number`.
struct SimLevel {
  // A number with no tutorial, for files played without one.
  static constexpr int32_t kUntutoredLevel = 99;

  int32_t number = kUntutoredLevel;
  std::optional<std::filesystem::path> file;

  // How messages name the level: "Levels/3.json", or the file's path.
  std::string FileName() const;
  // Loads the level into LevelLoader::instance(); set the loader's remote switches first.
  // Nothing on success, else the problem, naming the file.
  std::optional<std::string> Load() const;
  // The board's generation error with the level named as FileName() does.
  std::string NameInBoardError(const std::string& generationError) const;
};

}  // namespace app
