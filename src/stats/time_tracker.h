#pragma once

#include <cstdint>

#include "engine/wall_clock.h"
#include "kit/singleton_mono.h"

namespace stats {

// Measures how long a level is played: started when the level popup's play is pressed,
// stopped at the level's end, where the time is written to the log (it is reported nowhere).
class TimeTracker : public SingletonMono<TimeTracker> {
 public:
  static constexpr const char* kName = "TimeTracker";

  void StartTimer();
  // Seconds since the start (none when not counting; a clock set back counts as no time).
  double StopTimer();
  int32_t StopTimer_Seconds();
  float StopTimer_SecondsFloat();
  void StopTimerAndLogLevel(int32_t level);

  bool isCounting() const { return isCounting_; }

 private:
  engine::DateTime _timeStart;
  bool isCounting_ = false;
};

}  // namespace stats
