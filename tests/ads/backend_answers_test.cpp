// Reading the backend's ad answers: the installation's unit identifiers and the early
// interstitial's verdict.
#include <gtest/gtest.h>

#include <string>

#include "ads/adnetworks_settings.h"
#include "ads/early_inters.h"
#include "ads/remote_ad_units_initializer.h"
#include "engine/debug.h"
#include "engine/resources.h"
#include "kit/nimbo_logger_settings.h"

namespace {

using AdNetworks::RemoteAdUnitsInitializer;

// The body must be a JSON object whose show is the boolean true. Values that merely look true,
// other JSON types, text that is not JSON and an empty body all read as false.
TEST(ReadEarlyInterstitialAnswer, ShowsOnlyForATrueShowOfAnObject) {
  struct Case {
    const char* body;
    bool show;
  };
  const Case cases[] = {
      {R"({"show":true})", true},
      {R"({"show":false})", false},
      {R"({"show":"true"})", false},
      {R"({"show":1})", false},
      {R"([true])", false},
      {R"({})", false},
      {"show", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(AdNetworks::ReadEarlyInterstitialAnswer(c.body), c.show) << c.body;
}

TEST(RemoteAdUnitsInitializer, LogsHugeIdentifiersCutEvenWhereSensitiveLinesAreWritten) {
  std::filesystem::path root = engine::Resources::root();
  engine::Resources::SetRoot(CRUMBLIX_TEST_RESOURCES);
  NimboLoggerSettings& logger = NimboLoggerSettings::i();
  const bool sensitive = logger.IsLogSensitiveData;
  // The logger and the resource root are shared by the whole test program, so both are put back at
  // the end.
  logger.IsLogSensitiveData = true;

  const std::string huge(100000, 'b');
  std::optional<RemoteAdUnitsInitializer::RemoteAdIdsData> reply =
      RemoteAdUnitsInitializer::Read(R"({"banner_ad_unit_id":")" + huge + R"(","rewarded_ad_unit_id":"r1"})");
  ASSERT_TRUE(reply);
  AdnetworksSettings settings = AdnetworksSettings::Authored();
  // Capturing starts after the settings are read, so the lines checked below come from Apply.
  engine::LogCapture log;
  RemoteAdUnitsInitializer::Apply(&settings.settingsDefault, *reply);
  EXPECT_EQ(settings.settingsDefault._bannerUnits._adUnit->identifierAndroid, huge) << "applied whole";
  EXPECT_EQ(settings.settingsDefault._rewardedVideoUnits._adUnit->identifierAndroid, "r1");
  // The reply names no interstitial unit, and its identifier is empty after Apply.
  EXPECT_EQ(settings.settingsDefault._interstitialUnits._adUnit->identifierAndroid, "");
  ASSERT_TRUE(log.Contains("AdNetwInit: Set adSettings: bbb"));
  // The check above proves that the identifier was logged at all; this one proves that its 100000
  // characters were cut.
  for (const auto& line : log.lines()) EXPECT_LT(line.text.size(), 1000u);

  logger.IsLogSensitiveData = sensitive;
  engine::Resources::SetRoot(root);
}

}  // namespace
