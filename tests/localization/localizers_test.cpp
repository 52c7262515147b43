// The components that keep texts, pictures and the language pickers in the selected language.

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/render.h"
#include "localization/language_changers.h"
#include "localization/localization_test.h"
#include "localization/localizators.h"

namespace {

using engine::GameObject;
using localization_test::LocalizationTest;
using NimboLocalization::LanguageController;
using NimboLocalization::SystemLanguage;

// Offers English, German and Japanese, numbered 10, 15 and 22, with gaps left on purpose. The last
// table row has an empty German cell and, since a row ending with a comma yields no last cell, no
// Japanese one. The German entry also has no flag picture, which the language button test relies
// on.
class LocalizersTest : public LocalizationTest {
 protected:
  LocalizersTest() {
    Offer("10,15,22");
    // The base constructor has already pointed resources and preferences at the scratch folders
    // and reset both controllers, so these files are in place before a test asks for a text.
    WriteResource("NimboLocalization/langs.csv",
                  ",English,German,Japanese\n"
                  "txt_play,Play,Spielen,プレイ\n"
                  "txt_level,Level {0},Level {0},レベル{0}\n"
                  "txt_only_english,Only English,,\n");
    WriteResource(
        "EnabledLanguages.json",
        R"({"Languages":[{"lang":10,"DisplayName":"English","Sprite":"Pictures/Flags/en"},)"
        R"({"lang":15,"DisplayName":"Deutsch"},{"lang":22,"DisplayName":"日本語","Sprite":"Pictures/Flags/ja"}]})");
    // Stores English as the player's choice, so each test starts from the same language and the
    // first change to German or Japanese is a real one.
    engine::PlayerPrefs::SetInt(LanguageController::kSelectedKey, 10);
  }
  // The starting text is a marker: a label that still reads "as designed" was left alone, while an
  // empty one was translated to an empty cell.
  engine::Text* NewText(const char* name, engine::Transform* parent = nullptr) {
    auto* text = GameObject::Create(name, parent)->AddComponent<engine::Text>();
    text->text = "as designed";
    return text;
  }
};

TEST_F(LocalizersTest, TextLocalizersTranslateOnStartAndOnEveryChangeWithTheirArguments) {
  engine::Text* play = NewText("Play");
  // This component gets its key only after it has been added, so its translation is expected after
  // the first frame. LocalizeText below is given key and arguments together and must show its
  // result at once.
  auto* localizator = play->gameObject()->AddComponent<NimboLocalization::TextUILocalizator>();
  localizator->_key = "txt_play";
  engine::Text* level = NewText("Level");
  NimboLocalization::LocalizeText(*level, "txt_level", {"7"});
  EXPECT_EQ(level->text, "Level 7");  // at once, before the first frame
  world_.Step();
  EXPECT_EQ(play->text, "Play");
  // No frame is stepped after the change, so both labels must be updated within the call itself.
  // The stored argument is applied again: "レベル{0}" with "7" gives "レベル7".
  LanguageController::ChangeLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(play->text, "プレイ");
  EXPECT_EQ(level->text, "レベル7");
}

TEST_F(LocalizersTest, AMissingKeyIsLoggedWithThePathAndLeavesTheTextAsDesigned) {
  engine::Text* parent = NewText("Panel");
  // The label is placed under a parent so that the logged path must join both names, giving
  // "Panel/Label" rather than the label's name alone.
  engine::Text* missing = NewText("Label", &parent->transform());
  NimboLocalization::LocalizeText(*missing, "txt_nowhere");
  engine::Text* english = NewText("Note");
  NimboLocalization::LocalizeText(*english, "txt_only_english");
  LanguageController::ChangeLanguage(SystemLanguage::German);
  EXPECT_EQ(missing->text, "as designed");
  EXPECT_TRUE(log_.Contains("###[Localizator]: No translation for key txt_nowhere at path: Panel/Label"));
  EXPECT_EQ(english->text, "");  // German has the key with an empty cell
}

TEST_F(LocalizersTest, ADestroyedLocalizerHearsNoMoreChanges) {
  engine::Text* text = NewText("Play");
  NimboLocalization::LocalizeText(*text, "txt_play");
  GameObject::Destroy(text->gameObject());
  // A frame passes between the destruction and the language change, so the change meets a
  // localizer that is already gone.
  world_.Step();
  LanguageController::ChangeLanguage(SystemLanguage::German);  // would touch freed memory
  // There is no value left to compare: the test passes by getting through the change without a
  // crash.
  SUCCEED();
}

TEST_F(LocalizersTest, ImageLocalizersTakeTheLanguagesPictureOrTheFirstAndKeepTheirOwnOnErrors) {
  // Pictures exist for languages 10 and 22 but not for 15, so German has to fall back to the first
  // entry of the list.
  WriteResource(
      "NimboLocalization/logo.json",
      R"({"sprs":[{"language":10,"sprite":"Pictures/Logo/en"},{"language":22,"sprite":"Pictures/Logo/ja"}]})");
  // An empty list has no first entry to fall back to, so the sign must keep its designed sprite
  // and the problem must be logged.
  WriteResource("NimboLocalization/empty.json", R"({"sprs":[]})");
  auto* image = GameObject::Create("Logo")->AddComponent<engine::Image>();
  image->sprite = "designed";
  auto* localizator = image->gameObject()->AddComponent<NimboLocalization::ImageUILocalizator>();
  localizator->_key = "logo";
  auto* sprite = GameObject::Create("Sign")->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = "designed";
  auto* spriteLocalizator = sprite->gameObject()->AddComponent<NimboLocalization::SpriteLocalizator>();
  spriteLocalizator->_key = "empty";
  world_.Step();
  EXPECT_EQ(image->sprite, "Pictures/Logo/en");
  LanguageController::ChangeLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(image->sprite, "Pictures/Logo/ja");
  // Coming from Japanese tells the two possible fallbacks apart: German takes the first picture in
  // the list, "en", and does not keep the "ja" one shown before.
  LanguageController::ChangeLanguage(SystemLanguage::German);
  EXPECT_EQ(image->sprite, "Pictures/Logo/en");
  EXPECT_EQ(sprite->sprite, "designed");
  EXPECT_TRUE(log_.Contains("###Invalid TexData empty"));
  // Asks the controller directly, as a missing file and an empty key each give no sprite but a log
  // line of their own.
  EXPECT_EQ(NimboLocalization::LocalizationController::GetLocalizedSprite("missing"), std::nullopt);
  EXPECT_TRUE(log_.Contains("###No asset for missing"));
  EXPECT_EQ(NimboLocalization::LocalizationController::GetLocalizedSprite(""), std::nullopt);
  EXPECT_TRUE(log_.Contains("###Invalid empty key"));
}

TEST_F(LocalizersTest, TheLanguageButtonStepsThroughTheOfferedLanguagesAndWrapsToTheFirst) {
  GameObject* object = GameObject::Create("LanguageButton");
  auto* button = object->AddComponent<engine::Button>();
  auto* icon = object->AddComponent<engine::Image>();
  auto* label = GameObject::Create("Name", &object->transform())->AddComponent<engine::Text>();
  auto* changer = object->AddComponent<NimboLocalization::LanguageChangerButton>();
  // Icon and label are assigned before the first frame, in which the changer fills them in.
  changer->_icon = icon;
  changer->_text = label;
  world_.Step();
  // The index counts positions in the offered list, not language numbers: 0 is English, 1 German
  // and 2 Japanese. The third click goes from 2 back to 0.
  EXPECT_EQ(changer->CurIndex, 0);
  EXPECT_EQ(label->text, "English");
  button->Click();
  EXPECT_EQ(LanguageController::languageSelected(), SystemLanguage::German);
  EXPECT_EQ(label->text, "Deutsch");
  EXPECT_EQ(icon->sprite, "Pictures/Flags/en");  // Deutsch has no picture: the icon stays
  button->Click();
  EXPECT_EQ(label->text, "日本語");
  EXPECT_EQ(icon->sprite, "Pictures/Flags/ja");
  button->Click();
  EXPECT_EQ(LanguageController::languageSelected(), SystemLanguage::English);
  EXPECT_EQ(changer->CurIndex, 0);
}

TEST_F(LocalizersTest, TheDropDownOffersTheLanguagesByTheirOwnNamesAndFollowsTheOtherPicker) {
  GameObject* object = GameObject::Create("LanguageDropdown");
  auto* caption = object->AddComponent<engine::Text>();
  auto* dropdown = object->AddComponent<NimboLocalization::LanguageChangerDropdown>();
  dropdown->captionText = caption;
  std::vector<bool> shown;
  // Records each opening and closing of the list, so the order of the calls can be checked as well
  // as the final state.
  dropdown->onListShown = [&shown](bool now) { shown.push_back(now); };
  world_.Step();
  EXPECT_EQ(dropdown->options, (std::vector<std::string>{"English", "Deutsch", "日本語"}));
  EXPECT_EQ(dropdown->value, 0);
  dropdown->Toggle();
  // Choosing an option also closes the list, hence true and then false in the record. Option 2 is
  // the third offered language, Japanese.
  dropdown->Choose(2);
  EXPECT_EQ(shown, (std::vector{true, false}));
  EXPECT_EQ(LanguageController::languageSelected(), SystemLanguage::Japanese);
  EXPECT_EQ(caption->text, "日本語");
  // This change does not come through the drop-down, yet its value must move from 2 to 1 and its
  // caption must follow, or two pickers on screen would disagree.
  LanguageController::ChangeLanguage(SystemLanguage::German);
  EXPECT_EQ(dropdown->value, 1);
  EXPECT_EQ(caption->text, "Deutsch");
  dropdown->Choose(7);  // no such option: nothing changes
  EXPECT_EQ(LanguageController::languageSelected(), SystemLanguage::German);
}

}  // namespace
