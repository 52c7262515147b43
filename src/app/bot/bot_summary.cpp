/*
 * Condenses the results of one level's games into totals, percentiles and a hash, and renders
 * finished summaries as JSON or as a text table. Summarize passes once over the results, putting
 * moves left aside for wins and objective progress for losses, then hands each list to
 * Percentiles. HashGames works on its own sorted copy of the results. Both renderers ask played()
 * first, so a level with a problem shows that text in place of figures.
 */
#include "app/bot/bot_summary.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace app {

namespace {

// Takes the value at position ceil(share * n), counted from 1: of 10 values, share 0.25 gives
// ceil(2.5) = 3, the third smallest. The list must be sorted and not empty, which Percentiles sees
// to before calling.
double Rank(const std::vector<double>& sorted, double share) {
  auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

nlohmann::ordered_json PercentilesJson(const BotPercentiles& p) {
  return {{"p10", p.p10}, {"p25", p.p25}, {"p50", p.p50}, {"p75", p.p75}, {"p90", p.p90}, {"mean", p.mean}};
}

// Shifts the wanted digits before the point, rounds and shifts back: 2/3 with 4 digits becomes
// 6666.67, then 6667, then 0.6667.
double Rounded(double value, int digits) {
  double scale = std::pow(10.0, digits);
  return std::round(value * scale) / scale;
}

}  // namespace

BotPercentiles Percentiles(std::vector<double> values) {
  BotPercentiles p;
  if (values.empty()) return p;
  std::sort(values.begin(), values.end());
  p.p10 = Rank(values, 0.10);
  p.p25 = Rank(values, 0.25);
  p.p50 = Rank(values, 0.50);
  p.p75 = Rank(values, 0.75);
  p.p90 = Rank(values, 0.90);
  // The 0.0 makes the sum a double; an integer 0 would cut off the fraction at each addition.
  p.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
  return p;
}

namespace {

// Sorting a copy by game number makes the hash independent of the order in which the results are
// handed in.
uint64_t HashGames(std::vector<BotGameResult> games) {
  std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.game < b.game; });
  uint64_t hash = 0xcbf29ce484222325ull;
  // Feeds a value as eight bytes, lowest first, using shifts, so the byte order of the machine
  // does not matter.
  auto add = [&hash](uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      hash ^= (value >> (8 * byte)) & 0xff;
      hash *= 0x100000001b3ull;
    }
  };
  for (const BotGameResult& game : games) {
    // The order and the choice of these figures are part of the hash: adding, dropping or moving
    // one changes it for games that played the same.
    for (int64_t value : {int64_t{game.game}, static_cast<int64_t>(game.outcome), int64_t{game.stars},
                          int64_t{game.score}, int64_t{game.movesMade}, int64_t{game.movesLeft}, game.frames})
      add(static_cast<uint64_t>(value));
    // Hashes the exact bits of the progress, so even a difference in the last binary digit shows.
    add(std::bit_cast<uint32_t>(game.objectiveProgress));
  }
  return hash;
}

}  // namespace

std::string StateHashText(uint64_t hash) {
  return fmt::format("{:016x}", hash);
}

BotLevelSummary Summarize(int32_t level, std::string file, const BotLevelFacts& facts,
                          const std::vector<BotGameResult>& results, double seconds) {
  // `problem` stays empty, so a summary made here counts as played, even with no results at all.
  BotLevelSummary summary;
  summary.level = level;
  summary.file = std::move(file);
  summary.facts = facts;
  summary.seconds = seconds;
  summary.games = static_cast<int32_t>(results.size());
  std::vector<double> scores, movesLeft, progress;
  for (const BotGameResult& game : results) {
    scores.push_back(game.score);
    // A star count outside 0 to 3 goes to the nearest end, so the four counters always add up to
    // the number of games.
    summary.stars[static_cast<size_t>(std::clamp(game.stars, 0, 3))] += 1;
    summary.moves += game.movesMade;
    summary.frames += game.frames;
    summary.steps += game.steps;
    if (game.outcome == BotOutcome::Won) {
      summary.wins += 1;
      movesLeft.push_back(game.movesLeft);
    } else {
      // Every outcome but Won lands here under its name, so wins and losses together equal the
      // games.
      summary.losses[std::string(ToName(game.outcome))] += 1;
      progress.push_back(game.objectiveProgress);
    }
  }
  summary.score = Percentiles(scores);
  summary.movesLeftOnWins = Percentiles(movesLeft);
  summary.objectiveProgressOnLosses = Percentiles(progress);
  summary.stateHash = HashGames(results);
  return summary;
}

