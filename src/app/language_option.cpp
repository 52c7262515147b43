/*
 * Keeps the language given on the command line and passes it to localization. SetLanguageOption
 * parses and stores the value, and StartLocalization reads it later, so the option must be set
 * before a run starts its localization. Player texts then go through TableText, which asks for the
 * selected language at each lookup.
 */
#include "app/language_option.h"

#include "localization/language_controller.h"
#include "localization/locale_language.h"
#include "localization/localization_controller.h"
#include "popups/player_texts.h"

namespace app {

namespace {

std::optional<NimboLocalization::SystemLanguage>& Given() {
  static std::optional<NimboLocalization::SystemLanguage> language;
  return language;
}

// The table's text of the key, or nothing when no language of the table has it.
std::optional<std::string> TableText(std::string_view key) {
  using NimboLocalization::LanguageController;
  using NimboLocalization::LocalizationController;
  NimboLocalization::SystemLanguage selected = LanguageController::languageSelected();
  // Two languages are asked, the selected one and the default. A key that exists in neither gives
  // nothing, even if a third language has it.
  if (!LocalizationController::IsExist(key, selected) &&
      !LocalizationController::IsExist(key, LanguageController::languageDefault()))
    return std::nullopt;
  return LocalizationController::GetLocalizedString(key, selected);
}

}  // namespace

std::optional<std::string> SetLanguageOption(const std::string& value) {
  std::optional<NimboLocalization::SystemLanguage> language = NimboLocalization::ParseLanguageArgument(value);
  // Unknown is refused although it parses. The message quotes at most 40 characters of the value.
  if (!language || *language == NimboLocalization::SystemLanguage::Unknown)
    return "--language: \"" + value.substr(0, 40) +
           "\" is no language; give a name (English, German, Japanese, ...) or its number (0-41)";
  Given() = language;
  return std::nullopt;
}

void StartLocalization(LanguageUse use) {
  using NimboLocalization::LanguageController;
  LanguageController::Reset();
  if (std::optional<NimboLocalization::SystemLanguage> given = Given()) {
    // The lambda holds a copy, so a later SetLanguageOption has no effect here until
    // StartLocalization runs again.
    LanguageController::SetLanguageSystemSource([language = *given] { return language; });
    if (use == LanguageUse::Choose) LanguageController::ChangeLanguage(*given);
  }
  popups::SetPlayerTextSource(TableText);
}

}  // namespace app
