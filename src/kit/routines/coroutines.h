#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/game_object.h"
#include "engine/routine.h"

// Routines and delayed actions for code that is not a component, hosted by HelperMono.
// Every operation first makes sure a host exists: when HelperMono::instance() is none (the
// frame in which the last one was destroyed), an object "MonoHelper" is made to host them.
class Coroutines {
 public:
  static engine::Coroutine StartCoroutine(engine::Routine routine);
  static void StopCoroutine(const engine::Coroutine& routine);
  // Runs `action` once after `delay` seconds of game time (scaled); a delay of 0 means the
  // next frame, never the calling one.
  static engine::Coroutine ActionDelayed(std::function<void()> action, float delay);
  static engine::Coroutine ActionDelayed(std::function<void()> action);
  // The host's scene object.
  static engine::GameObject* Helper();

  // A routine that can be started and stopped by hand and tells whether it runs.
  class CoroutineExtended {
   public:
    // Starts at once when `isRun` is set. A routine runs once; a later Start after it ended
    // runs nothing.
    explicit CoroutineExtended(engine::Routine routine, bool isRun = false);
    void Start();
    void Stop();
    bool isRunning() const { return state_->_isRunning; }

    struct State {
      engine::Routine _enumerator;
      bool _isRunning = false;
      uint64_t run = 0;  // which Start the flag belongs to
    };

   private:
    std::shared_ptr<State> state_;  // shared with the wrapper routine, which may outlive this
    engine::Coroutine wrapper_;
  };
};
