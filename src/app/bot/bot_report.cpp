/*
 * Turns the per-level summaries of a bot run into a Markdown table and a two-panel chart, and
 * writes both into one folder. WriteBotReport drives it: BotReportMarkdown builds the text row by
 * row through LevelRow, and BotReportChart sizes the raster and has WinPanel and StarPanel draw on
 * it. Both panels place level k in the same column of `slot` pixels, so a level's win rate stands
 * right above its star scores. Levels that were not played keep their row and column.
 */
#include "app/bot/bot_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "app/bot/chart_raster.h"
#include "engine/files.h"

namespace app {

namespace {

constexpr Rgb kBackground{255, 255, 255};
constexpr Rgb kInk{40, 40, 48};
constexpr Rgb kGrid{225, 225, 232};
constexpr Rgb kMissing{200, 200, 200};
constexpr Rgb kWin{70, 140, 220};
constexpr Rgb kStarColours[] = {{230, 160, 40}, {200, 90, 40}, {150, 40, 120}};

// Panel geometry of the chart.
constexpr int kLeft = 90;
constexpr int kRight = 30;
constexpr int kTop = 50;
constexpr int kPanelHeight = 260;
// Has to hold the upper panel's level numbers, 6 below its baseline, and the lower panel's title,
// 30 above its top.
constexpr int kPanelGap = 110;
constexpr int kMinSlot = 9;

std::string Join(const std::vector<std::string>& names) {
  if (names.empty()) return "-";
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

std::string LevelRow(const BotLevelSummary& s) {
  // The empty cells fill the row up to the header's column count, which has to be kept in step
  // when a column is added.
  if (!s.played()) return fmt::format("| {} | missing: {} ||||||||||\n", s.level, s.problem);
  // Percent of the games played; a level with no games gives 0 instead of dividing by zero.
  auto share = [&s](int32_t count) { return s.games > 0 ? 100.0 * count / s.games : 0.0; };
  std::string losses;
  for (const auto& [reason, count] : s.losses)
    losses += (losses.empty() ? "" : ", ") + fmt::format("{} {}", count, reason);
  return fmt::format(
      "| {} | {:.1f}% | {:.0f}% / {:.0f}% / {:.0f}% | {} / {} / {} | {} | {:.0f} | {} | {} | {} | {} | "
      "{:.0f} |\n",
      s.level, 100 * s.winRate(), share(s.stars[1]), share(s.stars[2]), share(s.stars[3]), s.facts.star1,
      s.facts.star2, s.facts.star3, s.facts.moves, s.score.p50,
      s.wins > 0 ? fmt::format("{:.1f}", s.movesLeftOnWins.mean) : "-", Join(s.facts.objectives),
      Join(s.facts.obstacles), Join(s.facts.breakers), s.gamesPerSecond());
}

// Rounds up to a multiple of the value's leading power of ten: 1234 gives step 1000 and ceiling
// 2000, while exactly 1000 stays 1000. The floor of 10 keeps the result above zero, since
// StarPanel divides by it.
int NiceCeiling(int value) {
  int step = 1;
  while (step * 10 < value) step *= 10;
  int ceiling = step;
  while (ceiling < value) ceiling += step;
  return std::max(ceiling, 10);
}

// Level numbers along the bottom of a panel, thinned out so they do not touch.
void LevelAxis(ChartRaster& chart, const std::vector<BotLevelSummary>& summaries, int slot, int baseline) {
  // Labels every 1st, 5th, 10th, 20th... level, taking the first stride whose columns are wider
  // than a three-digit label plus 4 pixels or just as wide. The last level is labelled even when
  // it falls off the stride.
  int every = 1;
  while (ChartRaster::TextWidth("000", 1) + 4 > slot * every) every = every == 1 ? 5 : every * 2;
  for (size_t k = 0; k < summaries.size(); ++k) {
    if (k % static_cast<size_t>(every) != 0 && k + 1 != summaries.size()) continue;
    std::string label = std::to_string(summaries[k].level);
    int center = kLeft + static_cast<int>(k) * slot + slot / 2;
    chart.Text(center - ChartRaster::TextWidth(label, 1) / 2, baseline + 6, label, kInk, 1);
  }
}

void WinPanel(ChartRaster& chart, const std::vector<BotLevelSummary>& summaries, int slot, int top) {
  int bottom = top + kPanelHeight;
  chart.Text(kLeft, top - 30, "WIN RATE BY LEVEL", kInk, 2);
  for (int percent = 0; percent <= 100; percent += 25) {
    int y = bottom - percent * kPanelHeight / 100;
    chart.Line(kLeft, y, kLeft + slot * static_cast<int>(summaries.size()), y, kGrid);
    std::string label = std::to_string(percent) + "%";
    chart.Text(kLeft - 10 - ChartRaster::TextWidth(label, 2), y - 7, label, kInk, 2);
  }
  for (size_t k = 0; k < summaries.size(); ++k) {
    // Bars start 1 pixel into the slot and are 2 narrower than it, so neighbours stay apart: a
    // slot of 9 gives a bar of 7.
    int x = kLeft + static_cast<int>(k) * slot + 1;
    const BotLevelSummary& s = summaries[k];
    // The grey X tells a missing level from one that was played and never won, whose bar has no
    // height.
    if (!s.played()) {
      chart.Text(x + (slot - 2) / 2 - 2, bottom - 12, "X", kMissing, 1);
      continue;
    }
    // Rounded to the nearest pixel: a win rate of 0.5 fills 130 of the panel's 260.
    int height = static_cast<int>(s.winRate() * kPanelHeight + 0.5);
    chart.Fill(x, bottom - height, std::max(1, slot - 2), height, kWin);
  }
  // Drawn after the bars and the grid, so the dark baseline lies over the grid's 0% line.
  chart.Line(kLeft, bottom, kLeft + slot * static_cast<int>(summaries.size()), bottom, kInk);
  LevelAxis(chart, summaries, slot, bottom);
}

void StarPanel(ChartRaster& chart, const std::vector<BotLevelSummary>& summaries, int slot, int top) {
  int bottom = top + kPanelHeight;
  chart.Text(kLeft, top - 30, "STAR SCORE THRESHOLDS", kInk, 2);
  // Unplayed levels are left out of the scale as they are left out of the curves; with none played
  // it stays 0 and NiceCeiling still returns 10.
  int highest = 0;
  for (const BotLevelSummary& s : summaries)
    if (s.played()) highest = std::max({highest, s.facts.star1, s.facts.star2, s.facts.star3});
  int ceiling = NiceCeiling(highest);
  for (int k = 0; k <= 4; ++k) {
    int value = ceiling * k / 4;
    int y = bottom - k * kPanelHeight / 4;
    chart.Line(kLeft, y, kLeft + slot * static_cast<int>(summaries.size()), y, kGrid);
    std::string label = std::to_string(value);
    chart.Text(kLeft - 10 - ChartRaster::TextWidth(label, 2), y - 7, label, kInk, 2);
  }
  const char* names[] = {"1 STAR", "2 STARS", "3 STARS"};
  int legendX = kLeft + ChartRaster::TextWidth("STAR SCORE THRESHOLDS", 2) + 40;
  // Each pass draws one legend entry and then that star's whole curve, so later stars lie over
  // earlier ones where they cross.
  for (size_t star = 0; star < 3; ++star) {
    chart.Fill(legendX, top - 28, 12, 12, kStarColours[star]);
    chart.Text(legendX + 18, top - 28, names[star], kInk, 2);
    legendX += 18 + ChartRaster::TextWidth(names[star], 2) + 30;
    int previousX = -1, previousY = 0;
    for (size_t k = 0; k < summaries.size(); ++k) {
      const BotLevelSummary& s = summaries[k];
      if (!s.played()) {
        // Breaks the curve, so no line bridges a missing level. -1 works as the mark because real
        // x positions start at kLeft.
        previousX = -1;
        continue;
      }
      int value = star == 0 ? s.facts.star1 : star == 1 ? s.facts.star2 : s.facts.star3;
      int x = kLeft + static_cast<int>(k) * slot + slot / 2;
      // The division is done in double, as whole numbers would drop all but full multiples of the
      // ceiling. A value of 1500 under a ceiling of 2000 lands 195 pixels above the baseline.
      int y = bottom - static_cast<int>(static_cast<double>(value) / ceiling * kPanelHeight + 0.5);
      if (previousX >= 0) chart.Line(previousX, previousY, x, y, kStarColours[star], 2);
      chart.Fill(x - 2, y - 2, 5, 5, kStarColours[star]);
      previousX = x;
      previousY = y;
    }
  }
  chart.Line(kLeft, bottom, kLeft + slot * static_cast<int>(summaries.size()), bottom, kInk);
  LevelAxis(chart, summaries, slot, bottom);
  std::string axis = "LEVEL";
  chart.Text(kLeft + (slot * static_cast<int>(summaries.size()) - ChartRaster::TextWidth(axis, 2)) / 2,
             bottom + 24, axis, kInk, 2);
}

}  // namespace

std::string BotReportMarkdown(const std::vector<BotLevelSummary>& summaries,
                              const BotReportContext& context) {
  int32_t played = 0;
  for (const BotLevelSummary& s : summaries) played += s.played() ? 1 : 0;
  std::string text = "# Bot report\n\n";
  text += fmt::format(
      "{} games per level with the {} policy, seed {} ({} of {} levels played). Win rate and stars are "
      "the bot's, not a player's: compare levels with each other.\n\n",
      context.games, ToName(context.policy), context.seed, played, summaries.size());
  // The link is relative and must match the file name WriteBotReport gives the chart in the same
  // folder.
  text += "![Win rate and star thresholds by level](winrate.png)\n\n";
  text +=
      "| Level | Win rate | Stars 1 / 2 / 3 | Star scores 1 / 2 / 3 | Moves | Median score | Moves left on "
      "wins "
      "| Objectives | Obstacles | Breakers | Games/s |\n";
  text += "|---:|---:|---:|---:|---:|---:|---:|---|---|---|---:|\n";
  for (const BotLevelSummary& s : summaries) text += LevelRow(s);
  text += fmt::format(
      "\nGames/s were measured with {} worker(s) and vary between runs; every other figure "
      "follows from the seed.\n",
      context.threads);
  return text;
}

RgbPicture BotReportChart(const std::vector<BotLevelSummary>& summaries) {
  // At least one column, so an empty run still gets a chart and the next line does not divide by
  // zero.
  int count = std::max<int>(1, static_cast<int>(summaries.size()));
  // Levels share about 900 pixels until slots reach their minimum; beyond that the picture widens.
  // 30 levels get slots of 30, while 200 get 9 each and 1800 pixels together.
  int slot = std::max(kMinSlot, 900 / count);
  int width = kLeft + slot * count + kRight;
  // The last 60 pixels hold the lower panel's level numbers and its axis title.
  int height = kTop + 2 * kPanelHeight + kPanelGap + 60;
  ChartRaster chart(width, height, kBackground);
  WinPanel(chart, summaries, slot, kTop);
  StarPanel(chart, summaries, slot, kTop + kPanelHeight + kPanelGap);
  return chart.picture();
}

std::optional<std::string> WriteBotReport(const std::filesystem::path& folder,
                                          const std::vector<BotLevelSummary>& summaries,
                                          const BotReportContext& context) {
  std::error_code error;
  // A folder that already exists is no error, so a later run can write into the same one.
  std::filesystem::create_directories(folder, error);
  if (error) return folder.string() + ": cannot be created: " + error.message();
  if (!engine::files::WriteFileAtomically(folder / "report.md", BotReportMarkdown(summaries, context)))
    return (folder / "report.md").string() + ": cannot be written";
  return WritePng(folder / "winrate.png", BotReportChart(summaries));
}

}  // namespace app
