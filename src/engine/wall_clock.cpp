/*
 * Supplies the current date and time through one replaceable process-wide clock, which either
 * reads the operating system or adds engine time to a start instant.
 */
#include "engine/wall_clock.h"

#include <chrono>
#include <ctime>

#include "engine/time.h"

namespace engine {

namespace {
std::shared_ptr<WallClock>& CurrentClock() {
  static std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
  return clock;
}

// Converts the running total, not each frame, so truncation never adds up: 100,000 engine ticks
// give 166,666.
int64_t EngineUnscaledDateTicks() {
  // Engine ticks (1/6,000,000 s) to calendar ticks (1/10,000,000 s), exactly.
  return Time::unscaledTicks() * DateTime::kTicksPerSecond / kTicksPerSecond;
}
}  // namespace

WallClock& WallClock::Current() {
  return *CurrentClock();
}

// Null restores the system clock. A reference from Current() does not keep the old clock alive.
void WallClock::SetCurrent(std::shared_ptr<WallClock> clock) {
  CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

DateTime SystemWallClock::UtcNow() const {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  auto hundredNanos =
      std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since);
  return {DateTime::kUnixEpochTicks + hundredNanos.count()};
}

// The offset is looked up for this very instant, so daylight saving is included; fractions of a
// second are kept.
DateTime SystemWallClock::Now() const {
  DateTime utc = UtcNow();
  std::time_t seconds = static_cast<std::time_t>(utc.ToUnixSeconds());
  std::tm local{};
  localtime_r(&seconds, &local);
  return {utc.ticks + static_cast<int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond};
}

DateTime SimulatedWallClock::UtcNow() const {
  return {start_.ticks + EngineUnscaledDateTicks() + extraTicks_};
}

DateTime SimulatedWallClock::Now() const {
  return {UtcNow().ticks + utcOffsetSeconds_ * DateTime::kTicksPerSecond};
}

// Solves UtcNow() for extraTicks_, so the clock reads utc at once and runs on from there; earlier
// Advance() amounts are replaced.
void SimulatedWallClock::Set(DateTime utc) {
  extraTicks_ = utc.ticks - start_.ticks - EngineUnscaledDateTicks();
}

}  // namespace engine
