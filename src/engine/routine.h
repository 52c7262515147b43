#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutineEntry;

// Waits a routine can co_await.
struct NextFrame {};     // resume in the next frame
struct EndOfFrame {};    // resume at the end of this frame, after tweens
struct WaitForSeconds {  // seconds of scaled game time
  float seconds;
};
struct WaitForSecondsRealtime {  // seconds of unscaled time
  float seconds;
};
struct WaitUntil {  // polled once a frame from the next frame on
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

class Coroutine;

// A routine: a C++20 coroutine that the world resumes on later frames. Co_await one of the
// waits above, another Routine (runs nested, this one resumes when it ends) or a started
// Coroutine (resumes when that one ends). An exception thrown inside ends the whole routine
// and is logged; other routines go on.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    RoutineEntry* entry;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle handle) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<> continuation;

    // Frames are recycled: routines start and end many times a second.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle handle) noexcept;
      void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(WaitForSeconds wait);
    WaitAwaiter await_transform(WaitForSecondsRealtime wait);
    WaitAwaiter await_transform(WaitUntil wait);
    WaitAwaiter await_transform(WaitWhile wait);
    WaitAwaiter await_transform(const Coroutine& other);
    Routine&& await_transform(Routine&& nested) { return std::move(nested); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a Routine runs it nested inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// A started routine, as returned by StartCoroutine. Empty when nothing was started.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<RoutineEntry> entry) : entry_(std::move(entry)) {}
  bool running() const;
  explicit operator bool() const { return static_cast<bool>(entry_); }
  const std::shared_ptr<RoutineEntry>& entry() const { return entry_; }

 private:
  std::shared_ptr<RoutineEntry> entry_;
};

}  // namespace engine
