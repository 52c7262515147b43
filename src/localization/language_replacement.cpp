#include "localization/language_replacement.h"

namespace NimboLocalization {

std::optional<SystemLanguage> LanguageReplacement::TryGet(SystemLanguage from) {
  if (!_dictionary) {
    _dictionary.emplace();
    for (const LanguageReplacementItem& item : replacements) _dictionary->emplace(item.from, item.to);
  }
  auto found = _dictionary->find(from);
  if (found == _dictionary->end()) return std::nullopt;
  return found->second;
}

}  // namespace NimboLocalization
