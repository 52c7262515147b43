#pragma once

// The desktop's language, read from its locale settings.

#include <optional>
#include <string_view>

#include "localization/system_language.h"

namespace NimboLocalization {

// The language of a locale name ("de_DE.UTF-8", "pt-BR", "zh_TW"); Unknown for "C", "POSIX",
// an empty name or a language the list lacks.
SystemLanguage LanguageFromLocale(std::string_view locale);
// The language of the first set of LC_ALL, LC_MESSAGES and LANG.
SystemLanguage LanguageOfEnvironment();
// A language given by name ("japanese", any case) or by number ("22"); nothing for anything else.
std::optional<SystemLanguage> ParseLanguageArgument(std::string_view text);

}  // namespace NimboLocalization
