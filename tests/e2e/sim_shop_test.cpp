// The shop through `crumblix-sim session`: purchases with scripted store outcomes, the weekly
// subscription across restarts and a moved clock, and kills in the middle of it all.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sim_play.h"

namespace e2e {
namespace {

using nlohmann::json;

// Indexed by pack number minus one, so Buy1 is entry 0. Bought in order, the packs bring the
// balance to 100, 650, 1850, 4350 and 10850.
constexpr int kPackCoins[] = {100, 550, 1200, 2500, 6500};
// Paid once at the purchase and once more for each whole week, so the weekly tests compare
// balances with multiples of it.
constexpr int kWeeklyCoins = 14000;
// In seconds, the unit of the "after" and "seconds" fields of a script line.
constexpr int kDay = 24 * 3600;

// The states are in the order they were printed, with the state at the end of the session last: a
// script with n dumps gives n + 1 entries.
struct ShopRun {
  ProgramResult result;
  std::vector<json> states;
};

// Calling this again with the same scratch folder goes on with the same player, because the data
// folder stays while the script and services files are overwritten. The expired subscription test
// depends on that.
ShopRun RunShopSession(const ScratchFolder& scratch, const std::vector<std::string>& script,
                       const json& services = json::object()) {
  std::string file = scratch / "shop.jsonl";
  std::ofstream out(file);
  for (const auto& line : script) out << line << '\n';
  // The stream would otherwise stay open until the function returns, and the simulator could read
  // a script whose last lines are still in the buffer.
  out.close();
  std::string servicesFile = scratch / "services.json";
  std::ofstream(servicesFile) << services.dump();
  ProgramResult result = RunProgram(kSim, {"session", "--script", file, "--data-dir", scratch / "data",
                                           "--services", servicesFile, "--trace"});
  return {result, StateLines(result.out)};
}

// Going through json quotes and escapes the object name, so any name gives a valid script line.
std::string Tap(const std::string& object) {
  return json{{"op", "tap"}, {"object", object}}.dump();
}
std::string Wait(double seconds) {
  return json{{"op", "wait"}, {"seconds", seconds}}.dump();
}
const std::string kDump = R"({"op":"dump"})";

int Coins(const json& state) {
  return state["progress"]["coins"].get<int>();
}

TEST(SimShop, EachPackAddsItsCoinsOnceAndADoubleTapBuysOnce) {
  ScratchFolder scratch("sim-shop-packs");
  std::vector<std::string> script = {Tap("CoinButton")};
  for (int pack = 1; pack <= 5; ++pack) {
    std::string buy = "Buy" + std::to_string(pack);
    // No wait stands between the two taps, and the dump comes before the 1.2 s wait, so the coins
    // must be there at once and only once.
    script.insert(script.end(), {Tap(buy), Tap(buy), kDump, Wait(1.2)});
  }
  script.insert(script.end(), {R"({"op":"restart"})", kDump});
  ShopRun run = RunShopSession(scratch, script);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  // Five dumps in the loop, one after the restart, and the state at the end.
  ASSERT_EQ(run.states.size(), 7u);
  int expected = 0;
  for (int pack = 1; pack <= 5; ++pack) {
    expected += kPackCoins[pack - 1];
    EXPECT_EQ(Coins(run.states[pack - 1]), expected) << "pack " << pack;
  }
  EXPECT_EQ(Coins(run.states[5]), expected) << "a restart redelivers nothing";
  // Ten taps on the packs must count as five attempts. The number is read after the restart, so it
  // also has to outlive the process.
  EXPECT_EQ(run.states[5]["shop"]["store"]["attempts"], 5) << "each double tap reached the store once";
  EXPECT_EQ(run.states[5]["shop"]["store"]["unfinished"], json::array());
}

// Every outcome of the store, each purchase followed by a kill: only paid purchases pay, once,
// whether they arrive at once, after the restart (pending) or twice (redelivered).
TEST(SimShop, StoreOutcomesGrantOnlyPaidPurchasesOnceThroughKills) {
  struct Case {
    const char* outcome;
    int pack;
    int coins;  // what the purchase adds in the end
  };
  // The order matters because the expected balance is a running total: 0 through the first five
  // cases, then 550, 1750 and at last 8250.
  const Case cases[] = {{"UserCancelled", 1, 0},
                        {"PaymentDeclined", 2, 0},
                        {"deferred", 3, 0},
                        {"forged", 4, 0},
                        {"ExistingPurchasePending", 1, 0},
                        {"pending", 2, 550},
                        {"redeliver", 3, 1200},
                        {"complete", 5, 6500}};
  json outcomes = json::array();
  std::vector<std::string> script;
  for (const Case& each : cases) {
    // Outcome k answers purchase k, although a kill separates the purchases: one services file,
    // written before the run, serves the whole session.
    outcomes.push_back(each.outcome);
    script.insert(script.end(), {Tap("CoinButton"), Tap("Buy" + std::to_string(each.pack)), kDump,
                                 R"({"op":"kill"})", kDump});
  }
  ScratchFolder scratch("sim-shop-outcomes");
  ShopRun run = RunShopSession(scratch, script, {{"store", {{"purchases", outcomes}}}});
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  // Two dumps for each of the eight cases and the final state make 17.
  ASSERT_EQ(run.states.size(), 2 * std::size(cases) + 1);
  int total = 0;
  for (size_t k = 0; k < std::size(cases); ++k) {
    const Case& each = cases[k];
    // Only these two outcomes pay before the kill. A pending purchase leaves the balance alone in
    // the first dump and adds its 550 in the second; a redelivered one shows 1200 in the first and
    // must not add them again in the second.
    bool atOnce = std::string(each.outcome) == "complete" || std::string(each.outcome) == "redeliver";
    EXPECT_EQ(Coins(run.states[2 * k]), total + (atOnce ? each.coins : 0))
        << each.outcome << " before the kill";
    total += each.coins;
    EXPECT_EQ(Coins(run.states[2 * k + 1]), total) << each.outcome << " after the kill";
  }
  EXPECT_EQ(Coins(run.states.back()), total);
}

TEST(SimShop, AWeeklySubscriptionPaysEachWholeWeekAcrossRestartsAndAMovedClock) {
  ScratchFolder scratch("sim-shop-weekly");
  // Time passes in three jumps: 15 days closed, 6 days away, then 2 days after a kill. The last
  // restart adds no days, so it must pay nothing.
  const std::vector<std::string> script = {
      Tap("CoinButton"),
      Tap("Buy6"),
      kDump,
      Wait(1.2),
      Tap("Buy6"),  // greyed once subscribed
      json{{"op", "restart"}, {"after", 15 * kDay}}.dump(),
      kDump,
      json{{"op", "away"}, {"seconds", 6 * kDay}}.dump(),
      kDump,
      json{{"op", "kill"}, {"after", 2 * kDay}}.dump(),
      kDump,
      R"({"op":"restart"})",
      kDump,
  };
  ShopRun run = RunShopSession(scratch, script);
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  ASSERT_EQ(run.states.size(), 6u);
  const json& bought = run.states[0];
  EXPECT_EQ(Coins(bought), kWeeklyCoins) << "the first purchase pays CoinAmount";
  const json& weekly = bought["shop"]["subscriptions"][0];
  EXPECT_EQ(weekly["active"], true);
  EXPECT_EQ(weekly["firstSubscribed"], true);
  // 15 days hold two whole weeks: 14000 from the purchase and 2 * 14000 make 42000.
  EXPECT_EQ(Coins(run.states[1]), 3 * kWeeklyCoins) << "15 days pay two weeks";
  // The fifteenth day is not carried over. If it were, 1 + 6 days would already make a week here
  // and the balance would be 56000.
  EXPECT_EQ(Coins(run.states[2]), 3 * kWeeklyCoins) << "the week restarted from the payout";
  EXPECT_EQ(Coins(run.states[3]), 4 * kWeeklyCoins) << "8 days after the payout pay one week";
  EXPECT_EQ(Coins(run.states[4]), 4 * kWeeklyCoins);
  // The second tap on Buy6 came before this state, so a count of 1 shows that it never reached the
  // store.
  EXPECT_EQ(run.states[1]["shop"]["store"]["attempts"], 1) << "the greyed button bought nothing";
}

TEST(SimShop, AnExpiredSubscriptionPaysNothingMore) {
  ScratchFolder scratch("sim-shop-expired");
  ShopRun first = RunShopSession(scratch, {Tap("CoinButton"), Tap("Buy6"), kDump});
  ASSERT_EQ(first.result.exitCode, 0) << first.result.err;
  // The second session finds the subscription of the first in the shared data folder, but its
  // store now lists the product as expired. An active one would pay two weeks for these 20 days.
  ShopRun later = RunShopSession(scratch, {json{{"op", "away"}, {"seconds", 20 * kDay}}.dump(), kDump},
                                 {{"store", {{"expired", {"com.crumblix.game.product_6"}}}}});
  ASSERT_EQ(later.result.exitCode, 0) << later.result.err;
  EXPECT_EQ(Coins(later.states[0]), kWeeklyCoins);
  EXPECT_EQ(later.states[0]["shop"]["subscriptions"][0]["active"], false);
}

TEST(SimShop, TheStoresSheetBuysOnBuyOnlyAndAKillWhileItIsOpenBuysNothing) {
  ScratchFolder scratch("sim-shop-sheet");
  const std::vector<std::string> script = {Tap("CoinButton"),
                                           Tap("Buy2"),
                                           kDump,
                                           Tap("StoreCancel"),
                                           kDump,
                                           Wait(1.2),
                                           Tap("Buy2"),
                                           Tap("StoreBuy"),
                                           kDump,
                                           Wait(1.2),
                                           Tap("Buy3"),
                                           R"({"op":"kill"})",
                                           kDump};
  // With the sheet on, a tap on a Buy button only opens the sheet; the purchase waits for StoreBuy
  // or StoreCancel.
  ShopRun run = RunShopSession(scratch, script, {{"store", {{"sheet", true}}}});
  ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
  ASSERT_EQ(run.states.size(), 5u);
  EXPECT_NE(std::find(run.states[0]["popups"].begin(), run.states[0]["popups"].end(), "StoreSheet(Clone)"),
            run.states[0]["popups"].end());
  EXPECT_EQ(Coins(run.states[0]), 0);
  EXPECT_EQ(Coins(run.states[1]), 0) << "cancelled";
  EXPECT_EQ(Coins(run.states[2]), 550);
  EXPECT_EQ(Coins(run.states[3]), 550) << "killed with the sheet open";
  // A refused tap would leave the balance unchanged, just as a cancelled purchase does, so the
  // coin checks mean something only if no tap was refused.
  EXPECT_TRUE(EventsOf(run.states.back(), "refused").empty()) << run.result.err;
}

TEST(SimShop, ABadStoreSectionIsRefusedWithItsReason) {
  ScratchFolder scratch("sim-shop-bad-script");
  // The first entry is valid and the second is not, so the message has to name the index of the
  // bad one, counted from 0.
  ShopRun run = RunShopSession(scratch, {kDump}, {{"store", {{"purchases", {"complete", "maybe"}}}}});
  EXPECT_NE(run.result.exitCode, 0);
  EXPECT_NE(run.result.err.find("purchases[1]"), std::string::npos) << run.result.err;
}

}  // namespace
}  // namespace e2e
