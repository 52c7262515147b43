/*
 * Finds the instruction text for an overlay name. TutorialText turns the name into a key and asks
 * the string tables first; only when neither the selected nor the default language has that key
 * does it load the JSON file and pass its content to TutorialTextIn, which looks up the unchanged
 * name. Every failure there is logged and gives an empty string, so callers need no error path.
 */
#include "game/tutorial/help_texts.h"

#include <fmt/format.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/debug.h"
#include "engine/outside_json.h"
#include "engine/resources.h"
#include "localization/language_controller.h"
#include "localization/localization_controller.h"

namespace GameHelp {

std::string TutorialTextIn(const std::string* fileText, std::string_view overlayName) {
  if (!fileText) {
    engine::Debug::LogWarning(
        fmt::format("Tutorial: no text file {}; \"{}\" shows no text", kTutorialTexts, overlayName));
    return {};
  }
  // Content that yields no value becomes JSON null, so the object check below turns it away
  // together with arrays and plain values.
  nlohmann::json texts = engine::ParseOutsideJson(*fileText).value_or(nlohmann::json());
  if (!texts.is_object()) {
    engine::Debug::LogWarning(
        fmt::format("Tutorial: {} is not a JSON object; \"{}\" shows no text", kTutorialTexts, overlayName));
    return {};
  }
  auto it = texts.find(std::string(overlayName));
  // The type is checked first because get<std::string>() throws on a value that is not a string.
  if (it == texts.end() || !it->is_string()) {
    engine::Debug::LogWarning(
        fmt::format("Tutorial: {} has no text for \"{}\"", kTutorialTexts, overlayName));
    return {};
  }
  return it->get<std::string>();
}

std::string TutorialTextKey(std::string_view overlayName) {
  std::string key = "txt_tutorial_";
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold.
  for (char c : overlayName)
    key.push_back(c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return key;
}

std::string TutorialText(std::string_view overlayName) {
  using NimboLocalization::LanguageController;
  using NimboLocalization::LocalizationController;
  std::string key = TutorialTextKey(overlayName);
  NimboLocalization::SystemLanguage selected = LanguageController::languageSelected();
  if (LocalizationController::IsExist(key, selected) ||
      LocalizationController::IsExist(key, LanguageController::languageDefault()))
    return LocalizationController::GetLocalizedString(key, selected);
  std::optional<std::string> file = engine::Resources::LoadText(kTutorialTexts);
  return TutorialTextIn(file ? &*file : nullptr, overlayName);
}

}  // namespace GameHelp
