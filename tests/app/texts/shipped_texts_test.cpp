// The shipped string table: complete in every offered language, holding every key the code asks
// for, drawable with the shipped fonts, and every text of the main screens fits its box at the
// phone and tablet shapes.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/kept_objects.h"
#include "app/language_option.h"
#include "app/play/play_level.h"
#include "app/scenes.h"
#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "frontend/sdl/font_cache.h"
#include "frontend/sdl/text_fit.h"
#include "frontend/sdl/text_layout.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/tutorial/help_texts.h"
#include "localization/language_controller.h"
#include "localization/localization_serializer.h"
#include "localization/localizators.h"
#include "popups/player_texts.h"
#include "popups/popup_opener.h"
#include "progress/map/objectives_text.h"
#include "support/scratch_folder.h"

namespace {

using NimboLocalization::LanguageController;
using NimboLocalization::SystemLanguage;

// Checks the shipped resources in two stages. The first parses langs.csv and compares it with the
// enabled languages, with the keys found by scanning the sources and with the glyphs of the fonts.
// The second runs the real scenes in an engine::World for each language and screen shape, opens
// their popups and measures the visible texts. Screen size, data folder, language and
// configuration are global, so they are set before a world is built, and misfits are gathered in
// one list for a single report.
const std::filesystem::path kResources = CRUMBLIX_TEST_RESOURCES;

// A file that cannot be opened yields an empty string here; the JSON parser then throws on it.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

NimboLocalization::LocalizationTable ShippedTable() {
  return NimboLocalization::ParseLocalizationTable(ReadAll(kResources / "NimboLocalization/langs.csv"));
}

std::vector<SystemLanguage> Offered() {
  // Without "langs" the lookup gives null and the list comes out empty, which the count of 12 in
  // the first test would catch.
  nlohmann::json offered =
      nlohmann::json::parse(ReadAll(kResources / "NimboLocalization/languagesEnabled.json"));
  std::vector<SystemLanguage> languages;
  for (int number : offered["langs"]) languages.push_back(NimboLocalization::LanguageFromNumber(number));
  return languages;
}

// The keys the sources name: every "txt_..." literal, and the tutorial texts by overlay name.
std::set<std::string> KeysTheCodeAsksFor() {
  std::set<std::string> keys;
  // The last character may not be an underscore, so a prefix such as "txt_level_" that code would
  // complete at run time is not taken for a key.
  std::regex literal("\"(txt_[a-z0-9_]*[a-z0-9])\"");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kResources.parent_path() / "src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    // The regex iterators point into this string, so it has to be a named variable that outlives
    // the loop.
    std::string source = ReadAll(entry.path());
    for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it)
      keys.insert((*it)[1]);
  }
  nlohmann::json tutorial = nlohmann::json::parse(ReadAll(kResources / "Tutorial/texts.json"));
  for (const auto& [name, text] : tutorial.items()) keys.insert(GameHelp::TutorialTextKey(name));
  return keys;
}

// Every offered language has a text for every key, and the table reads without a data error.
TEST(ShippedTexts, EveryKeyHasATextInEveryOfferedLanguage) {
  NimboLocalization::LocalizationTable table = ShippedTable();
  EXPECT_EQ(table.problems, std::vector<std::string>{});
  std::vector<SystemLanguage> offered = Offered();
  // A fixed count keeps a shortened list from passing the loops below with less checked.
  EXPECT_EQ(offered.size(), 12u);
  std::map<std::string, std::set<SystemLanguage>> having;
  for (const auto& record : table.records) {
    // An empty value counts as no text, so a key filled in for English but blank for German fails
    // for German.
    if (!record.value.empty()) having[record.key].insert(record.language);
  }
  for (const auto& [key, languages] : having) {
    for (SystemLanguage language : offered)
      EXPECT_TRUE(languages.count(language))
          << key << " has no " << NimboLocalization::LanguageName(language);
  }
}

TEST(ShippedTexts, EveryKeyTheCodeAsksForIsInTheTable) {
  std::set<std::string> inTable;
  // The loop binds to a member of the temporary table, which keeps the whole table alive until the
  // loop ends.
  for (const auto& record : ShippedTable().records) inTable.insert(record.key);
  for (const std::string& key : KeysTheCodeAsksFor()) EXPECT_TRUE(inTable.count(key)) << key;
}

// TTF_Init and TTF_Quit bracket the whole suite, so a FontCache held by a test or a fixture is
// gone before the library shuts down.
class FontsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }
};

// A character no shipped face has would show as nothing: every text, plain and bold.
TEST_F(FontsTest, EveryTextDrawsWithTheShippedFaces) {
  frontend::sdl::FontCache fonts;
  for (const auto& record : ShippedTable().records) {
    for (bool bold : {false, true}) {
      frontend::sdl::TextLayout layout = frontend::sdl::LayOutText(fonts, record.value, bold, 24, 0);
      EXPECT_TRUE(layout.missingGlyphs.empty())
          << record.key << " in " << NimboLocalization::LanguageName(record.language) << ": U+" << std::hex
          << (layout.missingGlyphs.empty() ? 0 : layout.missingGlyphs.front());
    }
  }
}

// The screens of the game in each language at each shape, with the popups they open.
class TextsFitTest : public FontsTest {
 protected:
  // data_ is already constructed when this body runs, so preferences and saved data go to the
  // scratch folder from the start.
  TextsFitTest() {
    engine::DataFolder::SetPath(data_.path());
    engine::PlayerPrefs::LoadFrom(data_.path());
    engine::Resources::SetRoot(kResources);
    engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
  }
  // This body runs before data_ is destroyed, so the data folder stops pointing there first. The
  // screen is global and goes back to 540 by 960 with no insets.
  ~TextsFitTest() override {
    engine::Screen::SetSafeAreaInsets({});
    engine::Screen::SetSize(540, 960);
    engine::DataFolder::SetPath({});
  }

