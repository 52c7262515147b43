/*
 * Reads the shipped language list from JSON into records and looks names up in it. Load fetches
 * the text and hands it to FromJson; both log a problem and return an empty list instead of
 * failing, so callers need only handle a language that is not found.
 */
#include "localization/language_scriptable.h"

#include <nlohmann/json.hpp>

#include "engine/outside_json.h"
#include "engine/resources.h"
#include "kit/nimbo_logger.h"
#include "localization/language_controller.h"

namespace NimboLocalization {

// The pointer leads into Languages and holds only while that vector lives unchanged.
const Language* LanguageScriptable::Find(SystemLanguage language) const {
  for (const Language& record : Languages) {
    if (record.lang == language) return &record;
  }
  return nullptr;
}

LanguageScriptable LanguageScriptable::FromJson(std::string_view text) {
  LanguageScriptable asset;
  std::optional<nlohmann::json> json = engine::ParseOutsideJson(text);
  if (!json || !json->is_object() || !json->contains("Languages") || !(*json)["Languages"].is_array()) {
    NimboLogger::LogError("[Localization]: EnabledLanguages is not {\"Languages\":[...]}", false, true);
    return asset;
  }
  for (const nlohmann::json& item : (*json)["Languages"]) {
    // A missing key yields a null value here, which fails the integer test like a wrong type does,
    // so the record is skipped.
    if (!item.is_object() || !item.value("lang", nlohmann::json()).is_number_integer()) continue;
    Language record;
    record.lang = LanguageFromNumber(item["lang"].get<int>());
    // Name and picture are optional: a missing or non-string value leaves the field empty and
    // keeps the record.
    if (item.value("DisplayName", nlohmann::json()).is_string()) record.DisplayName = item["DisplayName"];
    if (item.value("Sprite", nlohmann::json()).is_string()) record.Sprite = item["Sprite"];
    asset.Languages.push_back(std::move(record));
  }
  return asset;
}

LanguageScriptable LanguageScriptable::Load() {
  std::optional<std::string> text = engine::Resources::LoadText(kResource);
  if (!text) {
    NimboLogger::LogError("[Localization]: no EnabledLanguages asset", false, true);
    return {};
  }
  return FromJson(*text);
}

std::string DisplayNameOf(SystemLanguage language) {
  const LanguageScriptable shipped = LanguageScriptable::Load();
  const Language* record = shipped.Find(language);
  // Returns a copy, since the record dies with the local list. An empty name counts as missing.
  if (record && !record->DisplayName.empty()) return record->DisplayName;
  return LanguageController::GetLocalizedLanguageName(language);
}

}  // namespace NimboLocalization
