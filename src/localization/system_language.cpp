/*
 * Converts between a language, its number and its English name, using one constant table indexed
 * by the language's number. Number to name is a range check followed by direct indexing; name to
 * language is a scan of the same table. Whatever matches nothing comes out as Unknown, so callers
 * get a listed value and no error.
 */
#include "localization/system_language.h"

#include <array>
#include <cctype>

namespace NimboLocalization {

namespace {

// The position must equal the enum's number: index 22 is "Japanese" and the last, 42, is
// "Unknown". Too many names fail to compile, but too few leave empty names at the end, and a
// swapped pair goes unnoticed. A new language therefore needs its enum value, kLanguageCount and
// its place here changed together.
constexpr std::array<std::string_view, kLanguageCount> kNames = {"Afrikaans",
                                                                 "Arabic",
                                                                 "Basque",
                                                                 "Belarusian",
                                                                 "Bulgarian",
                                                                 "Catalan",
                                                                 "Chinese",
                                                                 "Czech",
                                                                 "Danish",
                                                                 "Dutch",
                                                                 "English",
                                                                 "Estonian",
                                                                 "Faroese",
                                                                 "Finnish",
                                                                 "French",
                                                                 "German",
                                                                 "Greek",
                                                                 "Hebrew",
                                                                 "Hungarian",
                                                                 "Icelandic",
                                                                 "Indonesian",
                                                                 "Italian",
                                                                 "Japanese",
                                                                 "Korean",
                                                                 "Latvian",
                                                                 "Lithuanian",
                                                                 "Norwegian",
                                                                 "Polish",
                                                                 "Portuguese",
                                                                 "Romanian",
                                                                 "Russian",
                                                                 "SerboCroatian",
                                                                 "Slovak",
                                                                 "Slovenian",
                                                                 "Spanish",
                                                                 "Swedish",
                                                                 "Thai",
                                                                 "Turkish",
                                                                 "Ukrainian",
                                                                 "Vietnamese",
                                                                 "ChineseSimplified",
                                                                 "ChineseTraditional",
                                                                 "Unknown"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Besides being a quick way out, this keeps the loop, bounded by a's length, from reading past
  // the end of b.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, which bytes above 127 become where
    // char is signed; hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

SystemLanguage LanguageFromNumber(int number) {
  // The cast alone would accept any int, since the enum has a fixed underlying type. 0 to 42 pass;
  // -1 and 43 become Unknown.
  if (number < 0 || number >= kLanguageCount) return SystemLanguage::Unknown;
  return static_cast<SystemLanguage>(number);
}

std::string_view LanguageName(SystemLanguage language) {
  // Going through the range check keeps the index inside the table: a stray value of 99 turns into
  // 42 and reads "Unknown".
  return kNames[static_cast<size_t>(LanguageFromNumber(static_cast<int>(language)))];
}

// The whole name must match: "chinese" gives 6 and "chinesesimplified" 40, but "chin" or a name
// with a space around it gives Unknown. The name "Unknown" matches at 42, so the result doesn't
// tell it apart from a failed search.
SystemLanguage LanguageFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (SameIgnoringCase(kNames[i], name)) return static_cast<SystemLanguage>(i);
  }
  return SystemLanguage::Unknown;
}

}  // namespace NimboLocalization
