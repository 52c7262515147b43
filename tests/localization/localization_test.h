#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/debug.h"
#include "engine/files.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "localization/language_controller.h"
#include "localization/localization_controller.h"
#include "support/scratch_folder.h"

namespace localization_test {

// A world, a fresh preference store, and resources in a scratch folder that a test fills with
// the few files it needs.
class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    engine::PlayerPrefs::LoadFrom(data_.path());
    engine::Resources::SetRoot(resources_.path());
    NimboLocalization::LanguageController::Reset();
    NimboLocalization::LocalizationController::Unload();
  }
  ~LocalizationTest() override {
    NimboLocalization::LanguageController::Reset();
    NimboLocalization::LocalizationController::Unload();
  }

  void WriteResource(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((resources_ / name).parent_path());
    ASSERT_TRUE(engine::files::WriteFileAtomically(resources_ / name, text));
  }
  // Offers the languages (by number, as the shipped list writes them) with English as default.
  void Offer(const std::string& numbers) {
    WriteResource("NimboLocalization/languagesEnabled.txt", "{\"langs\":[" + numbers + "]}");
    WriteResource("NimboLocalization/languageSelected.txt", "10");
  }

  crumblix_test::ScratchFolder data_;
  crumblix_test::ScratchFolder resources_;
  engine::LogCapture log_;
  engine::World world_;
};

}  // namespace localization_test
