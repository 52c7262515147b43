#pragma once

#include <cstdint>
#include <string_view>

namespace progress {

// The developer menu's shared switches. With isLevelUnlock set, GameData opens `level`
// when it starts (in memory only; the next save writes it). Off by default.
struct DebugMenu {
  static constexpr int32_t kDefaultLevel = 76;

  static inline bool isLevelUnlock = false;
  static inline int32_t level = kDefaultLevel;

  static void SetUnlock(bool unlock) { isLevelUnlock = unlock; }
  // Takes the text when it is a whole number (an optional sign, then digits that fit in
  // 32 bits); anything else leaves the level as it was. Returns whether it was taken.
  static bool SetUnlockedLevel(std::string_view text);
  // Back to the defaults (switch off, level 76).
  static void Reset();
};

}  // namespace progress
