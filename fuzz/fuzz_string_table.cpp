// The string table (NimboLocalization/langs.csv): loaded as the game loads it, looked up, then
// written back as the editor tool writes it and read again, which must give the same texts (a
// missing text is written as an empty cell, and an empty cell reads as no text).

#include <map>
#include <string>

#include "engine/resources.h"
#include "kit/nimbo_logger_settings.h"
#include "localization/localization_controller.h"
#include "localization/localization_serializer.h"
#include "support.h"

namespace {

using NimboLocalization::LocalizationTable;
using NimboLocalization::SystemLanguage;
using Texts = std::map<SystemLanguage, std::map<std::string, std::string>>;

// The texts of the table by language and key, empty ones left out.
Texts TextsOf(const LocalizationTable& table) {
  Texts texts;
  for (const auto& record : table.records)
    if (!record.value.empty()) texts[record.language][record.key] = record.value;
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  static bool rooted = false;
  if (!rooted) {
    rooted = true;
    NimboLoggerSettings::i();  // from the shipped bundle, before the table gets a folder of its own
    engine::Resources::SetRoot(fuzz::ScratchFolder() / "resources");
  }
  std::string_view text = fuzz::AsText(data, size);
  fuzz::WriteScratchFile("resources/NimboLocalization/langs.csv", text);
  using NimboLocalization::LocalizationController;
  LocalizationController::Load();
  std::vector<std::string> keys = LocalizationController::Keys();
  if (!keys.empty()) {
    LocalizationController::GetLocalized(keys.front(), SystemLanguage::English);
    LocalizationController::GetLocalized(keys.back(), SystemLanguage::Japanese);
  }

  LocalizationTable table = NimboLocalization::ParseLocalizationTable(text);
  fuzz::Require(table.languages == LocalizationController::languages(),
                "the loaded table has other languages");
  std::string written = NimboLocalization::SerealizeToCsv(table.languages, keys, TextsOf(table));
  LocalizationTable again = NimboLocalization::ParseLocalizationTable(written);
  fuzz::Require(again.problems.empty(), "a written table reads with problems");
  fuzz::Require(again.languages == table.languages, "a written table reads with other languages");
  fuzz::Require(TextsOf(again) == TextsOf(table), "a written table reads back with other texts");
  return 0;
}
