#pragma once

#include <map>
#include <optional>
#include <vector>

#include "localization/system_language.h"

namespace NimboLocalization {

struct LanguageReplacementItem {
  SystemLanguage from = SystemLanguage::Unknown;
  SystemLanguage to = SystemLanguage::Unknown;
};

// Languages the game does not offer that another one stands in for (Belarusian -> Russian).
class LanguageReplacement {
 public:
  explicit LanguageReplacement(std::vector<LanguageReplacementItem> items = {})
      : replacements(std::move(items)) {}

  std::vector<LanguageReplacementItem> replacements;

  // The language standing in for `from`; the first item for it wins.
  std::optional<SystemLanguage> TryGet(SystemLanguage from);

 private:
  std::optional<std::map<SystemLanguage, SystemLanguage>> _dictionary;
};

}  // namespace NimboLocalization
