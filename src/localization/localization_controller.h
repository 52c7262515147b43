#pragma once

// Every translated text of the game, read once from the shipped table
// "NimboLocalization/langs", looked up by key in the selected language with a fallback to the
// default language.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/localized_string.h"

namespace NimboLocalization {

class LocalizationController {
 public:
  static constexpr const char* kTableResource = "NimboLocalization/langs";
  static constexpr const char* kImageFolder = "NimboLocalization/";

  static std::string GetLocalizedString(std::string_view key);
  static std::string GetLocalizedString(std::string_view key, SystemLanguage language);
  // The record of the key in the language, else in the default language, else an empty text of
  // the default language.
  static LocalizedString GetLocalized(std::string_view key, SystemLanguage language);
  static bool IsExist(std::string_view key, SystemLanguage language);
  // The picture resource of a localized image ("NimboLocalization/" + key) for the selected or the
  // given language; nothing (logged) for an empty key or a missing or bad asset.
  static std::optional<std::string> GetLocalizedSprite(std::string_view key);
  static std::optional<std::string> GetLocalizedSprite(std::string_view key, SystemLanguage language);
  // (Re)reads the table.
  static void Load();

  // What the last load found: the table's languages and its data errors.
  static const std::vector<SystemLanguage>& languages();
  static const std::vector<std::string>& problems();
  // Every key of the table, in table order.
  static std::vector<std::string> Keys();
  // Forgets the table; the next lookup reads it again.
  static void Unload();
};

}  // namespace NimboLocalization
