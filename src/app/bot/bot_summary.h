#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/bot/bot_game.h"
#include "app/bot/bot_level_facts.h"

namespace app {

// Percentiles of a list of numbers (nearest rank); all 0 for an empty list.
struct BotPercentiles {
  double p10 = 0, p25 = 0, p50 = 0, p75 = 0, p90 = 0, mean = 0;
};
BotPercentiles Percentiles(std::vector<double> values);

// One level's games, summed up. Everything but `seconds` follows from the seed alone.
struct BotLevelSummary {
  int32_t level = 0;
  std::string file;
  std::string problem;  // why the level was not played ("" when it was)
  BotLevelFacts facts;
  int32_t games = 0;
  int32_t wins = 0;
  std::array<int32_t, 4> stars{};         // games ended with 0, 1, 2 and 3 stars
  std::map<std::string, int32_t> losses;  // by reason
  BotPercentiles score;
  BotPercentiles movesLeftOnWins;
  BotPercentiles objectiveProgressOnLosses;
  int64_t moves = 0;   // standing swaps over all games
  int64_t frames = 0;  // simulated frames over all games
  int64_t steps = 0;   // frames that ran
  double seconds = 0;  // wall-clock time the games took
  // FNV-1a over every game's figures in game order (not the frames that ran, which skipping
  // idle frames changes): a changed hash for the same seed means the games played otherwise.
  uint64_t stateHash = 0;

  bool played() const { return problem.empty(); }
  double winRate() const { return games > 0 ? static_cast<double>(wins) / games : 0; }
  double gamesPerSecond() const { return seconds > 0 ? games / seconds : 0; }
  double movesPerSecond() const { return seconds > 0 ? static_cast<double>(moves) / seconds : 0; }
};

// The state hash as 16 hex digits.
std::string StateHashText(uint64_t hash);

BotLevelSummary Summarize(int32_t level, std::string file, const BotLevelFacts& facts,
                          const std::vector<BotGameResult>& results, double seconds);

// {"level", "file", then either "missing": problem or the figures; the wall-clock figures sit
// under "speed", the only member that differs between runs of the same seed}.
nlohmann::ordered_json SummaryJson(const BotLevelSummary& summary);

// The readable table: a header line and one line per level.
std::string SummaryTable(const std::vector<BotLevelSummary>& summaries);

}  // namespace app
