/*
 * Works out how many lives have come back and how long the next one takes, from values held in
 * Configure and stored in the player preferences. CheckRecoveryTime turns the gap between the
 * recorded instant and now into seconds, and CalculateTimer turns those into lives and a remaining
 * time. The instant then moves up to now, so no second counts twice. LoadLifeInfo has to run
 * before the first save, which would otherwise replace the stored values with whatever Configure
 * held.
 */
#include "progress/lives/lives.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/player_prefs.h"
#include "game/configure.h"
#include "kit/date_time_text.h"

namespace progress {

namespace {

using game::Configure;

std::string Key(std::string_view key) {
  return std::string(key);
}

engine::DateTime Now() {
  return engine::WallClock::Current().UtcNow();
}

}  // namespace

double OneLifeRecoveryTime(const Configure& configure) {
  double seconds = static_cast<double>(configure.lifeRecoveryHour) * 3600 +
                   static_cast<double>(configure.lifeRecoveryMinute) * 60 +
                   static_cast<double>(configure.lifeRecoverySecond);
  return std::max(seconds, 1.0);
}

void CalculateTimer(Configure& configure, double elapsed) {
  int32_t maxLife = std::max(configure.maxLife, 0);
  if (configure.life >= maxLife) {
    configure.life = maxLife;
    configure.timer = 0;
    return;
  }
  double period = OneLifeRecoveryTime(configure);
  double timer = configure.timer;
  // The test is written as a negation so that a NaN timer also starts a full period.
  if (!(timer > 0) || timer > period) timer = period;
  double e = std::isfinite(elapsed) ? std::max(elapsed, 0.0) : 0.0;
  if (e < timer) {
    configure.timer = static_cast<float>(timer - e);
    return;
  }
  // With a period of 1800, a timer of 600 and 4500 seconds elapsed, 3900 remain after the first
  // life. That gives 1 + floor(3900 / 1800) = 3 lives, and the timer becomes 1800 - 300 = 1500.
  e -= timer;
  // One life when the timer ran out, one more for every whole period after that.
  double gained = 1 + std::floor(e / period);
  double missing = static_cast<double>(maxLife - std::max(configure.life, 0));
  // Compared as doubles before the cast below, since a very long absence can give a count beyond
  // int32.
  if (gained >= missing) {
    configure.life = maxLife;
    configure.timer = 0;
    return;
  }
  configure.life = std::max(configure.life, 0) + static_cast<int32_t>(gained);
  configure.timer = static_cast<float>(period - std::fmod(e, period));
}

std::optional<engine::DateTime> ReadExitDateTime(const std::string& text) {
  std::optional<engine::DateTime> read = NimboKit::ParseDateTime(text);
  // The zero instant is how an unset value reads.
  if (!read || read->ticks <= 0) return std::nullopt;
  return read;
}

bool CheckRecoveryTime(Configure& configure, engine::DateTime now) {
  std::optional<engine::DateTime> since = ReadExitDateTime(configure.exitDateTime);
  double elapsed = since ? std::max(now.SecondsSince(*since), 0.0) : 0.0;
  CalculateTimer(configure, elapsed);
  // Moved even when no life came back: the timer has just been lowered to match now, and an older
  // instant would count the same time again.
  configure.exitDateTime = NimboKit::FormatDateTime(now);
  return configure.life < configure.maxLife;
}

void AddLife(int32_t lives) {
  Configure& configure = Configure::instance();
  if (lives <= 0 || configure.life >= configure.maxLife) return;  // nothing changes, nothing is written
  // Summed in 64 bits so that a large grant cannot overflow before the cap applies.
  int64_t total = static_cast<int64_t>(std::max(configure.life, 0)) + lives;
  configure.life = static_cast<int32_t>(std::min<int64_t>(total, configure.maxLife));
  // Below the maximum the timer under way is kept, so a grant does not restart the wait.
  if (configure.life >= configure.maxLife) configure.timer = 0;
  SaveLifeInfo();
}

void ReduceLife() {
  Configure& configure = Configure::instance();
  engine::DateTime now = Now();
  // The values are brought up to now first, so that the time before counts as it should.
  CheckRecoveryTime(configure, now);
  // Read before the decrement, because only a spend from full starts a new period; with lives
  // already missing the current wait goes on.
  bool wasFull = configure.life >= configure.maxLife;
  configure.life = std::max(configure.life - 1, 0);
  if (wasFull && configure.life < configure.maxLife)
    configure.timer = static_cast<float>(OneLifeRecoveryTime(configure));
  configure.exitDateTime = NimboKit::FormatDateTime(now);
  SaveLifeInfo();
}

void SaveLifeInfo() {
  const Configure& configure = Configure::instance();
  engine::PlayerPrefs::SetFloat(Key(Configure::stringTimer), configure.timer);
  engine::PlayerPrefs::SetInt(Key(Configure::stringLife), configure.life);
  // The instant the values refer to; one never set is now.
  std::string since =
      ReadExitDateTime(configure.exitDateTime) ? configure.exitDateTime : NimboKit::FormatDateTime(Now());
  engine::PlayerPrefs::SetString(Key(Configure::exit_date_time), since);
  engine::PlayerPrefs::Save();
}

void LoadLifeInfo() {
  Configure& configure = Configure::instance();
  // Nothing stored reads as full lives, which is also what the next run reads: no need to write.
  if (!engine::PlayerPrefs::HasKey(Key(Configure::stringLife))) {
    configure.life = configure.maxLife;
    configure.timer = 0;
    configure.exitDateTime = NimboKit::FormatDateTime(Now());
    return;
  }
  configure.life = std::clamp(engine::PlayerPrefs::GetInt(Key(Configure::stringLife), configure.maxLife), 0,
                              std::max(configure.maxLife, 0));
  float timer = engine::PlayerPrefs::GetFloat(Key(Configure::stringTimer), 0);
  // A NaN or infinite stored timer becomes 0, which CalculateTimer takes as the start of a fresh
  // period.
  configure.timer = std::isfinite(timer) ? std::max(timer, 0.0f) : 0.0f;
  configure.exitDateTime = engine::PlayerPrefs::GetString(Key(Configure::exit_date_time), "");
  if (configure.life >= configure.maxLife) configure.timer = 0;
}

std::string LifeTimerText(const Configure& configure) {
  if (configure.life >= configure.maxLife) return fmt::format("{0}/{0}", configure.maxLife);
  // Whole seconds still to wait, rounded up: a fresh period reads 30:00, the last second 00:01.
  auto total = static_cast<int64_t>(std::ceil(std::max(configure.timer, 0.0f)));
  // For example, 3725 seconds split into 1, 2 and 5, shown as 01:02:05, or as 62:05 when the
  // configured hours are 0.
  int64_t h = total / 3600, m = (total - 3600 * h) / 60, s = total - 3600 * h - 60 * m;
  if (configure.lifeRecoveryHour >= 1) return fmt::format("{:02}:{:02}:{:02}", h, m, s);
  return fmt::format("{:02}:{:02}", m + 60 * h, s);
}

}  // namespace progress
