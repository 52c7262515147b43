/*
 * Checks that a device identifier is made once, kept in the preference store and hidden, not
 * overwritten, by an override. Which identifier is seen depends on the store that is loaded, so
 * the tests switch devices by loading another folder.
 */
#include "kit/device_info.h"

#include <gtest/gtest.h>

#include "engine/player_prefs.h"
#include "kit/kit_test.h"

namespace {

class DeviceInfoTest : public kit_test::KitTest {
 protected:
  // The override is static and would otherwise leak into later tests.
  ~DeviceInfoTest() override { DeviceInfo::SetUniqueIdentifierOverride(std::nullopt); }
};

TEST_F(DeviceInfoTest, IdentifierIsMadeOnceKeptInTheStoreAndSurvivesAReload) {
  std::string first = DeviceInfo::UniqueIdentifier();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(DeviceInfo::UniqueIdentifier(), first);
  EXPECT_EQ(engine::PlayerPrefs::GetString(DeviceInfo::kStoreKey), first);

  engine::PlayerPrefs::LoadFrom(data_.path());  // saved at once, not only at quit
  EXPECT_EQ(DeviceInfo::UniqueIdentifier(), first);

  // An empty store stands for another device. A differing identifier shows that the first is
  // neither remembered outside the store nor a constant.
  crumblix_test::ScratchFolder otherDevice;
  engine::PlayerPrefs::LoadFrom(otherDevice.path());
  EXPECT_NE(DeviceInfo::UniqueIdentifier(), first);
}

TEST_F(DeviceInfoTest, OverrideReplacesTheStoredIdentifier) {
  std::string stored = DeviceInfo::UniqueIdentifier();
  DeviceInfo::SetUniqueIdentifierOverride("fixed");
  EXPECT_EQ(DeviceInfo::UniqueIdentifier(), "fixed");
  DeviceInfo::SetUniqueIdentifierOverride(std::nullopt);
  EXPECT_EQ(DeviceInfo::UniqueIdentifier(), stored);
}

}  // namespace