nlohmann::ordered_json SummaryJson(const BotLevelSummary& s) {
  nlohmann::ordered_json level = {{"level", s.level}, {"file", s.file}};
  if (!s.played()) {
    level["missing"] = s.problem;
    return level;
  }
  level["moves"] = s.facts.moves;
  level["starScores"] = {s.facts.star1, s.facts.star2, s.facts.star3};
  level["objectives"] = s.facts.objectives;
  level["obstacles"] = s.facts.obstacles;
  level["breakers"] = s.facts.breakers;
  level["games"] = s.games;
  level["wins"] = s.wins;
  level["winRate"] = Rounded(s.winRate(), 4);
  level["stars"] = {{"0", s.stars[0]}, {"1", s.stars[1]}, {"2", s.stars[2]}, {"3", s.stars[3]}};
  level["losses"] = s.losses;
  level["score"] = PercentilesJson(s.score);
  level["movesLeftOnWins"] = PercentilesJson(s.movesLeftOnWins);
  nlohmann::ordered_json progress = PercentilesJson(s.objectiveProgressOnLosses);
  // `value` refers into the object, so assigning to it rounds the figure in place.
  for (auto& [key, value] : progress.items()) value = Rounded(value.get<double>(), 4);
  level["objectiveProgressOnLosses"] = progress;
  level["movesPlayed"] = s.moves;
  level["framesSimulated"] = s.frames;
  level["framesRun"] = s.steps;
  // Written as text because many JSON readers keep numbers as doubles, which cannot hold every
  // 64-bit value exactly.
  level["stateHash"] = StateHashText(s.stateHash);
  level["speed"] = {{"seconds", Rounded(s.seconds, 3)},
                    {"gamesPerSecond", Rounded(s.gamesPerSecond(), 1)},
                    {"movesPerSecond", Rounded(s.movesPerSecond(), 1)}};
  return level;
}

// The widths in the row format must match those of the header; the win column is 5 wide plus the
// percent sign, which fills the header's 6.
std::string SummaryTable(const std::vector<BotLevelSummary>& summaries) {
  std::string table =
      fmt::format("{:>5}  {:>6}  {:>6}  {:<19}  {:<20}  {:>10}  {:>10}  {:>8}  {:>8}  {:<16}  {}\n", "level",
                  "games", "win", "stars 0/1/2/3", "score p10/p50/p90", "left(wins)", "goal(loss)", "games/s",
                  "moves/s", "state hash", "losses");
  for (const BotLevelSummary& s : summaries) {
    if (!s.played()) {
      table += fmt::format("{:>5}  missing: {}\n", s.level, s.problem);
      continue;
    }
    std::string stars = fmt::format("{}/{}/{}/{}", s.stars[0], s.stars[1], s.stars[2], s.stars[3]);
    std::string score = fmt::format("{:.0f}/{:.0f}/{:.0f}", s.score.p10, s.score.p50, s.score.p90);
    // A dash keeps the 0 that Percentiles gives for an empty list from being read as a real
    // average; the goal column does the same when there are no losses.
    std::string left = s.wins > 0 ? fmt::format("{:.1f}", s.movesLeftOnWins.mean) : "-";
    std::string goal =
        s.wins < s.games ? fmt::format("{:.0f}%", 100 * s.objectiveProgressOnLosses.mean) : std::string("-");
    std::string losses;
    // The map runs in order of the reason's name, so the same losses are always listed alike.
    for (const auto& [reason, count] : s.losses)
      losses += (losses.empty() ? "" : ", ") + fmt::format("{} {}", count, reason);
    table += fmt::format(
        "{:>5}  {:>6}  {:>5.1f}%  {:<19}  {:<20}  {:>10}  {:>10}  {:>8.0f}  {:>8.0f}  {:<16}  {}\n", s.level,
        s.games, 100 * s.winRate(), stars, score, left, goal, s.gamesPerSecond(), s.movesPerSecond(),
        StateHashText(s.stateHash), losses);
  }
  return table;
}

}  // namespace app
