#include "localization/localization_serializer.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "kit/nimbo_logger.h"

namespace NimboLocalization {

namespace {

constexpr std::string_view kQuotesPlaceholder = "#%quotes%";

// Left to right, without overlaps. Builds a new text rather than replacing in place, which would
// move the rest of the text once per match (a cell of many doubled quotes took seconds).
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  size_t at = text.find(from);
  if (at == std::string::npos) return;
  std::string replaced;
  replaced.reserve(text.size());
  size_t start = 0;
  for (; at != std::string::npos; at = text.find(from, start)) {
    replaced.append(text, start, at - start);
    replaced.append(to);
    start = at + from.size();
  }
  replaced.append(text, start);
  text = std::move(replaced);
}

// A cell as a problem message quotes it: a long one is cut (at a character boundary), so that a
// damaged table never puts a whole cell into the log.
std::string Shown(std::string_view cell) {
  constexpr size_t kLongest = 60;
  if (cell.size() <= kLongest) return std::string(cell);
  size_t end = kLongest;
  while (end > 0 && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80) --end;
  return fmt::format("{}... ({} bytes)", cell.substr(0, end), cell.size());
}

// Drops a carriage return that ends a row written on Windows.
std::string_view WithoutCarriageReturn(std::string_view row) {
  if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
  return row;
}

// The header's languages; a language named twice keeps its first column only.
std::vector<int> ReadHeader(const std::vector<std::string>& cells, LocalizationTable& table) {
  std::vector<int> columnLanguage(cells.size(), -1);
  std::set<SystemLanguage> seen;
  for (size_t column = 1; column < cells.size(); ++column) {
    SystemLanguage language = LanguageFromName(cells[column]);
    if (!seen.insert(language).second) {
      table.problems.push_back(
          fmt::format("the language \"{}\" of column {} is named twice; the column is left out",
                      Shown(cells[column]), column));
      continue;
    }
    columnLanguage[column] = static_cast<int>(language);
    table.languages.push_back(language);
  }
  return columnLanguage;
}

void ReadRow(const std::vector<std::string>& cells, const std::vector<int>& columnLanguage, size_t rowNumber,
             std::set<std::string>& keys, LocalizationTable& table) {
  const std::string& key = cells[0];
  if (!keys.insert(key).second) {
    table.problems.push_back(
        fmt::format("the key \"{}\" in row {} is given twice; the row is left out", Shown(key), rowNumber));
    return;
  }
  if (cells.size() > columnLanguage.size()) {
    table.problems.push_back(fmt::format("row {} (\"{}\") has {} cells more than the header has languages",
                                         rowNumber, Shown(key), cells.size() - columnLanguage.size()));
  }
  for (size_t column = 1; column < cells.size() && column < columnLanguage.size(); ++column) {
    if (columnLanguage[column] < 0) continue;
    std::string value = cells[column];
    ReplaceAll(value, "\\n", "\n");
    table.records.push_back({static_cast<SystemLanguage>(columnLanguage[column]), key, std::move(value)});
  }
}

// A cell that reads back as written: quoted around a comma, a line feed or a carriage return (a
// carriage return at the end of a row would be taken for a Windows line end), and a line feed
// right after a carriage return written as the escape backslash-n, which the reader would
// otherwise take for a Windows line end too.
std::string CsvCell(const std::string& value) {
  std::string cell = value;
  ReplaceAll(cell, "\"", "\"\"");
  ReplaceAll(cell, "\r\n", "\r\\n");
  if (cell.find_first_of(",\n\r") != std::string::npos) cell = "\"" + cell + "\"";
  return cell;
}

}  // namespace

std::vector<std::string> ReadCsvLine(std::string_view line) {
  std::string marked(line);
  ReplaceAll(marked, "\"\"", kQuotesPlaceholder);
  std::vector<std::string> cells;
  std::string cell;
  bool quoted = false;
  auto finish = [&] {
    ReplaceAll(cell, kQuotesPlaceholder, "\"");
    cells.push_back(std::move(cell));
    cell.clear();
  };
  for (char c : marked) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      finish();
    } else {
      cell.push_back(c);
    }
  }
  if (!cell.empty()) finish();
  return cells;
}

std::vector<std::string> SplitCsvRows(std::string_view text) {
  std::vector<std::string> rows;
  std::string row;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (c == '\n' && quoted) {
      // A line feed written inside a cell; a Windows line end leaves its carriage return behind.
      if (!row.empty() && row.back() == '\r') row.pop_back();
      row += "\\n";
    } else if (c == '\n') {
      rows.emplace_back(WithoutCarriageReturn(row));
      row.clear();
    } else {
      row.push_back(c);
    }
  }
  rows.emplace_back(WithoutCarriageReturn(row));
  return rows;
}

LocalizationTable ParseLocalizationTable(std::string_view text) {
  LocalizationTable table;
  std::vector<std::string> rows = SplitCsvRows(text);
  if (rows.empty()) return table;
  std::vector<int> columnLanguage = ReadHeader(ReadCsvLine(rows[0]), table);
  std::set<std::string> keys;
  for (size_t row = 1; row < rows.size(); ++row) {
    std::vector<std::string> cells = ReadCsvLine(rows[row]);
    if (!cells.empty()) ReadRow(cells, columnLanguage, row + 1, keys, table);
  }
  return table;
}

std::string SerealizeToCsv(const std::vector<SystemLanguage>& languages, const std::vector<std::string>& keys,
                           const std::map<SystemLanguage, std::map<std::string, std::string>>& texts) {
  std::vector<SystemLanguage> header;
  for (SystemLanguage language : languages) {
    if (std::find(header.begin(), header.end(), language) != header.end()) {
      NimboLogger::LogError(fmt::format("DUPLICATE LANG: {}", LanguageName(language)));
      continue;
    }
    header.push_back(language);
  }
  std::string text;
  for (SystemLanguage language : header) text += "," + std::string(LanguageName(language));
  text += "\n";
  for (const std::string& key : keys) {
    text += CsvCell(key);
    for (SystemLanguage language : header) {
      std::string cell;
      if (auto inLanguage = texts.find(language); inLanguage != texts.end()) {
        if (auto found = inLanguage->second.find(key); found != inLanguage->second.end())
          cell = found->second;
      }
      text += "," + CsvCell(cell);
    }
    text += "\n";
  }
  return text + "\n";
}

}  // namespace NimboLocalization
