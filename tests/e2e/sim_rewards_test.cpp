// crumblix-sim session: the daily rewards and the lucky wheel across a week of a moved wall
// clock, restarts and kills, through the map's buttons and the popups' own buttons.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;

// Every dump adds one state to the session's output, and the tests below pick states by position,
// so a dump added to or taken from a script shifts the indices its checks use.
const std::string kDump = R"({"op":"dump"})";
// One whole claim, from the map and back to it. The order matters beyond the taps themselves: the
// kill test keeps just the first two entries, opening the popup and claiming, to stop with the
// popup still open.
const std::vector<std::string> kClaim = {
    R"({"op":"tap","object":"DailyRewardsButton"})", R"({"op":"tap","object":"ClaimButton"})",
    R"({"op":"tap","object":"OkButton"})",
    R"({"op":"tap","object":"Canvas/DailyRewardsPopup(Clone)/CloseButton"})"};
// Coins paid for days 1 to 7, so day n is at index n - 1. A full week adds up to 430.
const std::vector<int> kSeries = {20, 30, 40, 50, 60, 80, 150};

// std::to_string writes a double with six decimals, so Away(120) gives "seconds":120.000000, which
// is still a valid JSON number.
std::string Away(double seconds) {
  return R"({"op":"away","seconds":)" + std::to_string(seconds) + "}";
}

