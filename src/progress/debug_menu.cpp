/*
 * Turns text into the developer menu's level and restores its defaults.
 */
#include "progress/debug_menu.h"

#include <charconv>

namespace progress {

bool DebugMenu::SetUnlockedLevel(std::string_view text) {
  // std::from_chars accepts a minus but no plus, so the plus is stripped here; "+-5" would
  // otherwise pass as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
  level = value;
  return true;
}

void DebugMenu::Reset() {
  isLevelUnlock = false;
  level = kDefaultLevel;
}

}  // namespace progress
