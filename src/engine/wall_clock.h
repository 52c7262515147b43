#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// A calendar instant as a tick count of 100-nanosecond units since 0001-01-01 00:00, the
// form the game stores ("..._dt" keys, "LastFreeTurnTimeTicks").
struct DateTime {
  int64_t ticks = 0;

  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

  static DateTime FromUnixSeconds(int64_t seconds) { return {kUnixEpochTicks + seconds * kTicksPerSecond}; }
  int64_t ToUnixSeconds() const { return (ticks - kUnixEpochTicks) / kTicksPerSecond; }
  double SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
  }
  DateTime AddSeconds(double seconds) const {
    return {ticks + static_cast<int64_t>(seconds * static_cast<double>(kTicksPerSecond))};
  }
  auto operator<=>(const DateTime&) const = default;
};

// The injectable source of "now". The window uses the system clock; tests and the sim
// use a simulated clock that starts at a fixed instant and moves with simulated time.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual DateTime UtcNow() const = 0;
  // Local time: UTC shifted by the offset of the machine (or of the simulated zone).
  virtual DateTime Now() const = 0;

  static WallClock& Current();
  static void SetCurrent(std::shared_ptr<WallClock> clock);
};

class SystemWallClock : public WallClock {
 public:
  DateTime UtcNow() const override;
  DateTime Now() const override;
};

// Starts at `start` and advances with the engine's unscaled frame time, plus whatever a
// test adds with Advance().
class SimulatedWallClock : public WallClock {
 public:
  explicit SimulatedWallClock(DateTime start, int64_t utcOffsetSeconds = 0)
      : start_(start), utcOffsetSeconds_(utcOffsetSeconds) {}
  DateTime UtcNow() const override;
  DateTime Now() const override;
  void Advance(double seconds) { extraTicks_ += static_cast<int64_t>(seconds * DateTime::kTicksPerSecond); }
  void Set(DateTime utc);

 private:
  DateTime start_;
  int64_t utcOffsetSeconds_;
  int64_t extraTicks_ = 0;
};

}  // namespace engine
