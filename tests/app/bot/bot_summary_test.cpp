// What the bot makes of a level's games: percentiles, shares and the report's pieces.
#include <gtest/gtest.h>

#include "app/bot/bot_report.h"
#include "app/bot/bot_summary.h"
#include "app/bot/png_file.h"

namespace app {
namespace {

// The nearest rank is the percentile times the count, rounded up, so a result is a value from the
// list and not a blend of two. With ten values p25 gives 2.5, hence rank 3, and p75 gives 7.5,
// hence rank 8; only the mean, 5.5, falls between values. An empty list gives the default figures
// instead of reading past its end.
TEST(BotSummary, PercentilesTakeTheNearestRank) {
  const struct {
    const char* name;
    std::vector<double> values;
    BotPercentiles expected;
  } cases[] = {
      {"none", {}, {}},
      {"one", {7}, {7, 7, 7, 7, 7, 7}},
      {"ten in any order", {10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, {1, 3, 5, 8, 9, 5.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BotPercentiles p = Percentiles(c.values);
    EXPECT_EQ(p.p10, c.expected.p10);
    EXPECT_EQ(p.p25, c.expected.p25);
    EXPECT_EQ(p.p50, c.expected.p50);
    EXPECT_EQ(p.p75, c.expected.p75);
    EXPECT_EQ(p.p90, c.expected.p90);
    EXPECT_DOUBLE_EQ(p.mean, c.expected.mean);
  }
}

// The state hash stands for how the games went: the same games in any order of arrival (the
// workers finish in any order) and however many frames ran give one hash; any figure of any
// game changed gives another.
TEST(BotSummary, TheStateHashFollowsTheGamesNotTheirArrivalOrFramesRun) {
  // Each game gets its own number, score and frame count, so a hash that depended on arrival order
  // would show it once they are reordered.
  std::vector<BotGameResult> games(3);
  for (int32_t i = 0; i < 3; ++i) {
    games[static_cast<size_t>(i)].game = i;
    games[static_cast<size_t>(i)].score = 100 * i;
    games[static_cast<size_t>(i)].frames = 600 + i;
  }
  // The level, file, facts and time stay fixed here, so two hashes can differ only through the
  // games.
  auto hash = [](const std::vector<BotGameResult>& played) {
    return Summarize(1, "", {}, played, 0).stateHash;
  };
  uint64_t recorded = hash(games);
  std::vector<BotGameResult> reordered = {games[2], games[0], games[1]};
  EXPECT_EQ(hash(reordered), recorded);
  std::vector<BotGameResult> moreSteps = games;
  // The steps figure is the frames actually run, which idle skipping lowers, so it must stay out
  // of the hash. The frames figure counts simulated frames and belongs in it, as the last row of
  // the changes below checks.
  moreSteps[1].steps = 9999;
  EXPECT_EQ(hash(moreSteps), recorded);
  const struct {
    const char* name;
    void (*change)(BotGameResult&);
  } changes[] = {
      {"score", [](BotGameResult& g) { g.score += 1; }},
      {"stars", [](BotGameResult& g) { g.stars = 2; }},
      {"outcome", [](BotGameResult& g) { g.outcome = BotOutcome::Won; }},
      {"moves made", [](BotGameResult& g) { g.movesMade += 1; }},
      {"moves left", [](BotGameResult& g) { g.movesLeft += 1; }},
      {"objective progress", [](BotGameResult& g) { g.objectiveProgress = 0.5f; }},
      {"frames simulated", [](BotGameResult& g) { g.frames += 1; }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    // Every row starts from a fresh copy, so a difference comes from that one field alone. Rows
    // that assign rather than add need a value other than the field's default, or they would
    // change nothing.
    std::vector<BotGameResult> changed = games;
    c.change(changed[1]);
    EXPECT_NE(hash(changed), recorded);
  }
  // The text is padded to sixteen hexadecimal digits, the full width of 64 bits.
  EXPECT_EQ(StateHashText(0x1234), "0000000000001234");
}

TEST(BotSummary, WinsAndLossesAreCountedApart) {
  auto game = [](BotOutcome outcome, int32_t stars, int32_t movesLeft, float progress) {
    BotGameResult result;
    result.outcome = outcome;
    result.stars = stars;
    result.movesLeft = movesLeft;
    result.objectiveProgress = progress;
    result.movesMade = 10;
    return result;
  };
  std::vector<BotGameResult> games = {game(BotOutcome::Won, 3, 4, 1), game(BotOutcome::Won, 1, 2, 1),
                                      game(BotOutcome::OutOfMoves, 0, 0, 0.5f),
                                      game(BotOutcome::NoStandingSwap, 0, 3, 0.25f)};
  // Four games of ten moves in 2.0 seconds give the speeds below: 4 / 2 = 2 games and 40 / 2 = 20
  // moves a second. The means split by result: (4 + 2) / 2 = 3 moves left over the wins, (0.5 +
  // 0.25) / 2 = 0.375 progress over the losses.
  BotLevelSummary s = Summarize(3, "Levels/3.json", {}, games, 2.0);
  EXPECT_EQ(s.games, 4);
  EXPECT_EQ(s.wins, 2);
  EXPECT_DOUBLE_EQ(s.winRate(), 0.5);
  // The index is the number of stars: both losses fall in slot 0, and the wins in slots 1 and 3.
  EXPECT_EQ(s.stars, (std::array<int32_t, 4>{2, 1, 0, 1}));
  EXPECT_EQ(s.losses, (std::map<std::string, int32_t>{{"no standing swap", 1}, {"out of moves", 1}}));
  EXPECT_DOUBLE_EQ(s.movesLeftOnWins.mean, 3);                // losses' moves are not counted
  EXPECT_DOUBLE_EQ(s.objectiveProgressOnLosses.mean, 0.375);  // nor wins' progress
  EXPECT_DOUBLE_EQ(s.gamesPerSecond(), 2);
  EXPECT_DOUBLE_EQ(s.movesPerSecond(), 20);
  nlohmann::ordered_json json = SummaryJson(s);
  EXPECT_EQ(json["winRate"], 0.5);
  EXPECT_TRUE(json.contains("speed"));
}

TEST(BotReport, AMissingLevelIsAListedRowAndAnEmptySlot) {
  BotLevelFacts facts;
  facts.moves = 20;
  facts.star1 = 100;
  facts.star2 = 200;
  facts.star3 = 300;
  BotGameResult won;
  won.outcome = BotOutcome::Won;
  won.stars = 2;
  BotLevelSummary played = Summarize(1, "Levels/1.json", facts, {won}, 1.0);
  // A summary with a problem set and no games is enough to report a level that could not be
  // played.
  BotLevelSummary missing;
  missing.level = 2;
  missing.problem = "Levels/2.json: cannot be read";
  BotReportContext context;
  context.games = 1;
  std::string markdown = BotReportMarkdown({played, missing}, context);
  EXPECT_NE(markdown.find("| 1 | 100.0% |"), std::string::npos) << markdown;
  EXPECT_NE(markdown.find("| 2 | missing: Levels/2.json: cannot be read"), std::string::npos) << markdown;
  RgbPicture chart = BotReportChart({played, missing});
  // Both levels take a 450 pixel slot, so the missing one still widens the chart: 90 + 900 + 30 =
  // 1020.
  EXPECT_EQ(chart.width, 90 + 2 * 450 + 30);
  EXPECT_EQ(chart.pixels.size(), static_cast<size_t>(chart.width * chart.height * 3));
}

TEST(PngFile, EncodesTheSizeInItsHeader) {
  RgbPicture picture;
  picture.width = 3;
  picture.height = 2;
  // Three bytes a pixel: 3 * 2 * 3 = 18.
  picture.pixels.assign(18, 200);
  std::vector<uint8_t> png = EncodePng(picture);
  // The signature takes 8 bytes and the header chunk 25 (length 4, type 4, data 13, checksum 4),
  // so anything beyond 33 is what follows the header. The type therefore starts at byte 12, the
  // width fills bytes 16 to 19 and the height 20 to 23, with the low byte last.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  EXPECT_EQ(png[19], 3);  // width, big-endian
  EXPECT_EQ(png[23], 2);  // height
}

}  // namespace
}  // namespace app
