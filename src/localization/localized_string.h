#pragma once

#include <string>

#include "localization/system_language.h"

namespace NimboLocalization {

// One translated text of the string table.
struct LocalizedString {
  SystemLanguage language = SystemLanguage::Unknown;
  std::string key;
  std::string value;
};

}  // namespace NimboLocalization
