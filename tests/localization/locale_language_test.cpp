// The desktop's language from its locale, and the --language argument.

#include "localization/locale_language.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using NimboLocalization::LanguageFromLocale;
using NimboLocalization::ParseLanguageArgument;
using NimboLocalization::SystemLanguage;

// The language is the part before "_" or "-", in any case, so "TR_tr" is Turkish. Encoding and
// modifier are ignored. Chinese also depends on what follows: TW or Hant gives the traditional
// script, while CN or nothing gives the simplified one. "C" and "POSIX" name no language and give
// Unknown.
TEST(LanguageFromLocale, ReadsTheLanguageOfTheLocaleName) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", SystemLanguage::German},
      {"pt-BR", SystemLanguage::Portuguese},
      {"ja_JP.utf8", SystemLanguage::Japanese},
      {"ar_EG.UTF-8@latin", SystemLanguage::Arabic},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::ChineseSimplified},
      {"nb_NO", SystemLanguage::Norwegian},
      {"TR_tr", SystemLanguage::Turkish},
      {"C", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
}

// LC_ALL is set but empty at first, which counts as not set, so LC_MESSAGES decides and LANG is
// passed over. Each later step changes only what is needed to let the next variable win, and with
// none left the answer is Unknown.
TEST(LanguageOfEnvironment, TheFirstSetOfLcAllLcMessagesAndLangWins) {
  ::setenv("LC_ALL", "", 1);
  ::setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
  ::setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(NimboLocalization::LanguageOfEnvironment(), SystemLanguage::Korean);
  ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
  EXPECT_EQ(NimboLocalization::LanguageOfEnvironment(), SystemLanguage::Russian);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  EXPECT_EQ(NimboLocalization::LanguageOfEnvironment(), SystemLanguage::French);
  ::unsetenv("LANG");
  EXPECT_EQ(NimboLocalization::LanguageOfEnvironment(), SystemLanguage::Unknown);
}

TEST(ParseLanguageArgument, TakesANameInAnyCaseOrANumberOfTheList) {
  EXPECT_EQ(ParseLanguageArgument("japanese"), SystemLanguage::Japanese);
  EXPECT_EQ(ParseLanguageArgument("ChineseSimplified"), SystemLanguage::ChineseSimplified);
  EXPECT_EQ(ParseLanguageArgument("1"), SystemLanguage::Arabic);
  // Unknown is itself a member of the list, number 42, so it is a valid result here and differs
  // from nullopt, which means that the argument was refused.
  EXPECT_EQ(ParseLanguageArgument("42"), SystemLanguage::Unknown);
  // 43 and -1 lie just outside the list. "1x" shows that the whole text must be a number, not only
  // its start.
  for (const char* bad : {"43", "-1", "Klingon", "", "1x"})
    EXPECT_EQ(ParseLanguageArgument(bad), std::nullopt) << bad;
}

}  // namespace
