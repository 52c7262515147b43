#include "kit/threading/all_in_one_main_thread_dispatcher.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace AdNetworks {

namespace {

// Set by a posted action that throws while its routine starts, for the drain to see. Only
// the main thread drains, so one slot does.
std::exception_ptr& FailedAction() {
  static std::exception_ptr failed;
  return failed;
}

engine::Routine RunThenWaitFrame(std::function<void()> action) {
  bool failed = false;
  try {
    if (action) action();
  } catch (...) {
    FailedAction() = std::current_exception();
    failed = true;
  }
  if (failed) co_return;
  co_await engine::NextFrame{};
}

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

AllInOneMainThreadDispatcher* AllInOneMainThreadDispatcher::instance() {
  if (AllInOneMainThreadDispatcher* recorded = _instance.get()) return recorded;
  if (!engine::World::Exists()) return nullptr;
  engine::GameObject* object = engine::GameObject::Create("AllInOneMainThreadDispatcher");
  engine::GameObject::DontDestroyOnLoad(object);
  AllInOneMainThreadDispatcher* created = object->AddComponent<AllInOneMainThreadDispatcher>();
  _instance = created;
  return created;
}

void AllInOneMainThreadDispatcher::Awake() {
  // Only the recorded dispatcher drains; a stray second one stays idle.
  if (_instance && _instance.get() != this) return;
  _instance = this;
  hookToken_ = engine::World::Current().AddFrameStartHook([this] { Drain(); });
}

void AllInOneMainThreadDispatcher::OnDestroy() {
  if (hookToken_) engine::World::Current().RemoveFrameStartHook(hookToken_);
  hookToken_ = 0;
  if (_instance.get() == this) _instance = nullptr;
}

void AllInOneMainThreadDispatcher::Enqueue(engine::Routine routine) {
  // Routine is move-only and std::function needs a copyable callable, hence the holder.
  auto holder = std::make_shared<engine::Routine>(std::move(routine));
  std::lock_guard<std::mutex> guard(_lock);
  _executionQueue.push_back([holder] {
    if (AllInOneMainThreadDispatcher* dispatcher = _instance.get())
      dispatcher->StartCoroutine(std::move(*holder));
  });
}

void AllInOneMainThreadDispatcher::Enqueue(std::function<void()> action) {
  // The routine is made when the queue drains: routine frames come from the engine's recycled
  // blocks, which only the main thread may touch.
  std::lock_guard<std::mutex> guard(_lock);
  _executionQueue.push_back([action = std::move(action)]() mutable {
    if (AllInOneMainThreadDispatcher* dispatcher = _instance.get())
      dispatcher->StartCoroutine(RunThenWaitFrame(std::move(action)));
  });
}

void AllInOneMainThreadDispatcher::Drain() {
  while (true) {
    std::function<void()> next;
    {
      std::lock_guard<std::mutex> guard(_lock);
      if (_executionQueue.empty()) return;
      next = std::move(_executionQueue.front());
      _executionQueue.pop_front();
    }
    FailedAction() = nullptr;
    try {
      next();
    } catch (...) {
      FailedAction() = std::current_exception();
    }
    if (std::exception_ptr failed = std::exchange(FailedAction(), nullptr)) {
      engine::Debug::LogError("AllInOneMainThreadDispatcher: a posted action failed (" + Describe(failed) +
                              "); the rest wait for the next frame");
      return;
    }
  }
}

}  // namespace AdNetworks
