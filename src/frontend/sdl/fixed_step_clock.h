#pragma once

namespace frontend::sdl {

// Turns real elapsed time into a whole number of fixed world steps. Time left over waits
// for the next frame; a long stall (a debugger, a dragged window) is cut to a few steps
// instead of being caught up, so the game never falls into ever longer frames.
class FixedStepClock {
 public:
  FixedStepClock(double stepSeconds, int maxStepsPerFrame);

  // Adds `elapsedSeconds` of real time and answers how many steps to run now.
  int Advance(double elapsedSeconds);
  // Forgets time that built up (after a pause).
  void Reset() { pending_ = 0; }
  double pendingSeconds() const { return pending_; }

 private:
  double step_;
  int maxSteps_;
  double pending_ = 0;
};

}  // namespace frontend::sdl
