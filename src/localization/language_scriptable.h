#pragma once

// The language list the language button shows ("EnabledLanguages"): each language with its own
// name and a picture.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/system_language.h"

namespace NimboLocalization {

struct Language {
  SystemLanguage lang = SystemLanguage::Unknown;
  std::string DisplayName;
  std::string Sprite;  // a picture resource; empty: none
};

struct LanguageScriptable {
  static constexpr const char* kResource = "EnabledLanguages";
  std::vector<Language> Languages;

  // The first record of the language, or none.
  const Language* Find(SystemLanguage language) const;
  // The asset read from its JSON text ({"Languages":[{"lang":15,"DisplayName":"Deutsch","Sprite":""}]});
  // bad records are skipped.
  static LanguageScriptable FromJson(std::string_view text);
  // The shipped asset; empty (logged) when it is missing.
  static LanguageScriptable Load();
};

// The language's own name from the shipped list, else its name in the language list.
std::string DisplayNameOf(SystemLanguage language);

}  // namespace NimboLocalization
