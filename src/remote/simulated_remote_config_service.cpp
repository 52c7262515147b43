/*
 * Simulates the remote configuration service: dependency check, fetch, activation and defaults,
 * each answered after the script's delay. A fetch puts its values, from the script or over HTTP,
 * into `fetched`; activation moves them to `active` and saves them; reads look in `active`, then
 * in the defaults. All of this lives in one shared State, which pending callbacks hold only
 * weakly, so they do nothing once the service is gone. State has no lock: only the dependency
 * answer runs on another thread, and it does not touch State.
 */
#include "remote/simulated_remote_config_service.h"

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/backend_hosts.h"
#include "engine/http.h"
#include "engine/outside_work.h"
#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"
#include "remote/remote_config_fetch_answer.h"
#include "remote/remote_value_text.h"
#include "remote/simulated_remote_config_script.h"

namespace {

void LogError(const std::string& message) {
  NimboLogger::LogError("SimulatedRemoteConfigService: " + message);
}

engine::DateTime UtcNow() {
  return engine::WallClock::Current().UtcNow();
}

}  // namespace

struct SimulatedRemoteConfigService::State {
  SimulatedRemoteConfigScript script;
  RemoteConfigStore store;
  // Filled from the store at the start, then replaced whole by each activation that finds fetched
  // values.
  std::map<std::string, std::string, std::less<>> active;
  // Values waiting for activation; reads do not see them. Empty when no fetch has succeeded since
  // the last activation.
  std::optional<std::map<std::string, std::string, std::less<>>> fetched;
  std::map<std::string, std::string, std::less<>> defaults;
  // The names in `active` and `defaults` together. RebuildKeys must run after either map changes,
  // or Keys() goes stale.
  std::set<std::string, std::less<>> keys;
  RemoteConfigFetchInfo info;
  int checks = 0;
  int fetches = 0;
  std::thread checker;
  std::optional<engine::Http::Handle> transfer;

  State(SimulatedRemoteConfigScript scriptRead, std::filesystem::path storeFile)
      : script(std::move(scriptRead)), store(std::move(storeFile)) {}
  // The transfer is cancelled, and the checker thread must be joined: destroying a joinable
  // std::thread ends the program. The join waits until a running dependency answer returns.
  ~State() {
    if (transfer) engine::Http::Cancel(*transfer);
    if (checker.joinable()) checker.join();
  }

  void RebuildKeys() {
    keys.clear();
    for (const auto& entry : active) keys.insert(entry.first);
    for (const auto& entry : defaults) keys.insert(entry.first);
  }

  const std::string* Find(std::string_view key) const {
    // An active value wins over a default, even when it is an empty text. The pointer is good only
    // until the maps next change.
    if (auto found = active.find(key); found != active.end()) return &found->second;
    if (auto found = defaults.find(key); found != defaults.end()) return &found->second;
    return nullptr;
  }

  // Like Throttle and Fail, it finishes the task last, so a caller that sees the task done finds
  // `info` already up to date. The failure reason and throttle end of an earlier fetch are left in
  // place.
  void Succeed(const std::map<std::string, std::string>& values, const RemoteConfigTask& task) {
    fetched.emplace(values.begin(), values.end());
    info.lastFetchStatus = LastFetchStatus::Success;
    info.fetchTime = UtcNow();
    task.Finish(RemoteConfigTask::End::Completed);
  }
  void Throttle(double seconds, const RemoteConfigTask& task) {
    info.lastFetchStatus = LastFetchStatus::Failure;
    info.lastFetchFailureReason = FetchFailureReason::Throttled;
    // An absolute wall-clock time: 30 seconds from a throttling at 12:00:00 gives 12:00:30.
    info.throttledEndTime = UtcNow().AddSeconds(seconds);
    task.Finish(RemoteConfigTask::End::Failed);
  }
  void Fail(const RemoteConfigTask& task) {
    info.lastFetchStatus = LastFetchStatus::Failure;
    info.lastFetchFailureReason = FetchFailureReason::Unknown;
    task.Finish(RemoteConfigTask::End::Failed);
  }
};

