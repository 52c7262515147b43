#pragma once

// Which language the game speaks: the languages it offers, its default, the player's choice
// (kept in the preference "LocalizationSelected") and the replacements of languages it does not
// offer. Listeners hear of every change that ends on an offered language.

#include <functional>
#include <string>
#include <vector>

#include "localization/language_replacement.h"
#include "localization/system_language.h"

namespace NimboLocalization {

class LanguageController {
 public:
  // The preference key, written without the kit's key prefix.
  static constexpr const char* kSelectedKey = "LocalizationSelected";
  static constexpr const char* kDefaultResource = "NimboLocalization/languageSelected";
  static constexpr const char* kEnabledResource = "NimboLocalization/languagesEnabled";

  // The stored choice; at the first start the device's language when offered, else the default
  // (stored either way).
  static SystemLanguage languageSelected();
  static void setLanguageSelected(SystemLanguage language) { ChangeLanguage(language); }
  // Stores the language and settles on an offered one: the language itself, its replacement, the
  // default, or the first offered language.
  static void ChangeLanguage(SystemLanguage language);

  static SystemLanguage languageDefault();
  static void setLanguageDefault(SystemLanguage language);
  static const std::vector<SystemLanguage>& languagesEnabled();
  static void setLanguagesEnabled(std::vector<SystemLanguage> languages);
  static bool isLanguageEnabled(SystemLanguage language);
  static LanguageReplacement& languagesReplacements();

  // The device's language: what the source set below answers, else the desktop's locale.
  static SystemLanguage languageSystem();
  static void SetLanguageSystemSource(std::function<SystemLanguage()> source);

  static int SystemLanguageToInt(SystemLanguage language) { return static_cast<int>(language); }
  static SystemLanguage IntToSystemLanguage(int number) { return LanguageFromNumber(number); }
  // "Русский" for Russian, "Українська" for Ukrainian, otherwise the language's name in the list.
  static std::string GetLocalizedLanguageName(SystemLanguage language);

  using ListenerId = int;
  static ListenerId AddOnLanguageChanged(std::function<void()> listener);
  static void RemoveOnLanguageChanged(ListenerId id);

  static inline bool isLanguageSet = false;

  // Forgets the default, the offered list and the device source read so far (a new run in the
  // same process: tests, the headless session).
  static void Reset();
};

}  // namespace NimboLocalization
