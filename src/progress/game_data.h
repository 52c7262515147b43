#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "progress/player_progress.h"

namespace progress {

// The player's progress, kept across scenes; its fields are the truth and the progress
// file ("cookie.dat" in the data folder) mirrors them after every save. The first GameData
// becomes the instance; a later one destroys its own object.
//
// Coins and booster stocks set on the component before it starts are a new player's
// starting values. When it starts it loads the file; a missing file is written from the
// starting values, and a damaged one is kept aside, logged, and replaced the same way.
// Every public operation loads first if starting has not happened yet, so nothing can
// overwrite the stored progress with starting values.
class GameData : public engine::Component, public PlayerProgress {
 public:
  // The current instance, or none.
  static GameData* instance();
  static std::filesystem::path GameDataPath();

  // Reads the file into the fields. None when there is no file, or when it was damaged
  // (the damaged file is then kept aside and the fields stay as they were).
  std::optional<std::string> LoadGameData();
  // The JSON text of the fields (an opened level below 1 becomes 1 first).
  std::string PrepareGameData();
  // Writes the text as the progress file, crash-safely. False (logged) when not written.
  bool SaveGameData(std::string_view jsonString);

  int32_t GetOpendedLevel();
  int32_t GetPlayerCoin();
  int32_t GetBeginFiveMoves();
  int32_t GetBeginRainbow();
  int32_t GetBeginBombBreaker();
  int32_t GetSingleBreaker();
  int32_t GetRowBreaker();
  int32_t GetColumnBreaker();
  int32_t GetRainbowBreaker();
  int32_t GetOvenBreaker();

  // Each takes the new total (wide, so a caller's sum cannot wrap), clamps it to
  // [0, INT32_MAX] (the level to at least 1), logging a clamp, and rewrites the file.
  void SaveOpendedLevel(int64_t level);
  void SavePlayerCoin(int64_t coin);
  void SaveBeginFiveMoves(int64_t number);
  void SaveBeginRainbow(int64_t number);
  void SaveBeginBombBreaker(int64_t number);
  void SaveSingleBreaker(int64_t number);
  void SaveRowBreaker(int64_t number);
  void SaveColumnBreaker(int64_t number);
  void SaveRainbowBreaker(int64_t number);
  void SaveOvenBreaker(int64_t number);

  // From the first record of the level; 0 for a level never played.
  int32_t GetLevelScore(int32_t level);
  int32_t GetLevelStar(int32_t level);
  // Keeps the best score and, independently, the best stars of the level (so both may
  // come from different attempts), adding its record on first play; rewrites the file.
  // The score is clamped to [0, INT32_MAX] and the stars to [0, 3].
  void SaveLevelStatistics(int32_t level, int64_t score, int64_t star);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Loads or creates the file once, then applies the developer unlock.
  void EnsureStarted();
  // False (logged) for a GameData that is not the instance: only the instance touches the file.
  bool IsTheInstance(std::string_view operation) const;
  void SaveCount(int32_t PlayerProgress::*field, std::string_view key, int64_t value, int64_t minimum);
  bool MoveDamagedFileAside(const std::filesystem::path& path, std::string_view reason);

  static inline engine::Ref<GameData> instance_;

  bool started_ = false;
  // A file we could not read is still in place because moving it aside failed; it must
  // not be overwritten until it has been kept.
  bool damagedFileInPlace_ = false;
};

}  // namespace progress
