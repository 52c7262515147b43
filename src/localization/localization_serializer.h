#pragma once

// Reads and writes the string table "langs.csv": a header row (an ignored cell, then one
// language name per column) and one row per key with its text in each language.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localization/localized_string.h"

namespace NimboLocalization {

struct LocalizationTable {
  std::vector<SystemLanguage> languages;  // the header's columns, rejected ones left out
  std::vector<LocalizedString> records;   // one per accepted key and column
  // The data errors met: a language named twice, a key given twice, a row longer than the header.
  // The later column or row is rejected, extra cells are dropped.
  std::vector<std::string> problems;
};

// The cells of one row: quotes toggle the quoted state and are dropped, a doubled quote stands
// for one quote character, commas inside quotes belong to the cell; an empty last cell is dropped.
std::vector<std::string> ReadCsvLine(std::string_view line);
// The rows of the text: line feeds inside quotes become the two characters backslash and n.
std::vector<std::string> SplitCsvRows(std::string_view text);
LocalizationTable ParseLocalizationTable(std::string_view text);

// The table as text: languages in the given order (one named twice is logged and kept once), keys
// in the given order, a missing text as an empty cell.
std::string SerealizeToCsv(const std::vector<SystemLanguage>& languages, const std::vector<std::string>& keys,
                           const std::map<SystemLanguage, std::map<std::string, std::string>>& texts);

}  // namespace NimboLocalization