namespace {

using State = SimulatedRemoteConfigService::State;

// Runs `answer` on the main thread after the script's delay, unless the service is gone by then.
void Later(const std::shared_ptr<State>& state, std::function<void(State&)> answer) {
  // A strong pointer here would keep the State alive until the delay ends. lock() below holds it
  // just for the length of the call.
  std::weak_ptr<State> weak = state;
  Coroutines::ActionDelayed(
      [weak, answer = std::move(answer)] {
        if (std::shared_ptr<State> alive = weak.lock()) answer(*alive);
      },
      static_cast<float>(state->script.delaySeconds));
}

void FetchOverHttp(const std::shared_ptr<State>& state, const RemoteConfigTask& task) {
  std::string url;
  try {
    url = BackendHostsSettings::i().remoteConfigHost + std::string(SimulatedRemoteConfigService::kFetchPath);
  } catch (const std::exception& error) {
    LogError(std::string("the remote configuration host is not known: ") + error.what());
    // The task must be ended on this path too, or its caller would poll it forever.
    state->Fail(task);
    return;
  }
  std::weak_ptr<State> weak = state;
  engine::HttpRequest request;
  request.url = url;
  // The handle is kept so that the destructor of State can cancel a running transfer; the callback
  // clears it once the answer is there.
  state->transfer =
      engine::Http::Send(std::move(request), [weak, task](const engine::HttpResponse& response) {
        std::shared_ptr<State> alive = weak.lock();
        if (!alive) return;
        alive->transfer.reset();
        RemoteConfigFetchAnswer answer = RemoteConfigFetchAnswer::FromHttp(response);
        switch (answer.kind) {
          case RemoteConfigFetchAnswer::Kind::Values:
            alive->Succeed(answer.values, task);
            return;
          case RemoteConfigFetchAnswer::Kind::Throttled:
            alive->Throttle(answer.retryAfterSeconds, task);
            return;
          case RemoteConfigFetchAnswer::Kind::Failed:
            // Expected offline, and retried: a line of the log, not an error.
            NimboLogger::Log("SimulatedRemoteConfigService: the fetch failed: " + answer.problem);
            alive->Fail(task);
            return;
        }
      });
}

}  // namespace

SimulatedRemoteConfigService::SimulatedRemoteConfigService(const NimboKit::ServicesScript& script,
                                                           std::filesystem::path storeFile) {
  std::vector<std::string> problems;
  SimulatedRemoteConfigScript read =
      SimulatedRemoteConfigScript::Read(script.Section(SimulatedRemoteConfigScript::kSection), &problems);
  for (const std::string& problem : problems) LogError("services script: " + problem);
  state_ = std::make_shared<State>(std::move(read), std::move(storeFile));
  // Values of the last run are active from the start, before any fetch; the keys are then built
  // from them.
  for (auto& [key, value] : state_->store.Load()) state_->active[key] = std::move(value);
  state_->RebuildKeys();
}

SimulatedRemoteConfigService::~SimulatedRemoteConfigService() = default;

void SimulatedRemoteConfigService::CheckAndFixDependenciesAsync(DependencyAnswer answer) {
  // Counted at the call, not after the delay, so the number follows the order of calls. With
  // dependencyFailures 1, check 1 gets UnavailableOther and check 2 Available.
  int check = ++state_->checks;
  DependencyStatus status = check <= state_->script.dependencyFailures ? DependencyStatus::UnavailableOther
                                                                       : DependencyStatus::Available;
  Later(state_, [answer = std::move(answer), status](State& state) {
    // The ticket is taken before the thread starts and finished as the thread's last step, also
    // when the answer throws.
    engine::OutsideWork::Ticket ticket = engine::OutsideWork::Begin();
    // Assigning to a thread that is still joinable would end the program, so the previous one is
    // joined first. This blocks until its answer has returned.
    if (state.checker.joinable()) state.checker.join();
    // Only the answer and the ticket go to the thread: nothing of the service is touched there.
    state.checker = std::thread([answer, status, ticket] {
      // An exception that leaves a thread's function ends the program, so whatever the answer
      // throws is caught and logged.
      try {
        if (answer) answer(status);
      } catch (const std::exception& error) {
        LogError(std::string("the dependency answer failed: ") + error.what());
      } catch (...) {
        LogError("the dependency answer failed");
      }
      engine::OutsideWork::Finish(ticket, nullptr);
    });
  });
}

