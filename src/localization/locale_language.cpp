/*
 * Turns locale names, environment settings and typed arguments into listed languages.
 * LanguageOfEnvironment picks a variable and passes it to LanguageFromLocale, which cuts the text
 * into a language code and a remainder and searches the code table. Unknown is the answer for a
 * locale that matches nothing, while ParseLanguageArgument returns no value for bad input, so that
 * Unknown itself can still be asked for.
 */
#include "localization/locale_language.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>

namespace NimboLocalization {

namespace {

// ISO 639-1 codes of the listed languages; Chinese is settled by its region or script.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

std::string Lower(std::string_view text) {
  std::string lower;
  // The cast to unsigned char matters: tolower is undefined for negative values, which bytes above
  // 127 would give where char is signed.
  for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return lower;
}

// Expects lower-case text. For "zh-Hant-HK" the rest is "hant-hk", which gives Traditional; "cn"
// or an empty rest gives Simplified.
SystemLanguage Chinese(std::string_view rest) {
  for (std::string_view traditional : {"tw", "hk", "mo", "hant"}) {
    if (rest.find(traditional) != std::string_view::npos) return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::ChineseSimplified;
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
  // Drops the encoding and modifier: "pt_BR.UTF-8" becomes "pt_br", then code "pt" and rest "br",
  // which gives Portuguese. Without a separator the whole name is the code.
  std::string name = Lower(locale.substr(0, locale.find_first_of(".@")));
  size_t split = name.find_first_of("_-");
  std::string code = name.substr(0, split);
  std::string rest = split == std::string::npos ? "" : name.substr(split + 1);
  if (code == "zh") return Chinese(rest);
  for (const auto& [known, language] : kCodes) {
    if (code == known) return language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage LanguageOfEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is set and not empty decides, even when its locale gives Unknown;
    // later ones are then not tried.
    if (value && *value) return LanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

std::optional<SystemLanguage> ParseLanguageArgument(std::string_view text) {
  int number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Only text that is a number to its last character is taken as one; "12abc" or a value too big
  // for int goes on to the name lookup.
  if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
    // Valid numbers run from 0 to kLanguageCount - 1, so "-1" is refused.
    if (number < 0 || number >= kLanguageCount) return std::nullopt;
    return LanguageFromNumber(number);
  }
  SystemLanguage named = LanguageFromName(text);
  // Unknown from the lookup means either no match or a real request for it; only the word
  // "unknown", in any letter case, counts as the latter.
  if (named == SystemLanguage::Unknown && Lower(text) != "unknown") return std::nullopt;
  return named;
}

}  // namespace NimboLocalization
