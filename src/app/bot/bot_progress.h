#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace app {

// The progress line of a long bot run on standard error: levels and games done, the rate and
// the time left, rewritten in place. Shown when standard error is a terminal, or once the run
// has taken a few seconds; standard output stays clean.
class BotProgress {
 public:
  BotProgress(std::FILE* err, int32_t levels, int64_t games);
  void LevelStarted(int32_t level);
  void GameDone();
  void LevelDone();
  // Ends the line, when one was shown.
  void Finish();

 private:
  void Show(bool force);
  double Elapsed() const;

  std::FILE* err_;
  bool terminal_ = false;
  bool shown_ = false;
  int32_t levels_ = 0, levelsDone_ = 0, level_ = 0;
  int64_t games_ = 0, gamesDone_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double lastShown_ = -1;
};

}  // namespace app
