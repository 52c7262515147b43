/*
 * Loads the progress file into this component's fields and writes all of them back as one file
 * after a change. Loading happens once, through EnsureStarted, which the getters and savers call
 * first so that stored values are in place before one is read or replaced. A save clamps the new
 * total, sets the field, turns the fields into JSON, encodes that and writes the file atomically.
 * A file that cannot be read or parsed is moved aside before anything takes its place, and saving
 * is refused while that move fails.
 */
#include "progress/game_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <system_error>

#include "engine/debug.h"
#include "engine/files.h"
#include "engine/game_object.h"
#include "progress/debug_menu.h"
#include "progress/game_data_keys.h"
#include "progress/nrbf_string_file.h"

namespace progress {

namespace fs = std::filesystem;
using engine::Debug;

namespace {

constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();
constexpr int64_t kMaxStars = 3;

// The value brought into [minimum, maximum]; a change is logged under the member's name.
int32_t Clamp(int64_t value, int64_t minimum, int64_t maximum, std::string_view key) {
  // Clamped while still 64 bits wide, so the narrowing cast cannot change the value: 3000000000
  // becomes 2147483647.
  int64_t clamped = std::clamp(value, minimum, maximum);
  if (clamped != value) {
    Debug::LogWarning(fmt::format("GameData: \"{}\" {} is outside [{}, {}]; clamped to {}", key, value,
                                  minimum, maximum, clamped));
  }
  return static_cast<int32_t>(clamped);
}

bool FileIsMissing(const fs::path& path) {
  return !engine::files::Present(path);
}

}  // namespace

GameData* GameData::instance() {
  return instance_.get();
}

fs::path GameData::GameDataPath() {
  return engine::DataFolder::Path() / keys::game_data;
}

void GameData::Awake() {
  if (GameData* current = instance(); current != nullptr && current != this) {
    // The first one stays the truth; this copy leaves without touching the file.
    gameObject()->SetActive(false);
    engine::GameObject::Destroy(gameObject());
    return;
  }
  // Registered here rather than in Start, because EnsureStarted does nothing on an object that is
  // not the instance.
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void GameData::Start() {
  EnsureStarted();
}

void GameData::OnDestroy() {
  // A rejected duplicate is destroyed too; without this test it would clear the surviving
  // instance.
  if (instance_.get() == this) instance_ = nullptr;
}

void GameData::EnsureStarted() {
  // An object that is not the instance returns with started_ still false, so a call made before
  // Awake does not use up the one start.
  if (started_ || instance_.get() != this) return;
  // Set before the work below, because PrepareGameData and SaveGameData both call back here and
  // would otherwise recurse without end.
  started_ = true;
  fs::path path = GameDataPath();
  engine::files::RemoveLeftoverTemporaries(path);
  if (!LoadGameData()) {
    if (!damagedFileInPlace_)
      Debug::Log(fmt::format("GameData: no progress in '{}'; writing the initial one", path.string()));
    // If a damaged file is still in place, SaveGameData tries once more to keep it and writes
    // nothing when that fails.
    SaveGameData(PrepareGameData());
  }
  // Applied after the load, which would otherwise overwrite it. The level is not range-checked
  // here; PrepareGameData raises one below 1.
  if (DebugMenu::isLevelUnlock) openedLevel = DebugMenu::level;
}

bool GameData::IsTheInstance(std::string_view operation) const {
  if (instance_.get() == this) return true;
  Debug::LogError(fmt::format("GameData: {} ignored on a GameData that is not the instance", operation));
  return false;
}

// Records in damagedFileInPlace_ whether the bad file still occupies the path, which SaveGameData
// consults before it writes.
bool GameData::MoveDamagedFileAside(const fs::path& path, std::string_view reason) {
  if (std::optional<fs::path> aside = engine::files::KeepAside(path)) {
    Debug::LogError(
        fmt::format("GameData: the progress file '{}' is damaged ({}); kept it as '{}' and starting from "
                    "the default progress",
                    path.string(), reason, aside->string()));
    damagedFileInPlace_ = false;
    return true;
  }
  Debug::LogError(
      fmt::format("GameData: the progress file '{}' is damaged ({}) and could not be moved aside; starting "
                  "from the default progress and not saving until it can be kept",
                  path.string(), reason));
  damagedFileInPlace_ = true;
  return false;
}

std::optional<std::string> GameData::LoadGameData() {
  fs::path path = GameDataPath();
  if (FileIsMissing(path)) return std::nullopt;
  std::optional<std::string> bytes = engine::files::ReadFile(path);
  if (!bytes) {
    MoveDamagedFileAside(path, "it cannot be read");
    return std::nullopt;
  }
  NrbfStringFile::Decoded decoded = NrbfStringFile::Decode(*bytes);
  if (!decoded) {
    MoveDamagedFileAside(path, decoded.error);
    return std::nullopt;
  }
  ParsedProgress parsed = ParseProgressJson(*decoded.text);
  if (!parsed) {
    MoveDamagedFileAside(path, parsed.error);
    return std::nullopt;
  }
  for (const std::string& warning : parsed.warnings) Debug::LogWarning(fmt::format("GameData: {}", warning));
  // Assigns only the PlayerProgress part, so the component's own state, such as started_, is
  // untouched. It comes after the last check, so a failed load never leaves half-replaced fields.
  static_cast<PlayerProgress&>(*this) = std::move(*parsed.progress);
  damagedFileInPlace_ = false;
  return std::move(decoded.text);
}

std::string GameData::PrepareGameData() {
  EnsureStarted();
  if (openedLevel < 1) openedLevel = 1;
  return WriteProgressJson(*this);
}

bool GameData::SaveGameData(std::string_view jsonString) {
  EnsureStarted();
  if (!IsTheInstance("saving")) return false;
  fs::path path = GameDataPath();
  if (damagedFileInPlace_) {
    // The file may have gone since it was found damaged, and then nothing is left to protect.
    if (FileIsMissing(path)) {
      damagedFileInPlace_ = false;
    } else if (std::optional<fs::path> aside = engine::files::KeepAside(path)) {
      Debug::LogError(fmt::format("GameData: kept the damaged progress file as '{}'", aside->string()));
      damagedFileInPlace_ = false;
    } else {
      Debug::LogError(fmt::format("GameData: not saving over the damaged progress file '{}'", path.string()));
      return false;
    }
  }
  // Encode must stay the counterpart of the Decode in LoadGameData, or the next start would treat
  // this file as damaged.
  return engine::files::WriteFileAtomically(path, NrbfStringFile::Encode(jsonString));
}

// On an object that is not the instance EnsureStarted loads nothing, so this and the getters below
// return that object's own fields.
int32_t GameData::GetOpendedLevel() {
  EnsureStarted();
  return openedLevel;
}
int32_t GameData::GetPlayerCoin() {
  EnsureStarted();
  return playerCoin;
}
int32_t GameData::GetBeginFiveMoves() {
  EnsureStarted();
  return beginFiveMoves;
}
int32_t GameData::GetBeginRainbow() {
  EnsureStarted();
  return beginRainbow;
}
int32_t GameData::GetBeginBombBreaker() {
  EnsureStarted();
  return beginBombBreaker;
}
int32_t GameData::GetSingleBreaker() {
  EnsureStarted();
  return singleBreaker;
}
int32_t GameData::GetRowBreaker() {
  EnsureStarted();
  return rowBreaker;
}
int32_t GameData::GetColumnBreaker() {
  EnsureStarted();
  return columnBreaker;
}
int32_t GameData::GetRainbowBreaker() {
  EnsureStarted();
  return rainbowBreaker;
}
int32_t GameData::GetOvenBreaker() {
  EnsureStarted();
  return ovenBreaker;
}

// The member pointer picks the field, and the key only labels the clamp warning. Loading comes
// first because the write covers all the fields: saving coins from an unloaded object would
// replace the stored boosters with starting values.
void GameData::SaveCount(int32_t PlayerProgress::*field, std::string_view key, int64_t value,
                         int64_t minimum) {
  EnsureStarted();
  if (!IsTheInstance("saving")) return;
  this->*field = Clamp(value, minimum, kMaxCount, key);
  SaveGameData(PrepareGameData());
}

void GameData::SaveOpendedLevel(int64_t level) {
  // The floor is 1 here and 0 for the counts below, so saving level 0 stores 1 and logs a warning.
  SaveCount(&PlayerProgress::openedLevel, keys::opened_level, level, 1);
}
void GameData::SavePlayerCoin(int64_t coin) {
  SaveCount(&PlayerProgress::playerCoin, keys::player_coin, coin, 0);
}
void GameData::SaveBeginFiveMoves(int64_t number) {
  SaveCount(&PlayerProgress::beginFiveMoves, keys::begin_five_moves, number, 0);
}
void GameData::SaveBeginRainbow(int64_t number) {
  SaveCount(&PlayerProgress::beginRainbow, keys::begin_rainbow, number, 0);
}
void GameData::SaveBeginBombBreaker(int64_t number) {
  SaveCount(&PlayerProgress::beginBombBreaker, keys::begin_bomb_breaker, number, 0);
}
void GameData::SaveSingleBreaker(int64_t number) {
  SaveCount(&PlayerProgress::singleBreaker, keys::single_breaker, number, 0);
}
void GameData::SaveRowBreaker(int64_t number) {
  SaveCount(&PlayerProgress::rowBreaker, keys::row_breaker, number, 0);
}
void GameData::SaveColumnBreaker(int64_t number) {
  SaveCount(&PlayerProgress::columnBreaker, keys::column_breaker, number, 0);
}
void GameData::SaveRainbowBreaker(int64_t number) {
  SaveCount(&PlayerProgress::rainbowBreaker, keys::rainbow_breaker, number, 0);
}
void GameData::SaveOvenBreaker(int64_t number) {
  SaveCount(&PlayerProgress::ovenBreaker, keys::oven_breaker, number, 0);
}

int32_t GameData::GetLevelScore(int32_t level) {
  EnsureStarted();
  // GetLevelStar and SaveLevelStatistics search in the same order, so the three agree on the
  // record even if a level occurs twice.
  for (const LevelStatistic& record : levelStatistics) {
    if (record.levelNumber == level) return record.levelScore;
  }
  return 0;
}

int32_t GameData::GetLevelStar(int32_t level) {
  EnsureStarted();
  for (const LevelStatistic& record : levelStatistics) {
    if (record.levelNumber == level) return record.levelStar;
  }
  return 0;
}

void GameData::SaveLevelStatistics(int32_t level, int64_t score, int64_t star) {
  EnsureStarted();
  if (!IsTheInstance("saving a level record")) return;
  int32_t bestScore = Clamp(score, 0, kMaxCount, keys::level_score);
  int32_t bestStar = Clamp(star, 0, kMaxStars, keys::level_star);
  auto record = std::find_if(levelStatistics.begin(), levelStatistics.end(),
                             [level](const LevelStatistic& r) { return r.levelNumber == level; });
  if (record == levelStatistics.end()) {
    levelStatistics.push_back({level, bestScore, bestStar});
  } else {
    // A stored 900 with 3 stars followed by an attempt of 1200 with 1 star becomes 1200 with 3
    // stars.
    record->levelScore = std::max(record->levelScore, bestScore);
    record->levelStar = std::max(record->levelStar, bestStar);
  }
  SaveGameData(PrepareGameData());
}

}  // namespace progress
