/*
 * Checks which lines the logger lets through and how it marks them. The two switches live in a
 * shared settings object that the logger reads at each call, so tests flip them there and watch
 * the captured log. The fixture puts the switches back. The last test takes the settings away
 * altogether to see the defaults.
 */
#include "kit/nimbo_logger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources.h"
#include "kit/kit_test.h"
#include "kit/nimbo_logger_settings.h"
#include "kit/settings/config_scriptable_container.h"

namespace {

class NimboLoggerTest : public kit_test::KitTest {
 protected:
  NimboLoggerTest()
      : settings_(NimboLoggerSettings::i()), saved_{settings_.isLog, settings_.IsLogSensitiveData} {}
  ~NimboLoggerTest() override {
    settings_.isLog = saved_[0];
    settings_.IsLogSensitiveData = saved_[1];
  }
  // Declared before saved_ because members are initialised in this order and saved_ reads through
  // this reference.
  NimboLoggerSettings& settings_;
  // Holds isLog first and IsLogSensitiveData second; the destructor relies on that order.
  bool saved_[2];
};

TEST_F(NimboLoggerTest, ForcingOverridesASwitchedOffLogButNeverLetsASensitiveLineThrough) {
  struct Case {
    bool isLog, isLogSensitiveData, isSensitiveData, isForced;
    bool written;
  };
  // A line is written when (isLog or isForced) holds and it is either not sensitive or sensitive
  // data is allowed. Forcing thus replaces the first switch but not the second: {false, false,
  // true, true} stays silent, {false, true, true, true} is written.
  const std::vector<Case> cases = {
      {true, false, false, false, true}, {false, false, false, false, false},
      {false, false, false, true, true}, {true, false, true, false, false},
      {true, false, true, true, false},  {false, false, true, true, false},
      {true, true, true, false, true},   {false, true, true, false, false},
      {false, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "isLog=" << c.isLog << " sensitiveAllowed=" << c.isLogSensitiveData
                                    << " sensitive=" << c.isSensitiveData << " forced=" << c.isForced);
    settings_.isLog = c.isLog;
    settings_.IsLogSensitiveData = c.isLogSensitiveData;
    // The count of exactly two lines below holds only if the previous row's lines are gone.
    log_.Clear();
    NimboLogger::Log("[ADS]: hello", c.isSensitiveData, c.isForced);
    NimboLogger::LogError("[ADS]: oops", c.isSensitiveData, c.isForced);
    if (!c.written) {
      EXPECT_TRUE(log_.lines().empty());
      continue;
    }
    const std::string mark = c.isSensitiveData ? "###[!]" : "###";
    ASSERT_EQ(log_.lines().size(), 2u);
    EXPECT_EQ(log_.lines()[0].text, mark + "[ADS]: hello");
    EXPECT_EQ(log_.lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log_.lines()[1].text, mark + "[ADS]: oops");
    EXPECT_EQ(log_.lines()[1].level, engine::LogLevel::Error);
  }
}

TEST_F(NimboLoggerTest, ArgumentsDefaultToUnmarkedAndUnforced) {
  settings_.isLog = false;
  NimboLogger::Log("quiet");
  EXPECT_TRUE(log_.lines().empty());
  settings_.isLog = true;
  NimboLogger::Log("loud");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"###loud"}));
}

TEST(NimboLoggerWithoutBundleTest, GoesByTheDefaultSwitches) {
  crumblix_test::ScratchFolder empty;
  // Drops the loaded configs so that they are looked up again, this time under the empty root.
  ConfigScriptableContainer::Unload();
  engine::Resources::SetRoot(empty.path());
  engine::LogCapture log;
  NimboLogger::Log("plain");
  // Forced, yet absent from the log: by default sensitive data is not allowed, while the plain
  // line shows that logging itself is on.
  NimboLogger::Log("secret", /*isSensitiveData=*/true, /*isForced=*/true);
  EXPECT_TRUE(log.Contains("Not found Configs !!!"));
  EXPECT_TRUE(log.Contains("###plain"));
  EXPECT_FALSE(log.Contains("secret"));
  // The root is shared by the whole process, and later tests need the real resources.
  engine::Resources::SetRoot(CRUMBLIX_TEST_RESOURCES);
}

}  // namespace
