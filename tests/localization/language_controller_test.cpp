// Which language the game speaks: default, offered list, first start, changes and fallbacks.

#include "localization/language_controller.h"

#include <gtest/gtest.h>

#include "localization/localization_controller.h"
#include "localization/localization_test.h"

namespace {

using localization_test::LocalizationTest;
using NimboLocalization::LanguageController;
using NimboLocalization::LocalizationController;
using NimboLocalization::SystemLanguage;

class LanguageControllerTest : public LocalizationTest {
 protected:
  // Replaces the function that reports the device's language. The controller asks it on a first
  // start, when no choice is stored.
  void SetDevice(SystemLanguage language) {
    LanguageController::SetLanguageSystemSource([language] { return language; });
  }
  // -1 stands for no stored choice.
  int StoredChoice() { return engine::PlayerPrefs::GetInt(LanguageController::kSelectedKey, -1); }
};

TEST_F(LanguageControllerTest, DefaultLanguageComesFromItsTextOrIsEnglish) {
  struct Case {
    const char* text;  // null: no resource
    SystemLanguage expected;
  };
  // The text must be a whole number once the white space around it is dropped, so " 22\n" is read
  // as 22. A language's name or trailing letters, as in "15x", make it unusable, and the result is
  // English.
  const Case cases[] = {{nullptr, SystemLanguage::English},
                        {"15", SystemLanguage::German},
                        {" 22\n", SystemLanguage::Japanese},
                        {"German", SystemLanguage::English},
                        {"15x", SystemLanguage::English}};
  for (const Case& c : cases) {
    // Clears the file of the case before, which the null case depends on. Removing a file that
    // does not exist is no error.
    std::filesystem::remove(resources_ / "NimboLocalization/languageSelected.txt");
    if (c.text) WriteResource("NimboLocalization/languageSelected.txt", c.text);
    // The controller remembers what it read, so without a reset every case would see the first
    // case's answer.
    LanguageController::Reset();
    EXPECT_EQ(LanguageController::languageDefault(), c.expected) << (c.text ? c.text : "(missing)");
  }
}

TEST_F(LanguageControllerTest, OfferedLanguagesWithoutTheirListAreTheDefaultAlone) {
  WriteResource("NimboLocalization/languageSelected.txt", "30");
  EXPECT_EQ(LanguageController::languagesEnabled(), std::vector{SystemLanguage::Russian});
  Offer("10,15,30");
  // The lookup above has already settled on Russian alone, so the new list counts only after a
  // reset.
  LanguageController::Reset();
  EXPECT_EQ(LanguageController::languagesEnabled(),
            (std::vector{SystemLanguage::English, SystemLanguage::German, SystemLanguage::Russian}));
}

TEST_F(LanguageControllerTest, FirstStartTakesTheDeviceLanguageOnlyWhenOfferedAndKeepsTheChoice) {
  Offer("10,15,30");
  SetDevice(SystemLanguage::German);
  // The first lookup makes the choice and stores it as number 15. Later lookups use the stored
  // number and no longer depend on the device.
  EXPECT_EQ(LanguageController::languageSelected(), SystemLanguage::German);
  EXPECT_EQ(StoredChoice(), 15);
  SetDevice(SystemLanguage::Russian);  // a later change of the device does not move the choice
  EXPECT_EQ(LanguageController::languageSelected(), SystemLanguage::German);
}

TEST_F(LanguageControllerTest, BelarusianDeviceStartsInTheDefaultAndChoosingBelarusianSelectsRussian) {
  Offer("10,15,30");
  SetDevice(SystemLanguage::Belarusian);
  // On a first start the device's language is compared with the offered list as it is, without the
  // replacement of Belarusian by Russian. It is not offered, so the default is taken and stored.
  // ChangeLanguage below does apply the replacement.
  EXPECT_EQ(LanguageController::languageSelected(), SystemLanguage::English);
  EXPECT_EQ(StoredChoice(), 10);
  int changes = 0;
  // Added after the first lookup, so the count covers only the explicit change.
  LanguageController::AddOnLanguageChanged([&changes] { ++changes; });
  LanguageController::ChangeLanguage(SystemLanguage::Belarusian);
  EXPECT_EQ(LanguageController::languageSelected(), SystemLanguage::Russian);
  EXPECT_EQ(changes, 1);
}

TEST_F(LanguageControllerTest, ChangeSettlesOnAnOfferedLanguageAndAnnouncesItOnce) {
  struct Case {
    const char* offered;
    const char* defaultNumber;
    SystemLanguage asked;
    SystemLanguage settled;
  };
  // A replacement is tried first, then the language itself must be offered, then the default, then
  // the first of the list. With "15,30" and default 10, Thai is not offered and neither is
  // English, so 15, German, is taken. Belarusian is replaced by Russian, 30, which is offered.
  const Case cases[] = {
      {"10,15", "10", SystemLanguage::German, SystemLanguage::German},
      {"10,15", "10", SystemLanguage::Thai, SystemLanguage::English},  // not offered: the default
      {"15,30", "10", SystemLanguage::Thai, SystemLanguage::German},   // default not offered: the first
      {"15,30", "10", SystemLanguage::Belarusian, SystemLanguage::Russian},
      {"", "10", SystemLanguage::Thai, SystemLanguage::English},  // nothing offered: the default alone
  };
  for (const Case& c : cases) {
    WriteResource("NimboLocalization/languagesEnabled.txt", std::string("{\"langs\":[") + c.offered + "]}");
    WriteResource("NimboLocalization/languageSelected.txt", c.defaultNumber);
    LanguageController::Reset();
    int changes = 0;
    int listener = LanguageController::AddOnLanguageChanged([&changes] { ++changes; });
    LanguageController::ChangeLanguage(c.asked);
    // The listener refers to `changes`, which ends with this pass of the loop, so it must be
    // removed before the next case announces a change.
    LanguageController::RemoveOnLanguageChanged(listener);
    EXPECT_EQ(LanguageController::languageSelected(), c.settled) << c.offered << " asked " << int(c.asked);
    EXPECT_EQ(changes, 1) << c.offered << " asked " << int(c.asked);
    EXPECT_TRUE(LanguageController::isLanguageEnabled(c.settled));
  }
}

TEST_F(LanguageControllerTest, ALoopOfReplacementsEndsOnTheDefault) {
  Offer("10,15");
  // Neither Thai nor Greek is offered and each leads to the other, so following replacements until
  // one is offered would never end. The search has to notice the loop and fall back to the
  // default.
  LanguageController::languagesReplacements() = NimboLocalization::LanguageReplacement(
      {{SystemLanguage::Thai, SystemLanguage::Greek}, {SystemLanguage::Greek, SystemLanguage::Thai}});
  LanguageController::ChangeLanguage(SystemLanguage::Thai);
  EXPECT_EQ(LanguageController::languageSelected(), SystemLanguage::English);
}

TEST_F(LanguageControllerTest, AStoredLanguageNoLongerOfferedIsUsedAndLooksUpTheDefaultsTexts) {
  Offer("10,15");
  // The row for txt_b has an empty German cell and an empty last cell, and the two are treated
  // differently: the German one counts as a text that is empty, while the last one counts as
  // absent and so falls back to English.
  WriteResource("NimboLocalization/langs.csv",
                ",English,German,French\ntxt_a,Hello,Hallo,Bonjour\ntxt_b,Bye,,\n");
  // Written before the first lookup, so it passes for a choice from an earlier run. 14 is not in
  // the offered list, but a stored choice is used without checking it against that list.
  engine::PlayerPrefs::SetInt(LanguageController::kSelectedKey, 14);
  EXPECT_EQ(LanguageController::languageSelected(), SystemLanguage::French);
  EXPECT_EQ(LocalizationController::GetLocalizedString("txt_a"), "Bonjour");
  EXPECT_EQ(LocalizationController::GetLocalizedString("txt_b"), "Bye");  // a dropped last cell: no French
  EXPECT_EQ(LocalizationController::GetLocalizedString("txt_b", SystemLanguage::German),
            "");  // an empty one is
  // The table has no Korean column, so the default language's text is returned.
  EXPECT_EQ(LocalizationController::GetLocalizedString("txt_a", SystemLanguage::Korean), "Hello");
  NimboLocalization::LocalizedString missing =
      LocalizationController::GetLocalized("txt_z", SystemLanguage::German);
  // For a key that is in no row, the result names the default language and not the German that was
  // asked for, and its text is empty.
  EXPECT_EQ(missing.language, SystemLanguage::English);
  EXPECT_EQ(missing.value, "");
}

TEST_F(LanguageControllerTest, AMissingTableIsLoggedAndEveryLookupIsEmpty) {
  // This test writes no langs.csv. The lookup must still return normally, with the failure visible
  // only in the log.
  EXPECT_EQ(LocalizationController::GetLocalizedString("txt_level"), "");
  EXPECT_TRUE(log_.Contains("###Can't load langs.csv!"));
}

TEST_F(LanguageControllerTest, LanguageNamesForThePickers) {
  // Some languages have a name in their own script. One without such a name, as in the third
  // check, gives the enumerator's name.
  EXPECT_EQ(LanguageController::GetLocalizedLanguageName(SystemLanguage::Russian), "Русский");
  EXPECT_EQ(LanguageController::GetLocalizedLanguageName(SystemLanguage::Ukrainian), "Українська");
  EXPECT_EQ(LanguageController::GetLocalizedLanguageName(SystemLanguage::ChineseSimplified),
            "ChineseSimplified");
  EXPECT_EQ(
      LanguageController::IntToSystemLanguage(LanguageController::SystemLanguageToInt(SystemLanguage::Thai)),
      SystemLanguage::Thai);
}

}  // namespace
