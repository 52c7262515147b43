/*
 * Keeps the game's language settings in one process-wide state and the player's choice in the
 * preferences. The default and the offered list are read from resources on first use and then
 * cached, until a setter or Reset replaces them. A change runs through Select, which moves from
 * the wanted language to an offered one, saves it and then tells the listeners. The offered list
 * falls back on the default, while reading the default never needs the list, so the two lazy reads
 * cannot call each other in a circle.
 */
#include "localization/language_controller.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/outside_json.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "kit/nimbo_logger.h"
#include "localization/locale_language.h"

namespace NimboLocalization {

namespace {

// A replacement chain longer than this is a loop in the data.
constexpr int kMostReplacements = 8;

struct State {
  SystemLanguage languageDefault = SystemLanguage::Unknown;
  // No value means not read yet, which differs from a list that was read and is empty.
  std::optional<std::vector<SystemLanguage>> languagesEnabled;
  LanguageReplacement replacements{{{SystemLanguage::Belarusian, SystemLanguage::Russian}}};
  std::function<SystemLanguage()> systemSource;
  std::map<int, std::function<void()>> listeners;
  int nextListener = 1;
};

// Built on the first call, so it is ready even for callers that run during static initialization.
State& state() {
  static State value;
  return value;
}

// Trims first because from_chars does not skip leading blanks, then demands that the whole text is
// the number: " 15\n" gives 15, while "15x", blank text and a number too big for int give none.
std::optional<int> ParseInteger(std::string text) {
  text.erase(0, text.find_first_not_of(" \t\r\n"));
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  int number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

std::vector<SystemLanguage> ReadEnabled() {
  std::optional<std::string> text = engine::Resources::LoadText(LanguageController::kEnabledResource);
  // A missing resource quietly offers just the default; one of the wrong shape is logged as well.
  if (!text) return {LanguageController::languageDefault()};
  std::optional<nlohmann::json> json = engine::ParseOutsideJson(*text);
  const nlohmann::json* langs =
      json && json->is_object() && json->contains("langs") ? &(*json)["langs"] : nullptr;
  if (!langs || !langs->is_array()) {
    NimboLogger::LogError(
        "[Localization]: languagesEnabled is not {\"langs\":[...]}; only the default is offered", false,
        true);
    return {LanguageController::languageDefault()};
  }
  std::vector<SystemLanguage> languages;
  for (const nlohmann::json& number : *langs) {
    // Entries that are not integers are dropped, so the result can be empty; Select copes with
    // that.
    if (number.is_number_integer()) languages.push_back(LanguageFromNumber(number.get<int>()));
  }
  return languages;
}

void RaiseChanged() {
  // A listener may add or remove listeners (a localizer destroyed by a language change).
  std::map<int, std::function<void()>> listeners = state().listeners;
  // Walks the copy but asks the live map before each call: a listener removed during the round is
  // skipped, and one added during it waits for the next change.
  for (auto& [id, listener] : listeners) {
    if (state().listeners.count(id)) listener();
  }
}

// Each step overwrites the stored choice, and only the offered language at the end is saved and
// announced. For example, Belarusian is stored, found not offered and replaced by Russian; if
// Russian is offered, it is stored over Belarusian and listeners are called once.
void Select(SystemLanguage language, int replacementsLeft) {
  engine::PlayerPrefs::SetInt(LanguageController::kSelectedKey, static_cast<int>(language));
  if (LanguageController::isLanguageEnabled(language)) {
    engine::PlayerPrefs::Save();
    RaiseChanged();
    return;
  }
  std::optional<SystemLanguage> replacement = LanguageController::languagesReplacements().TryGet(language);
  if (replacement && replacementsLeft > 0) return Select(*replacement, replacementsLeft - 1);
  SystemLanguage fallback = LanguageController::languageDefault();
  // The zero is enough here and below, because the language passed on is already offered and the
  // call ends at its first check.
  if (LanguageController::isLanguageEnabled(fallback)) return Select(fallback, 0);
  // Guarantees that front() has an element to return.
  if (LanguageController::languagesEnabled().empty()) LanguageController::setLanguagesEnabled({fallback});
  Select(LanguageController::languagesEnabled().front(), 0);
}

}  // namespace

SystemLanguage LanguageController::languageDefault() {
  State& s = state();
  // Unknown doubles as the mark for not read yet, so setting the default to Unknown makes the next
  // call read the resource again.
  if (s.languageDefault != SystemLanguage::Unknown) return s.languageDefault;
  std::optional<std::string> text = engine::Resources::LoadText(kDefaultResource);
  std::optional<int> number = text ? ParseInteger(*text) : std::nullopt;
  s.languageDefault = number ? LanguageFromNumber(*number) : SystemLanguage::English;
  return s.languageDefault;
}

void LanguageController::setLanguageDefault(SystemLanguage language) {
  state().languageDefault = language;
}

// The reference points into the shared state, so do not keep it across setLanguagesEnabled or
// Reset.
const std::vector<SystemLanguage>& LanguageController::languagesEnabled() {
  State& s = state();
  if (!s.languagesEnabled) s.languagesEnabled = ReadEnabled();
  return *s.languagesEnabled;
}

void LanguageController::setLanguagesEnabled(std::vector<SystemLanguage> languages) {
  state().languagesEnabled = std::move(languages);
}

bool LanguageController::isLanguageEnabled(SystemLanguage language) {
  const std::vector<SystemLanguage>& enabled = languagesEnabled();
  return std::find(enabled.begin(), enabled.end(), language) != enabled.end();
}

LanguageReplacement& LanguageController::languagesReplacements() {
  return state().replacements;
}

SystemLanguage LanguageController::languageSystem() {
  if (state().systemSource) return state().systemSource();
  return LanguageOfEnvironment();
}

void LanguageController::SetLanguageSystemSource(std::function<SystemLanguage()> source) {
  state().systemSource = std::move(source);
}

SystemLanguage LanguageController::languageSelected() {
  if (engine::PlayerPrefs::HasKey(kSelectedKey)) {
    int fallback = static_cast<int>(languageDefault());
    return LanguageFromNumber(engine::PlayerPrefs::GetInt(kSelectedKey, fallback));
  }
  SystemLanguage device = languageSystem();
  // Replacements are not consulted here: a device language that is not offered goes straight to
  // the default. The result is stored without calling the listeners.
  SystemLanguage chosen = isLanguageEnabled(device) ? device : languageDefault();
  engine::PlayerPrefs::SetInt(kSelectedKey, static_cast<int>(chosen));
  engine::PlayerPrefs::Save();
  return chosen;
}

void LanguageController::ChangeLanguage(SystemLanguage language) {
  Select(language, kMostReplacements);
}

std::string LanguageController::GetLocalizedLanguageName(SystemLanguage language) {
  if (language == SystemLanguage::Russian) return "Русский";
  if (language == SystemLanguage::Ukrainian) return "Українська";
  return std::string(LanguageName(language));
}

LanguageController::ListenerId LanguageController::AddOnLanguageChanged(std::function<void()> listener) {
  // Ids start at 1, which leaves 0 free to mean no listener; removing 0 does nothing.
  int id = state().nextListener++;
  state().listeners.emplace(id, std::move(listener));
  return id;
}

void LanguageController::RemoveOnLanguageChanged(ListenerId id) {
  state().listeners.erase(id);
}

// Listeners, their id counter and the stored preference survive this; the replacements return to
// the built-in pair.
void LanguageController::Reset() {
  State& s = state();
  s.languageDefault = SystemLanguage::Unknown;
  s.languagesEnabled.reset();
  s.replacements = LanguageReplacement{{{SystemLanguage::Belarusian, SystemLanguage::Russian}}};
  s.systemSource = nullptr;
}

}  // namespace NimboLocalization
