/*
 * Looks up translated texts and pictures by key and language. The text table is parsed on first
 * use and held in one process-wide object, and a text lookup scans its records from the start,
 * trying the asked language before the default one. Loading or unloading replaces that whole
 * state, so pointers into the records last only until then. Pictures don't touch the table: each
 * request reads and parses the key's own JSON asset again.
 */
#include "localization/localization_controller.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/outside_json.h"
#include "engine/resources.h"
#include "kit/nimbo_logger.h"
#include "localization/language_controller.h"
#include "localization/localization_serializer.h"

namespace NimboLocalization {

namespace {

struct Table {
  // Also true after a failed read, which tells an empty table apart from one not read yet.
  bool loaded = false;
  std::vector<LocalizedString> _txtData;
  std::vector<SystemLanguage> languages;
  std::vector<std::string> problems;
};

Table& table() {
  static Table value;
  return value;
}

const std::vector<LocalizedString>& Records() {
  if (!table().loaded) LocalizationController::Load();
  return table()._txtData;
}

// The result points into the table's records, so it must be used or copied before the next Load or
// Unload.
const LocalizedString* Find(std::string_view key, SystemLanguage language) {
  for (const LocalizedString& record : Records()) {
    if (record.language == language && record.key == key) return &record;
  }
  return nullptr;
}

// The picture of the language in a TexData asset ({"sprs":[{"language":22,"sprite":"..."}]}).
std::optional<std::string> SpriteIn(const nlohmann::json& asset, std::string_view key,
                                    SystemLanguage language) {
  const nlohmann::json* entries = asset.is_object() && asset.contains("sprs") ? &asset["sprs"] : nullptr;
  std::vector<std::pair<int, std::string>> sprites;
  if (entries && entries->is_array()) {
    for (const nlohmann::json& entry : *entries) {
      // The object test comes first because value() throws on anything else; with a null default,
      // an absent field fails its type test and the entry is skipped.
      if (entry.is_object() && entry.value("language", nlohmann::json()).is_number_integer() &&
          entry.value("sprite", nlohmann::json()).is_string())
        sprites.emplace_back(entry["language"].get<int>(), entry["sprite"].get<std::string>());
    }
  }
  if (sprites.empty()) {
    NimboLogger::LogError(fmt::format("Invalid TexData {}", key), false, true);
    return std::nullopt;
  }
  for (const auto& [number, sprite] : sprites) {
    if (number == static_cast<int>(language)) return sprite;
  }
  // The first usable entry stands in, not the default language's: with entries for 10 and 22 in
  // that order, asking for 15 gives the picture of 10.
  return sprites.front().second;
}

}  // namespace

void LocalizationController::Load() {
  Table& t = table();
  // Cleared before reading, so a failed reload leaves an empty table rather than the old texts.
  t = Table{};
  // Set before the read can fail; otherwise every lookup would try the missing resource and log
  // the error again.
  t.loaded = true;
  std::optional<std::string> text = engine::Resources::LoadText(kTableResource);
  if (!text) {
    NimboLogger::LogError("Can't load langs.csv!", false, true);
    return;
  }
  LocalizationTable parsed = ParseLocalizationTable(*text);
  // Has to run before the problems are moved into the table below.
  for (const std::string& problem : parsed.problems)
    NimboLogger::LogError("[Localization]: langs.csv: " + problem, false, true);
  t._txtData = std::move(parsed.records);
  t.languages = std::move(parsed.languages);
  t.problems = std::move(parsed.problems);
}

void LocalizationController::Unload() {
  table() = Table{};
}

const std::vector<SystemLanguage>& LocalizationController::languages() {
  // Called only for its side effect of loading the table if needed.
  Records();
  return table().languages;
}

const std::vector<std::string>& LocalizationController::problems() {
  Records();
  return table().problems;
}

std::vector<std::string> LocalizationController::Keys() {
  std::vector<std::string> keys;
  // Views into the records' own keys, valid because nothing reloads during the loop. A key with
  // texts in three languages has three records but is listed once.
  std::set<std::string_view> seen;
  for (const LocalizedString& record : Records()) {
    if (seen.insert(record.key).second) keys.push_back(record.key);
  }
  return keys;
}

// An existing record with an empty value counts as found, so a blank cell gives an empty text and
// not the default language's. The result is a copy and survives a reload.
LocalizedString LocalizationController::GetLocalized(std::string_view key, SystemLanguage language) {
  if (const LocalizedString* record = Find(key, language)) return *record;
  SystemLanguage fallback = LanguageController::languageDefault();
  if (language != fallback) {
    if (const LocalizedString* record = Find(key, fallback)) return *record;
  }
  return LocalizedString{fallback, std::string(key), ""};
}

// Tests exactly this language, without the fallback.
bool LocalizationController::IsExist(std::string_view key, SystemLanguage language) {
  return Find(key, language) != nullptr;
}

std::string LocalizationController::GetLocalizedString(std::string_view key) {
  return GetLocalized(key, LanguageController::languageSelected()).value;
}

std::string LocalizationController::GetLocalizedString(std::string_view key, SystemLanguage language) {
  return GetLocalized(key, language).value;
}

std::optional<std::string> LocalizationController::GetLocalizedSprite(std::string_view key) {
  return GetLocalizedSprite(key, LanguageController::languageSelected());
}

std::optional<std::string> LocalizationController::GetLocalizedSprite(std::string_view key,
                                                                      SystemLanguage language) {
  if (key.empty()) {
    NimboLogger::LogError("Invalid empty key", false, true);
    return std::nullopt;
  }
  std::optional<std::string> text = engine::Resources::LoadText(std::string(kImageFolder) + std::string(key));
  // A missing resource and unparsable JSON both end as an empty asset and share one message.
  std::optional<nlohmann::json> asset = text ? engine::ParseOutsideJson(*text) : std::nullopt;
  if (!asset) {
    NimboLogger::LogError(fmt::format("No asset for {}", key), false, true);
    return std::nullopt;
  }
  return SpriteIn(*asset, key, language);
}

}  // namespace NimboLocalization
