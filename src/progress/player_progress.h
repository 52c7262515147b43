#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace progress {

// The best result of one level.
struct LevelStatistic {
  int32_t levelNumber = 0;
  int32_t levelScore = 0;  // best score
  int32_t levelStar = 0;   // best stars, 0 to 3
  bool operator==(const LevelStatistic&) const = default;
};

// The player's progress as it is stored: coins, the highest opened level, booster stocks
// and one record per level played, in the order first played.
struct PlayerProgress {
  int32_t playerCoin = 0;
  int32_t openedLevel = 1;
  int32_t singleBreaker = 0;
  int32_t rowBreaker = 0;
  int32_t columnBreaker = 0;
  int32_t rainbowBreaker = 0;
  int32_t ovenBreaker = 0;
  int32_t beginFiveMoves = 0;
  int32_t beginRainbow = 0;
  int32_t beginBombBreaker = 0;
  std::vector<LevelStatistic> levelStatistics;
  bool operator==(const PlayerProgress&) const = default;
};

// Sets a top-level count by its stored key ("player_coin", "single_breaker", ...); false for a
// key that is not one of them.
bool SetProgressCount(PlayerProgress& progress, std::string_view key, int32_t value);
std::vector<std::string_view> ProgressCountKeys();

// The compact JSON text of the progress, members in their fixed order, integers only.
std::string WriteProgressJson(const PlayerProgress& progress);

struct ParsedProgress {
  std::optional<PlayerProgress> progress;
  std::string error;                  // why the text was refused; empty on success
  std::vector<std::string> warnings;  // values that were brought into range
  explicit operator bool() const { return progress.has_value(); }
};

// Reads the JSON text strictly: every member must be present and a 32-bit integer, and
// every level record an object with its three integers. Negative coins and stocks read
// as 0 and an opened level below 1 as 1 (each counted in `warnings`); members not known
// here are ignored.
ParsedProgress ParseProgressJson(std::string_view text);

}  // namespace progress
