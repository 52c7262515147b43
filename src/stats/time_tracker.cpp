/*
 * Times one stretch of play by the wall clock. Every stop variant goes through StopTimer, which
 * ends the count, so a second stop gives 0.
 */
#include "stats/time_tracker.h"

#include <fmt/format.h>

#include <algorithm>

#include "kit/nimbo_logger.h"

namespace stats {

void TimeTracker::StartTimer() {
  _timeStart = engine::WallClock::Current().UtcNow();
  isCounting_ = true;
}

double TimeTracker::StopTimer() {
  if (!isCounting_) return 0;
  isCounting_ = false;
  return std::max(0.0, engine::WallClock::Current().UtcNow().SecondsSince(_timeStart));
}

int32_t TimeTracker::StopTimer_Seconds() {
  // Capped before the cast, which is undefined for a double out of range; 90.9 gives 90.
  return static_cast<int32_t>(std::min(StopTimer(), 2147483647.0));
}

float TimeTracker::StopTimer_SecondsFloat() {
  return static_cast<float>(StopTimer());
}

void TimeTracker::StopTimerAndLogLevel(int32_t level) {
  NimboLogger::Log(fmt::format("TimeTracker: level {} played for {:.1f} s", level, StopTimer()));
}

}  // namespace stats
