// The report gate: which sender the remote values pick, and reports made before the remote
// values and identifiers are in reaching the sender afterwards, in order, each once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/kit_test.h"
#include "stats/network_stats_sender.h"

namespace {

using stats::ScoreSenderKind;

// Writes down every call it gets.
class RecordingSender : public identity::IScoreSender {
 public:
  // The list belongs to the fixture and is held by reference, because the gate takes ownership of
  // the sender while the test reads the calls from outside.
  explicit RecordingSender(std::vector<std::string>& calls) : calls_(calls) {}
  void Init() override { calls_.push_back("Init"); }
  void OnApplicationPause(bool pause) override { calls_.push_back(pause ? "pause" : "resume"); }
  void SubmitScore(int32_t score, bool isNewRecord) override {
    // The record flag shows up as a suffix: (1, true) gives "score 1 new" and (4, false) gives
    // "score 4". The other methods drop their flag, so a test cannot check it through them.
    calls_.push_back("score " + std::to_string(score) + (isNewRecord ? " new" : ""));
  }
  void SubmitAmount(int32_t amount, bool) override { calls_.push_back("amount " + std::to_string(amount)); }
  void SubmitScoreAmount(int32_t score, int32_t amount, bool) override {
    calls_.push_back("scoreAmount " + std::to_string(score) + " " + std::to_string(amount));
  }
  void SubmitCustomStats(const identity::CustomStats& stats, bool) override {
    // Writes down just the first pair. The stats must not be empty, since front() on an empty list
    // is undefined.
    calls_.push_back("custom " + stats.front().first + "=" + stats.front().second);
  }
  void SubmitScoreCooldown(int32_t score, bool) override {
    calls_.push_back("cooldown " + std::to_string(score));
  }
  void SubmitAmountCooldown(int32_t amount, bool) override {
    calls_.push_back("amountCooldown " + std::to_string(amount));
  }
  void SubmitScoreCooldownForced(bool) override { calls_.push_back("forced"); }
  void SubmitScoreAmountCooldownForced(int32_t amount, bool) override {
    calls_.push_back("forcedAmount " + std::to_string(amount));
  }

 private:
  std::vector<std::string>& calls_;
};

class NetworkStatsSenderTest : public kit_test::KitTest {
 protected:
  // The environment is set before instance() is asked for, so the gate can find its conditions
  // from the start. The closures read the fixture's fields when called, which lets a test change a
  // condition after the gate exists.
  stats::NetworkStatsSender& MakeGate() {
    stats::StatsSenderEnvironment environment;
    environment.isRemoteUpdated = [this] { return remoteUpdated_; };
    environment.isIdsDone = [this] { return idsDone_; };
    environment.senderId = [this] { return senderId_; };
    // With old scoring fixed to off, senderId_ alone decides the kind in these tests.
    environment.isOldScoring = [] { return false; };
    environment.makeSender = [this](ScoreSenderKind kind) {
      // Noting the kind on each call shows which sender was picked and also how many times one was
      // built.
      made_.push_back(kind);
      return std::make_unique<RecordingSender>(calls_);
    };
    stats::NetworkStatsSender::SetEnvironment(environment);
    return *stats::NetworkStatsSender::instance();
  }
  void Frames(int count) {
    for (int k = 0; k < count; ++k) world_.Step();
  }

