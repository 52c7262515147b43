/*
 * Keeps a one-line status from the counts its owner feeds in. Each event updates its figure and
 * calls Show(false), which may skip drawing; Finish forces the last figures out and ends the line.
 */
#include "app/bot/bot_progress.h"

#include <unistd.h>

#include <string>

namespace app {

namespace {
// A run that has not ended by then counts as long.
constexpr double kLongRunSeconds = 2;
constexpr double kRedrawSeconds = 0.25;
}  // namespace

BotProgress::BotProgress(std::FILE* err, int32_t levels, int64_t games)
    : err_(err), terminal_(err && ::isatty(::fileno(err)) == 1), levels_(levels), games_(games) {}

double BotProgress::Elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void BotProgress::LevelStarted(int32_t level) {
  level_ = level;
  Show(false);
}

void BotProgress::GameDone() {
  ++gamesDone_;
  Show(false);
}

void BotProgress::LevelDone() {
  ++levelsDone_;
  Show(false);
}

void BotProgress::Show(bool force) {
  if (!err_) return;
  double elapsed = Elapsed();
  // lastShown_ starts at -1, so the first call on a terminal passes the 0.25 s limit.
  if (!force && (elapsed - lastShown_ < kRedrawSeconds || (!terminal_ && elapsed < kLongRunSeconds))) return;
  lastShown_ = elapsed;
  // 100 of 300 games in 4 s give 25 games/s and 200 / 25 = 8 s left; until a game is done the time
  // stays blank.
  double rate = elapsed > 0 ? static_cast<double>(gamesDone_) / elapsed : 0;
  std::string left =
      rate > 0 ? std::to_string(static_cast<int64_t>(static_cast<double>(games_ - gamesDone_) / rate + 0.5)) +
                     " s left"
               : "";
  std::fprintf(err_, "\rcrumblix-sim bot: level %d, %d/%d levels, %lld/%lld games, %.0f games/s, %s   ",
               level_, levelsDone_, levels_, static_cast<long long>(gamesDone_),
               static_cast<long long>(games_), rate, left.c_str());
  std::fflush(err_);
  shown_ = true;
}

void BotProgress::Finish() {
  // With a null stream shown_ stays false, so err_ is not touched below.
  if (!shown_) return;
  Show(true);
  std::fputc('\n', err_);
  std::fflush(err_);
}

}  // namespace app