  // Each text of the open screen that does not fit, described.
  void Measure(const std::string& where, std::vector<std::string>& misfits) {
    for (const auto& object : engine::World::Current().objects()) {
      if (object->isDestroyed() || !object->activeInHierarchy()) continue;
      auto* text = object->GetComponent<engine::Text>();
      if (!text || !text->enabled() || text->color.a <= 0) continue;
      std::optional<frontend::sdl::TextFit> fit = frontend::sdl::FitOf(fonts_, *text);
      if (!fit || fit->Fits()) continue;
      // The casts drop fractions, so an overflow of less than one unit can print the same number
      // for text and box.
      std::ostringstream line;
      line << where << " " << NimboLocalization::ObjectPath(*object) << " \"" << text->text
           << "\": " << static_cast<int>(fit->width) << "x" << static_cast<int>(fit->height) << " in "
           << static_cast<int>(fit->boxWidth) << "x" << static_cast<int>(fit->boxHeight) << " at "
           << static_cast<int>(fit->scale * 100) << "%";
      misfits.push_back(line.str());
    }
  }

  void OpenAndMeasure(engine::World& world, const std::string& where, const std::vector<const char*>& popups,
                      std::vector<std::string>& misfits) {
    world.StepFrames(90);
    Measure(where, misfits);
    for (const char* popup : popups) {
      auto* opener = engine::GameObject::Create("Opener")->AddComponent<popups::PopupOpener>();
      opener->popupPrefab = popup;
      opener->OpenPopup();
      world.StepFrames(90);
      // Measure walks the whole world, so an overflowing map text that stays visible is listed
      // once for the map and again for each of its three popups, four lines in all.
      Measure(where + "/" + popup, misfits);
      // The open popup is found by its prefab name plus "(Clone)". It must go before the next one
      // opens, or its texts would be measured under the wrong name.
      if (engine::GameObject* open = engine::GameObject::Find(std::string(popup) + "(Clone)"))
        engine::GameObject::Destroy(open);
      world.StepFrames(2);
    }
  }

  crumblix_test::ScratchFolder data_;
  frontend::sdl::FontCache fonts_;
};

TEST_F(TextsFitTest, NoTextOverflowsItsBoxOnPhonesAndTablets) {
  struct Shape {
    const char* name;
    int width, height;
    float notch;
  };
  const Shape shapes[] = {{"9:16", 1080, 1920, 0}, {"9:19.5 notch", 1080, 2340, 132}, {"3:4", 1536, 2048, 0}};
  std::vector<std::string> misfits;
  // Twelve languages, three shapes and eight screens (two scenes and six popups) make 288
  // measurements.
  for (SystemLanguage language : Offered()) {
    for (const Shape& shape : shapes) {
      std::string where = std::string(NimboLocalization::LanguageName(language)) + " " + shape.name;
      engine::PlayerPrefs::DeleteAll();
      app::StartLocalization(app::LanguageUse::DeviceOnly);
      LanguageController::ChangeLanguage(language);
      // The shape is set before the world and its scene exist, so that they start out with it.
      engine::Screen::SetSize(shape.width, shape.height);
      engine::Screen::SetSafeAreaInsets({.top = shape.notch, .bottom = 0, .left = 0, .right = 0});
      game::Configure::instance().Reset();
      engine::World world;
      app::CreateKeptObjects();
      app::RegisterScenes();
      engine::SceneManager::LoadSceneImmediately("MapScene");
      // The level popup of a level with two objectives (waffles and cages).
      ASSERT_EQ(app::LoadPlayLevel(8), std::nullopt);
      OpenAndMeasure(world, where + " map", {"MapSettingsPopup", "LevelPopup", "LifePopup"}, misfits);
      ASSERT_EQ(app::LoadPlayLevel(1), std::nullopt);
      engine::SceneManager::LoadSceneImmediately("PlayScene");
      OpenAndMeasure(world, where + " play", {"WinPopup", "LosePopup", "SettingsPopup"}, misfits);
    }
  }
  std::string all;
  for (const std::string& misfit : misfits) all += misfit + "\n";
  EXPECT_TRUE(misfits.empty()) << misfits.size() << " texts do not fit:\n" << all;
}

// The level popup names the level's objectives in the player's language, not the level file's
// English sentence ("Break 32 waffles and free 8 caged cookies").
TEST_F(TextsFitTest, TheLevelPopupNamesEveryObjectiveInThePlayersLanguage) {
  // The level is loaded once and only the language changes afterwards, so the sentence has to be
  // composed anew at each call.
  ASSERT_EQ(app::LoadPlayLevel(8), std::nullopt);
  struct Case {
    SystemLanguage language;
    const char* shown;
  };
  for (const Case& c : {Case{SystemLanguage::English, "Waffles: 32, Cages: 8"},
                        Case{SystemLanguage::German, "Waffeln: 32, Käfige: 8"},
                        Case{SystemLanguage::Japanese, "ワッフル：32、おり：8"}}) {
    app::StartLocalization(app::LanguageUse::DeviceOnly);
    LanguageController::ChangeLanguage(c.language);
    // Japanese expects its own full-width colon and comma, so the separators cannot be fixed in
    // code for all languages.
    EXPECT_EQ(progress::ObjectivesText(game::LevelLoader::instance()), c.shown);
  }
}

}  // namespace
