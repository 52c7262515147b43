/*
 * Keeps the time of the last free spin in the preferences and works out the next one from it, with
 * the current time passed in by the caller.
 */
#include "progress/rewards/free_spin_schedule.h"

#include <algorithm>

#include "engine/player_prefs.h"
#include "kit/nimbo_logger.h"
#include "progress/rewards/reward_time_forms.h"

namespace progress {

namespace {
constexpr int64_t kSpinWeekSeconds = 7 * 24 * 3600;
}

std::optional<engine::DateTime> LastFreeTurnTime() {
  if (!engine::PlayerPrefs::HasKey(LAST_FREE_TURN_TIME_NAME)) return std::nullopt;
  return ParseTicks(engine::PlayerPrefs::GetString(LAST_FREE_TURN_TIME_NAME));
}

void StoreLastFreeTurnTime(engine::DateTime utc) {
  engine::PlayerPrefs::SetString(LAST_FREE_TURN_TIME_NAME, FormatTicks(utc));
}

void EnsureLastFreeTurnTime(engine::DateTime now) {
  if (LastFreeTurnTime()) return;
  if (engine::PlayerPrefs::HasKey(LAST_FREE_TURN_TIME_NAME))
    NimboLogger::Log("FortuneWheel: the stored free-spin time cannot be read; a free spin is due");
  // A week is longer than the wheel's default period of 24 hours, so NextFreeTurnTime then falls
  // in the past.
  StoreLastFreeTurnTime(now.AddSeconds(-static_cast<double>(kSpinWeekSeconds)));
  engine::PlayerPrefs::Save();
}

engine::DateTime NextFreeTurnTime(engine::DateTime last, engine::DateTime now, int64_t periodSeconds) {
  // Last at 12:00, now 10:00 and a 24-hour period make it due at 10:00 tomorrow, so the wait is at
  // most one period.
  return std::min(last, now).AddSeconds(static_cast<double>(periodSeconds));
}

int64_t SecondsUntil(engine::DateTime due, engine::DateTime now) {
  int64_t left = due.ticks - now.ticks;
  if (left <= 0) return 0;
  // A single tick left still counts as one second.
  return (left + engine::DateTime::kTicksPerSecond - 1) / engine::DateTime::kTicksPerSecond;
}

}  // namespace progress