// Returns a running task at once; the outcome is decided after the delay, from the number this
// call got.
RemoteConfigTask SimulatedRemoteConfigService::FetchAsync() {
  RemoteConfigTask task;
  int fetch = ++state_->fetches;
  std::weak_ptr<State> weak = state_;
  Later(state_, [weak, task, fetch](State& state) {
    const SimulatedRemoteConfigScript& script = state.script;
    // The throttled fetch comes before the failing ones. With throttleSeconds 30 and fetchFailures
    // 2, fetch 1 is throttled, 2 and 3 fail, and fetch 4 is the first to be answered with values.
    int throttled = script.throttleSeconds > 0 ? 1 : 0;
    if (fetch <= throttled) {
      state.Throttle(script.throttleSeconds, task);
    } else if (fetch <= throttled + script.fetchFailures) {
      state.Fail(task);
    } else if (script.values) {
      // Copies the script's values, so every later fetch can answer with them again.
      state.Succeed(*script.values, task);
    } else if (std::shared_ptr<State> alive = weak.lock()) {
      FetchOverHttp(alive, task);
    }
  });
  return task;
}

// Completes also when nothing was fetched; the active values and the file then stay as they are.
RemoteConfigTask SimulatedRemoteConfigService::ActivateAsync() {
  RemoteConfigTask task;
  Later(state_, [task](State& state) {
    if (state.fetched) {
      state.active = std::move(*state.fetched);
      // A moved-from optional still counts as set, so without the reset the next activation would
      // replace the active values with a moved-from map.
      state.fetched.reset();
      state.RebuildKeys();
      // Copied into a plain map because `active` uses another comparator and is a different type
      // from the one Save takes.
      state.store.Save({state.active.begin(), state.active.end()});
    }
    task.Finish(RemoteConfigTask::End::Completed);
  });
  return task;
}

RemoteConfigTask SimulatedRemoteConfigService::SetDefaultsAsync(const RemoteDefaults& defaults) {
  RemoteConfigTask task;
  // Converted now because `defaults` is only a reference and may be gone when the delay ends.
  // Switches become "true" or "false", which ParseBool reads back.
  std::map<std::string, std::string, std::less<>> texts;
  for (const auto& [key, value] : defaults) {
    if (const bool* flag = std::get_if<bool>(&value)) {
      texts[key] = *flag ? "true" : "false";
    } else {
      texts[key] = std::get<std::string>(value);
    }
  }
  Later(state_, [task, texts = std::move(texts)](State& state) {
    // Replaces the earlier defaults whole: a key missing from the new set loses its default.
    state.defaults = texts;
    state.RebuildKeys();
    task.Finish(RemoteConfigTask::End::Completed);
  });
  return task;
}

// Refers to the live set, which RebuildKeys clears and refills, so do not hold an iterator into it
// across an activation or new defaults.
const std::set<std::string, std::less<>>& SimulatedRemoteConfigService::Keys() const {
  return state_->keys;
}

// An unknown key and an empty value look the same here; Keys() tells them apart.
std::string SimulatedRemoteConfigService::StringValue(std::string_view key) const {
  const std::string* value = state_->Find(key);
  return value ? *value : std::string();
}

int64_t SimulatedRemoteConfigService::LongValue(std::string_view key) const {
  // The whole text must be an integer: "3.5" gives 0, not 3, and so does an unknown key.
  return remote_text::ParseInt64(StringValue(key)).value_or(0);
}

double SimulatedRemoteConfigService::DoubleValue(std::string_view key) const {
  return remote_text::ParseDouble(StringValue(key)).value_or(0);
}

bool SimulatedRemoteConfigService::BooleanValue(std::string_view key) const {
  // Text that is no known switch word, such as "maybe", reads as false.
  return remote_text::ParseBool(StringValue(key)).value_or(false);
}

RemoteConfigFetchInfo SimulatedRemoteConfigService::Info() const {
  return state_->info;
}
