// Reading and writing the string table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/localization_serializer.h"

namespace {

using NimboLocalization::LocalizationTable;
using NimboLocalization::ParseLocalizationTable;
using NimboLocalization::ReadCsvLine;
using NimboLocalization::SystemLanguage;
using Cells = std::vector<std::string>;

std::string ValueOf(const LocalizationTable& table, const std::string& key, SystemLanguage language) {
  for (const auto& record : table.records) {
    if (record.key == key && record.language == language) return record.value;
  }
  return "<none>";
}

TEST(ReadCsvLine, SplitsCellsAsTheTableIsWritten) {
  struct Case {
    const char* line;
    Cells cells;
  };
  // Inside quotes a comma belongs to the cell and a doubled quote stands for one: "say ""hi"",
  // then go" is a single cell reading say "hi", then go. An empty line gives no cells at all, not
  // one empty cell.
  const Case cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"key,\"one, two\"", {"key", "one, two"}},
      {"key,\"say \"\"hi\"\", then go\",x", {"key", "say \"hi\", then go", "x"}},
      {"key,x,\"last, \"\"quoted\"\"\"", {"key", "x", "last, \"quoted\""}},
      {"key,a,", {"key", "a"}},  // a row ending with a comma has no empty last cell
      {"key,,b", {"key", "", "b"}},
      {",English,German", {"", "English", "German"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadCsvLine(c.line), c.cells) << c.line;
}

TEST(ParseLocalizationTable, ReadsQuotedLinesEscapesAndHeaderNamesInAnyCase) {
  // The second row mixes three ways to write a line break: a plain one inside quotes, a backslash
  // followed by n, and a carriage return with line feed inside quotes. All three must come out as
  // a single "\n". The blank line further down is skipped without being reported.
  LocalizationTable table = ParseLocalizationTable(
      ",English,german,RUSSIAN\r\n"
      "txt_hi,Hello,Hallo,Привет\r\n"
      "txt_two_lines,\"First\nSecond\",Erste\\nZweite,\"Первая\r\nВторая\"\n"
      "\n"
      "txt_comma,\"a, b\",\"c, \"\"d\"\"\",e\n");
  EXPECT_TRUE(table.problems.empty());
  EXPECT_EQ(table.languages,
            (std::vector{SystemLanguage::English, SystemLanguage::German, SystemLanguage::Russian}));
  EXPECT_EQ(ValueOf(table, "txt_hi", SystemLanguage::Russian), "Привет");
  EXPECT_EQ(ValueOf(table, "txt_two_lines", SystemLanguage::English), "First\nSecond");
  EXPECT_EQ(ValueOf(table, "txt_two_lines", SystemLanguage::German), "Erste\nZweite");
  EXPECT_EQ(ValueOf(table, "txt_two_lines", SystemLanguage::Russian), "Первая\nВторая");
  EXPECT_EQ(ValueOf(table, "txt_comma", SystemLanguage::German), "c, \"d\"");
  // Three keys in three languages make nine records, so neither the blank line nor the quoted line
  // breaks have added any.
  EXPECT_EQ(table.records.size(), 9u);
}

TEST(ParseLocalizationTable, RejectsTheLaterOfTwiceNamedLanguagesAndKeysAndDropsExtraCells) {
  // The header has five language columns, while the first row carries six cells after its key, one
  // too many. Klingon becomes the Unknown language, which makes Elvish a second Unknown column and
  // therefore a duplicate.
  LocalizationTable table = ParseLocalizationTable(
      ",English,Klingon,German,english,Elvish\n"
      "txt_a,A,k,A-de,A-again,e,extra\n"
      "txt_b,B\n"
      "txt_a,second A\n");
  // The second English column and the second unknown name are left out.
  EXPECT_EQ(table.languages,
            (std::vector{SystemLanguage::English, SystemLanguage::Unknown, SystemLanguage::German}));
  EXPECT_EQ(ValueOf(table, "txt_a", SystemLanguage::English), "A");
  EXPECT_EQ(ValueOf(table, "txt_a", SystemLanguage::German), "A-de");
  // This row stops after its English cell. Short rows are allowed, which is why the count below
  // has no problem for it.
  EXPECT_EQ(ValueOf(table, "txt_b", SystemLanguage::English), "B");
  ASSERT_EQ(table.problems.size(), 4u);
  EXPECT_NE(table.problems[0].find("\"english\""), std::string::npos);
  EXPECT_NE(table.problems[1].find("\"Elvish\""), std::string::npos);
  EXPECT_NE(table.problems[2].find("1 cells more"), std::string::npos);
  // Rows are counted from the header as row 1, so the repeated key in the third data row is
  // reported in row 4.
  EXPECT_NE(table.problems[3].find("\"txt_a\" in row 4"), std::string::npos);
}

TEST(ParseLocalizationTable, QuotesAHugeCellShortInItsProblem) {
  // The cell is 4 + 20000 = 20004 bytes long. It causes three problems: a second unknown language,
  // a row with four cells for three columns, and a repeated key. Each message must quote only the
  // start of the cell and give its full size.
  const std::string huge = "txt_" + std::string(20000, 'x');
  LocalizationTable table = ParseLocalizationTable(",English," + huge + "," + huge + "\n" + huge +
                                                   ",A,B,C,D\n" + huge + ",again\n");
  ASSERT_EQ(table.problems.size(), 3u);
  for (const std::string& problem : table.problems) {
    EXPECT_LT(problem.size(), 200u);
    EXPECT_NE(problem.find("\"txt_xxx"), std::string::npos) << problem;
    EXPECT_NE(problem.find("(20004 bytes)"), std::string::npos) << problem;
  }
}

TEST(SerealizeToCsv, WritesWhatTheReaderReadsBack) {
  std::map<SystemLanguage, std::map<std::string, std::string>> texts = {
      {SystemLanguage::English, {{"txt_a", "Plain"}, {"txt_b", "Say \"hi\", now"}, {"txt_c", "Two\nlines"}}},
      {SystemLanguage::Japanese, {{"txt_a", "ふつう"}}},
  };
  // English is asked for twice but must get one column, since the reader would report the second
  // as a duplicate. Japanese has no text for two of the keys, so their rows end in an empty cell.
  std::string csv = NimboLocalization::SerealizeToCsv(
      {SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::English},
      {"txt_a", "txt_b", "txt_c"}, texts);
  EXPECT_EQ(csv.substr(0, csv.find('\n')), ",English,Japanese");
  EXPECT_EQ(csv.substr(csv.size() - 2), "\n\n");
  LocalizationTable table = ParseLocalizationTable(csv);
  EXPECT_TRUE(table.problems.empty());
  EXPECT_EQ(ValueOf(table, "txt_b", SystemLanguage::English), "Say \"hi\", now");
  EXPECT_EQ(ValueOf(table, "txt_c", SystemLanguage::English), "Two\nlines");
  EXPECT_EQ(ValueOf(table, "txt_a", SystemLanguage::Japanese), "ふつう");
  // An empty last cell is not read: lookups fall back to the default language.
  EXPECT_EQ(ValueOf(table, "txt_b", SystemLanguage::Japanese), "<none>");
}

TEST(SerealizeToCsv, KeepsCarriageReturnsThatAreNoLineEnds) {
  // Each as read from a table: "x\r," in a row, and "\r\n" written as a carriage return and the escape.
  std::map<SystemLanguage, std::map<std::string, std::string>> texts = {
      {SystemLanguage::English, {{"txt_cr", "x\r"}, {"txt_crlf", "a\r\nb"}, {"txt_both", "c,\r"}}},
  };
  // "x\r" is the last cell of its row, so written bare its carriage return would meet the row's
  // line feed and read as a line end. In "a\r\nb" a quoted pair would be read back as "\n" alone.
  // "c,\r" needs its comma protected as well as its final carriage return.
  LocalizationTable table = ParseLocalizationTable(NimboLocalization::SerealizeToCsv(
      {SystemLanguage::English}, {"txt_cr", "txt_crlf", "txt_both"}, texts));
  EXPECT_TRUE(table.problems.empty());
  EXPECT_EQ(ValueOf(table, "txt_cr", SystemLanguage::English), "x\r");
  EXPECT_EQ(ValueOf(table, "txt_crlf", SystemLanguage::English), "a\r\nb");
  EXPECT_EQ(ValueOf(table, "txt_both", SystemLanguage::English), "c,\r");
}

}  // namespace
