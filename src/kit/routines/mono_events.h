#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

// Relays the per-frame, fixed-step, pause, focus and quit events of the engine to plain
// objects. One shared instance, kept across scene loads.
class MonoEvents : public engine::Component {
 public:
  using Action = std::function<void()>;
  using BoolAction = std::function<void(bool)>;
  // Identifies the five callbacks of one Sub, for Unsub: std::function has no equality.
  using Subscription = uint64_t;

  // The first MonoEvents of the loaded scenes, else a new object "MonoEvents_<instance id>".
  static MonoEvents* instance();

  // Appends each callback to its list (empty ones too; they are dropped after the next pass).
  Subscription Sub(Action update, Action fixedUpdate, BoolAction pause, BoolAction focus, Action quit);
  // Removes the five callbacks of `subscription` where present. During a pass they are
  // emptied instead, so the pass skips them and drops them at its end.
  void Unsub(Subscription subscription);

  struct Counts {
    size_t update, fixedUpdate, pause, focus, applicationQuit;
  };
  Counts counts() const;

  void Update() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  template <class F>
  struct Entry {
    Subscription id;
    F action;
  };

  // Runs every non-empty entry, including ones appended during the pass, then drops the
  // empty ones.
  template <class F, class... Args>
  void Relay(std::vector<Entry<F>>& list, Args... args);
  template <class F>
  void Remove(std::vector<Entry<F>>& list, Subscription subscription);

  std::vector<Entry<Action>> _update, _fixedUpdate, _applicationQuit;
  std::vector<Entry<BoolAction>> _pause, _focus;
  Subscription nextSubscription_ = 1;
  int relayDepth_ = 0;
  static inline engine::Ref<MonoEvents> _instance;
};
