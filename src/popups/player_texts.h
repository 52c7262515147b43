#pragma once

// Every text the player reads, by its localization key. The string table answers (the source set
// at start-up); a key it lacks answers its English default from one table here.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace popups {

// The localized text of a key ("txt_level"); its English default when the source has none; the
// key itself (logged) for a key that is in no table.
std::string PlayerText(std::string_view key);
// The text with "{0}", "{1}" ... replaced by the arguments ("txt_level", "12" -> "Level 12").
std::string PlayerText(std::string_view key, std::string_view first);
std::string PlayerText(std::string_view key, std::string_view first, std::string_view second);

// Where localized texts come from (the localization controller); unset, the English defaults
// answer. Answers nothing for a key it does not know.
using PlayerTextSource = std::function<std::optional<std::string>(std::string_view key)>;
void SetPlayerTextSource(PlayerTextSource source);

// The English default of a key, or nothing.
std::optional<std::string_view> EnglishText(std::string_view key);

}  // namespace popups
