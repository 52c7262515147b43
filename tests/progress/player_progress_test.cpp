/*
 * Checks the JSON form of the player's progress in both directions. Writing must give one exact
 * compact text, and reading must return the same values, correct counts that are out of range with
 * a warning, or refuse the text with an error. Most reading tests start from one sample text and
 * edit it by searching for a member, so the sample text and the sample object have to be changed
 * together.
 */
#include "progress/player_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace progress {
namespace {

// The tests search this text for exact pieces such as "player_coin":120, so a new value or
// spelling here has to be carried into those searches.
const std::string kSampleJson =
    R"({"player_coin":120,"opened_level":3,"single_breaker":0,"row_breaker":0,"column_breaker":0,)"
    R"("rainbow_breaker":0,"oven_breaker":0,"begin_five_moves":0,"begin_rainbow":0,"begin_bomb_breaker":0,)"
    R"("level_statistics":[{"level_number":1,"level_score":4200,"level_star":3},)"
    R"({"level_number":2,"level_score":1800,"level_star":1}]})";

// Sets just the fields that are not zero in the sample text. The remaining counts rely on the
// defaults of PlayerProgress being zero.
PlayerProgress SampleProgress() {
  PlayerProgress progress;
  progress.playerCoin = 120;
  progress.openedLevel = 3;
  progress.levelStatistics = {{1, 4200, 3}, {2, 1800, 1}};
  return progress;
}

TEST(PlayerProgressJson, WritesCompactTextInTheFixedMemberOrder) {
  EXPECT_EQ(WriteProgressJson(SampleProgress()), kSampleJson);

  // Every count in its own slot, so a swapped pair of members would show.
  PlayerProgress distinct{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, {}};
  EXPECT_EQ(
      WriteProgressJson(distinct),
      R"({"player_coin":1,"opened_level":2,"single_breaker":3,"row_breaker":4,"column_breaker":5,)"
      R"("rainbow_breaker":6,"oven_breaker":7,"begin_five_moves":8,"begin_rainbow":9,"begin_bomb_breaker":10,)"
      R"("level_statistics":[]})");
}

TEST(PlayerProgressJson, ReadsWhatItWrites) {
  // The default object must come back without warnings, so its defaults have to lie within the
  // accepted ranges. The last value holds the largest 32-bit number and lists level 7 twice,
  // around level 3: records are neither sorted nor merged.
  const std::vector<PlayerProgress> values = {
      PlayerProgress{},
      SampleProgress(),
      PlayerProgress{2147483647, 100, 1, 2, 3, 4, 5, 6, 7, 8, {{7, 2147483647, 0}, {3, 0, 2}, {7, 5, 1}}},
  };
  for (const PlayerProgress& progress : values) {
    std::string text = WriteProgressJson(progress);
    SCOPED_TRACE(text);
    ParsedProgress parsed = ParseProgressJson(text);
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ(*parsed.progress, progress);
    EXPECT_TRUE(parsed.warnings.empty());
  }
}

TEST(PlayerProgressJson, BringsCountsIntoRangeAndIgnoresUnknownMembers) {
  std::string text = kSampleJson;
  // The number is the length of the searched piece, here 17 characters, and must follow any change
  // to it. A wrong length would leave stray characters behind or eat into the next member.
  text.replace(text.find("\"player_coin\":120"), 17, "\"player_coin\":-40");
  text.replace(text.find("\"opened_level\":3"), 16, "\"opened_level\":0");
  text.replace(text.find("\"row_breaker\":0"), 15, "\"row_breaker\":-1,\"future_member\":[true]");
  ParsedProgress parsed = ParseProgressJson(text);
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_EQ(parsed.progress->playerCoin, 0);
  EXPECT_EQ(parsed.progress->openedLevel, 1);
  EXPECT_EQ(parsed.progress->rowBreaker, 0);
  EXPECT_EQ(parsed.progress->levelStatistics, SampleProgress().levelStatistics);
  // Three values lie out of range, -40, 0 and -1, and three warnings are expected, which leaves
  // none for the unknown member.
  EXPECT_EQ(parsed.warnings.size(), 3u);
}

// Every integer is read through its text form: a file that writes them as text is not damaged.
TEST(PlayerProgressJson, ReadsIntegersWrittenAsText) {
  std::string text = kSampleJson;
  // Puts quotation marks around the value of the first matching member, so 120 becomes "120". The
  // closing mark goes in first, because inserting at the front would shift the end position. For
  // level members this changes the first record alone, leaving text and numbers mixed in one file.
  auto quote = [&text](const std::string& member) {
    size_t at = text.find(member) + member.size();
    size_t end = text.find_first_of(",}", at);
    text.insert(end, "\"");
    text.insert(at, "\"");
  };
  for (const char* member : {"\"player_coin\":", "\"opened_level\":", "\"oven_breaker\":",
                             "\"level_number\":", "\"level_score\":", "\"level_star\":"})
    quote(member);
  // Spaces around the number and a leading plus sign are accepted too.
  text.replace(text.find("\"row_breaker\":0"), 15, "\"row_breaker\":\" +2 \"");
  ParsedProgress parsed = ParseProgressJson(text);
  ASSERT_TRUE(parsed) << parsed.error << " in " << text;
  PlayerProgress expected = SampleProgress();
  expected.rowBreaker = 2;
  EXPECT_EQ(*parsed.progress, expected);
  EXPECT_TRUE(parsed.warnings.empty());
  EXPECT_EQ(WriteProgressJson(*parsed.progress), WriteProgressJson(expected));  // written as numbers
}

TEST(PlayerProgressJson, RefusesMissingOrMistypedMembers) {
  // Replaces the first occurrence only. The piece must be present in the sample, since replacing
  // at the position of a failed search throws.
  auto replaced = [](std::string from, std::string to) {
    std::string text = kSampleJson;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  };
  // Values beyond 32 bits are refused, unlike the -40 above, which is corrected: 2147483648 and
  // -2147483649 each lie one step outside the range. Level records are counted from 0 in the
  // messages. Searching for "level_star":1} reaches the second record because the first one has 3
  // stars. The case with "x" turns the list into an object, and the added closing brace keeps the
  // text valid JSON, so the type check is what fails.
  const std::vector<Case> cases = {
      {"not JSON", "cookie", "not valid JSON"},
      {"cut short", kSampleJson.substr(0, 100), "not valid JSON"},
      {"a list", "[1,2]", "not an object"},
      {"missing count", replaced("\"oven_breaker\":0,", ""), "\"oven_breaker\" is missing"},
      {"missing records", replaced(kSampleJson.substr(kSampleJson.find(",\"level_statistics\"")), "}"),
       "\"level_statistics\" is missing"},
      {"text that is no number", replaced("\"player_coin\":120", "\"player_coin\":\"many\""),
       "\"player_coin\" is not an integer"},
      {"text beyond 32 bits", replaced("\"player_coin\":120", "\"player_coin\":\"2147483648\""),
       "does not fit in 32 bits"},
      {"fraction", replaced("\"row_breaker\":0", "\"row_breaker\":0.5"), "\"row_breaker\" is not an integer"},
      {"null", replaced("\"begin_rainbow\":0", "\"begin_rainbow\":null"),
       "\"begin_rainbow\" is not an integer"},
      {"beyond 32 bits", replaced("\"player_coin\":120", "\"player_coin\":2147483648"),
       "does not fit in 32 bits"},
      {"below 32 bits", replaced("\"player_coin\":120", "\"player_coin\":-2147483649"),
       "does not fit in 32 bits"},
      {"records not a list", replaced("[{\"level_number\":1", "{\"x\":[{\"level_number\":1") + "}",
       "not a list"},
      {"record not an object", replaced("{\"level_number\":2,\"level_score\":1800,\"level_star\":1}", "2"),
       "level record 1 is not an object"},
      {"record member missing", replaced(",\"level_star\":1}", "}"),
       "\"level_star\" of level record 1 is missing"},
      {"record member mistyped", replaced("\"level_score\":4200", "\"level_score\":true"),
       "\"level_score\" of level record 0 is not an integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParsedProgress parsed = ParseProgressJson(c.text);
    EXPECT_FALSE(parsed);
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
  }
}

}  // namespace
}  // namespace progress