  bool remoteUpdated_ = false;
  bool idsDone_ = false;
  int32_t senderId_ = 0;
  std::vector<ScoreSenderKind> made_;
  std::vector<std::string> calls_;
};

TEST(ScoreSenderChoice, RemoteValuesPickTheSenderAndUnknownValuesPickTheEncryptedOne) {
  struct Case {
    int32_t senderId;
    bool isOldScoring;
    ScoreSenderKind expected;
  };
  // Id 0 leaves the choice to isOldScoring. Ids 1 and 3 mean Old and New whatever the flag says,
  // and the remaining ids listed, negative and largest included, give Encrypted. The case {2,
  // true} shows that the flag does not turn such an id into Old.
  for (const Case& c :
       {Case{0, false, ScoreSenderKind::Encrypted}, Case{0, true, ScoreSenderKind::Old},
        Case{1, false, ScoreSenderKind::Old}, Case{1, true, ScoreSenderKind::Old},
        Case{2, true, ScoreSenderKind::Encrypted}, Case{3, true, ScoreSenderKind::New},
        Case{3, false, ScoreSenderKind::New}, Case{4, false, ScoreSenderKind::Encrypted},
        Case{-1, true, ScoreSenderKind::Encrypted}, Case{2147483647, false, ScoreSenderKind::Encrypted}})
    EXPECT_EQ(stats::ChooseScoreSender(c.senderId, c.isOldScoring), c.expected)
        << c.senderId << " " << c.isOldScoring;
}

TEST_F(NetworkStatsSenderTest, ReportsMadeBeforeTheRemoteValuesGoOutInOrderOnceEachWhenAllIsIn) {
  stats::NetworkStatsSender& gate = MakeGate();
  // Three different kinds of report, so the check below also proves that order is kept across
  // kinds and not just within one.
  gate.SubmitScore(1, true);
  gate.SubmitCustomStats({{"type", "fb_login"}}, true);
  gate.SubmitScoreAmount(3, 30, false);
  Frames(5);
  EXPECT_TRUE(made_.empty());
  EXPECT_EQ(gate.queuedReports(), 3u);
  remoteUpdated_ = true;  // the identifiers are still missing
  Frames(5);
  EXPECT_TRUE(calls_.empty());
  idsDone_ = true;
  Frames(2);
  // Init has to come first: the sender is set up before the waiting reports are handed over.
  EXPECT_EQ(calls_,
            (std::vector<std::string>{"Init", "score 1 new", "custom type=fb_login", "scoreAmount 3 30"}));
  gate.SubmitScore(4, false);  // from now on at once
  Frames(5);
  EXPECT_EQ(calls_.back(), "score 4");
  // Init, the three reports that waited and the late one make five, so nothing was sent twice.
  EXPECT_EQ(calls_.size(), 5u);
  // One entry means that one sender served all four reports. Id 0 with old scoring off gives
  // Encrypted.
  EXPECT_EQ(made_, std::vector<ScoreSenderKind>{ScoreSenderKind::Encrypted});
  EXPECT_EQ(gate.queuedReports(), 0u);
  EXPECT_TRUE(gate.isConditionsReady());
}

TEST_F(NetworkStatsSenderTest, WithoutRemoteValuesReportsWaitForTheRestOfTheRun) {
  stats::NetworkStatsSender& gate = MakeGate();
  idsDone_ = true;
  for (int32_t level = 1; level <= 3; ++level) gate.SubmitScore(level, true);
  // A long wait with the identifiers in but the remote values missing: no time limit within these
  // 600 frames lets the reports out or drops them.
  Frames(600);
  EXPECT_TRUE(made_.empty());
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(gate.queuedReports(), 3u);
}

TEST_F(NetworkStatsSenderTest, AReportWhenAllIsInAlreadyChoosesTheSenderAndGoesAtOnce) {
  remoteUpdated_ = true;
  idsDone_ = true;
  senderId_ = 3;
  stats::NetworkStatsSender& gate = MakeGate();
  // No frame is stepped in this test, so the sender must be chosen, initialised and called within
  // the report calls themselves or earlier.
  gate.SubmitScoreCooldownForced(true);
  gate.SubmitScoreAmountCooldownForced(50, true);
  EXPECT_EQ(calls_, (std::vector<std::string>{"Init", "forced", "forcedAmount 50"}));
  EXPECT_EQ(made_, std::vector<ScoreSenderKind>{ScoreSenderKind::New});
}

TEST_F(NetworkStatsSenderTest, PausesAndResumesReachTheChosenSenderOnly) {
  stats::NetworkStatsSender& gate = MakeGate();
  world_.SendApplicationPause(true);  // no sender yet: nothing to tell
  world_.SendApplicationPause(false);
  remoteUpdated_ = idsDone_ = true;
  Frames(2);
  world_.SendApplicationPause(true);
  world_.SendApplicationPause(false);
  // The first pause and resume are missing from the list: unlike reports, they are not kept for a
  // sender that comes later.
  EXPECT_EQ(calls_, (std::vector<std::string>{"Init", "pause", "resume"}));
  EXPECT_NE(gate.sender(), nullptr);
}

}  // namespace