// Plays the script as one session, one operation a line, and returns the state of each dump in
// order. The start time and the seed are fixed, so differences between runs can come only from the
// script. A bad exit code is recorded without ending the calling test, because ASSERT macros
// cannot be used in a function that returns a value.
std::vector<json> RunRewards(const std::string& name, const std::vector<std::string>& script) {
  ScratchFolder scratch(name);
  std::string file = scratch / "session.jsonl";
  std::ofstream out(file);
  for (const auto& line : script) out << line << '\n';
  // Closed here because the stream may still hold lines in its buffer, and the program must find
  // the whole script on disk when it starts.
  out.close();
  ProgramResult run = RunProgram(kSim, {"session", "--script", file, "--data-dir", scratch / "data", "--now",
                                        "2026-01-01 10:00:00", "--seed", "11", "--trace"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> states = StateLines(run.out);
  states.pop_back();  // the final state repeats the last dump's game
  return states;
}

void Append(std::vector<std::string>& script, const std::vector<std::string>& lines) {
  script.insert(script.end(), lines.begin(), lines.end());
}

// The clock is moved around the 24-hour mark: 86,340 seconds is a minute short of a day, and the
// further 120 put it a minute past. Each later claim is followed by 86,460 seconds, a day and a
// minute, so the next day is due but not yet missed. After the wrapped claim that step and another
// 86,400 seconds add up to more than two days.
TEST(SimRewards, TheDailySeriesRunsAWeekWrapsAndRestartsAfterAMissedDay) {
  std::vector<std::string> script;
  // Day 1 now; a minute before its 24 hours nothing is due, even across a restart.
  Append(script, kClaim);
  script.push_back(kDump);
  script.push_back(R"({"op":"restart","after":86340})");
  script.push_back(kDump);
  script.push_back(Away(120));
  // Days 2 ... 7, then day 1 again, each a day and a minute after the last claim.
  for (size_t day = 2; day <= kSeries.size() + 1; ++day) {
    Append(script, kClaim);
    script.push_back(kDump);
    script.push_back(Away(86'460));
  }
  script.push_back(kDump);
  script.push_back(Away(86'400));  // two days since the last claim: the series restarts
  script.push_back(kDump);
  std::vector<json> states = RunRewards("sim-rewards-week", script);
  // Two dumps come before the loop, seven from it for days 2 to 8, and two after it, 11 in all.
  // That makes states[day] the dump taken right after that day's claim.
  ASSERT_EQ(states.size(), 2u + kSeries.size() + 2);

  EXPECT_EQ(states[0]["progress"]["coins"], kSeries[0]);
  EXPECT_EQ(states[0]["daily"]["lastClaimed"], 1);
  EXPECT_EQ(states[0]["daily"]["dayDue"], 0);
  EXPECT_EQ(states[1]["daily"]["dayDue"], 0) << "a minute before the day is up";
  // Only the leading "00:00" is compared, which leaves the remainder of the countdown free to
  // vary.
  EXPECT_EQ(states[1]["daily"]["timeLeft"].get<std::string>().substr(0, 5), "00:00");
  // Running total of all claims so far: 20 after day 1, 50 after day 2, 430 after day 7 and 450
  // once day 8 has paid the first reward again.
  int paid = kSeries[0];
  for (size_t day = 2; day <= kSeries.size() + 1; ++day) {
    SCOPED_TRACE(day);
    const json& state = states[day];
    // Day 8 is past the end of the series and counts as day 1; days 2 to 7 stand for themselves.
    size_t claimed = day > kSeries.size() ? 1 : day;
    paid += kSeries[claimed - 1];
    EXPECT_EQ(state["progress"]["coins"], paid);
    EXPECT_EQ(state["daily"]["lastClaimed"], claimed);
    EXPECT_EQ(state["daily"]["dayDue"], 0);
  }
  EXPECT_EQ(states[kSeries.size() + 2]["daily"]["dayDue"], 2) << "a day after the wrapped claim";
  EXPECT_EQ(states[kSeries.size() + 3]["daily"]["dayDue"], 1);
  // A lapsed series forgets its last claim, so 0 here goes with day 1 being due again.
  EXPECT_EQ(states[kSeries.size() + 3]["daily"]["lastClaimed"], 0);
}

TEST(SimRewards, AKillRightAfterAClaimLosesNothingAndPaysNothingTwice) {
  std::vector<std::string> script = kClaim;
  script.resize(2);  // the popup stays open with the coins panel
  script.push_back(R"({"op":"kill","after":5})");
  script.push_back(kDump);
  script.push_back(R"({"op":"tap","object":"DailyRewardsButton"})");
  script.push_back(R"({"op":"tap","object":"ClaimButton"})");  // hidden: nothing is due
  script.push_back(kDump);
  std::vector<json> states = RunRewards("sim-rewards-kill", script);
  ASSERT_EQ(states.size(), 2u);
  // Both dumps must agree: the first shows that the claim survived the kill, the second that
  // tapping the claim button again paid nothing more.
  for (const json& state : states) {
    EXPECT_EQ(state["progress"]["coins"], kSeries[0]);
    EXPECT_EQ(state["daily"]["lastClaimed"], 1);
    EXPECT_EQ(state["daily"]["dayDue"], 0);
  }
}

// The coins or stock a prize adds, by the prize's name.
std::pair<std::string, int> PrizeCounter(const std::string& prize) {
  // Prize names and counter names do not follow one pattern, as with COL_BREAKER_REWARD and
  // COLUMN_BREAKER, so the pairs are spelled out instead of derived.
  static const std::map<std::string, std::pair<std::string, int>> kPrizes = {
      {"FIVE_COINS_REWARD", {"coins", 5}},
      {"TEN_COINS_REWARD", {"coins", 10}},
      {"TWENTY_COINS_REWARD", {"coins", 20}},
      {"THIRTY_COINS_REWARD", {"coins", 30}},
      {"SINGLE_BREAKER_REWARD", {"SINGLE_BREAKER", 2}},
      {"ROW_BREAKER_REWARD", {"ROW_BREAKER", 2}},
      {"COL_BREAKER_REWARD", {"COLUMN_BREAKER", 2}},
      {"RAINBOW_BREAKER_REWARD", {"RAINBOW_BREAKER", 2}},
      {"OVEN_BREAKER_REWARD", {"OVEN_BREAKER", 2}},
      {"BEGIN_FIVE_MOVE_REWARD", {"BEGIN_FIVE_MOVES", 2}},
      {"BEGIN_RAINBOW_REWARD", {"BEGIN_RAINBOW_BREAKER", 2}},
      {"BEGIN_BOMB_BREAKER_REWARD", {"BEGIN_BOMB_BREAKER", 2}}};
  // at() throws for a name not in the table, so a new prize fails the test until its counter is
  // added.
  return kPrizes.at(prize);
}

// Coins are kept beside the stocks, not among them; this hides the difference, so that a prize of
// either kind is checked the same way.
int Counter(const json& state, const std::string& name) {
  return name == "coins" ? state["progress"]["coins"].get<int>()
                         : state["progress"]["stocks"][name].get<int>();
}

// The five dumps are: popup open, after the free spin, after two refused taps, after a restart
// 86,000 seconds later, and after a second free spin. The restart falls short of the day's 86,400
// seconds; the 600 more carry the clock past it.
TEST(SimRewards, TheWheelSpinsFreeAtOnceThenADayLaterAndRefusesAPaidSpinWithoutCoins) {
  const std::vector<std::string> script = {R"({"op":"tap","object":"LuckySpinButton"})",
                                           kDump,
                                           R"({"op":"tap","object":"FreeTurnButton"})",
                                           kDump,
                                           R"({"op":"tap","object":"FreeTurnButton"})",
                                           R"({"op":"tap","object":"PaidTurnButton"})",
                                           kDump,
                                           R"({"op":"restart","after":86000})",
                                           R"({"op":"tap","object":"LuckySpinButton"})",
                                           kDump,
                                           Away(600),
                                           R"({"op":"tap","object":"FreeTurnButton"})",
                                           kDump};
  std::vector<json> states = RunRewards("sim-rewards-wheel", script);
  ASSERT_EQ(states.size(), 5u);
  EXPECT_EQ(states[0]["wheel"]["freeSpinDue"], true) << "a new player's spin is due at once";
  EXPECT_EQ(states[0]["progress"]["coins"], 0);

  // States 1 and 4 are the ones that follow a spin. Each is compared with the dump just before it,
  // so the check holds whichever prize the seed picks.
  for (size_t spin : {1u, 4u}) {
    SCOPED_TRACE(spin);
    const json& before = states[spin - 1];
    const json& after = states[spin];
    ASSERT_TRUE(after["wheel"]["lastPrize"].is_string());
    auto [counter, amount] = PrizeCounter(after["wheel"]["lastPrize"]);
    EXPECT_EQ(Counter(after, counter), Counter(before, counter) + amount) << counter;
    EXPECT_EQ(after["wheel"]["freeSpinDue"], false);
    EXPECT_EQ(after["wheel"]["spinning"], false);
    // A new day's wait has begun; the 400 seconds below 86,400 leave room for the time the spin
    // itself takes.
    EXPECT_GT(after["wheel"]["secondsLeft"], 86'000);
  }
  // The free spin is used and the coins do not pay a spin: both taps are refused, nothing moves.
  EXPECT_EQ(states[2]["progress"], states[1]["progress"]);
  EXPECT_EQ(states[3]["wheel"]["freeSpinDue"], false) << "minutes before the day is up";
  // Whole states are compared, so anything in a dump that depended on the folder name or the real
  // clock would break this too.
  EXPECT_EQ(RunRewards("sim-rewards-wheel-again", script), states)
      << "the same seed stops on the same sectors";
}

}  // namespace
}  // namespace e2e
