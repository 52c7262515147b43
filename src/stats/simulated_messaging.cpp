/*
 * Plays the messaging and crash-reporting services from settings instead of a real backend. The
 * constructor reads the token, delay and failure from JSON, and GetTokenAsync hands out an
 * unfinished task that a delayed action completes with them. Calls are noted in the service trace.
 */
#include "stats/simulated_messaging.h"

#include <utility>

#include "engine/outside_json.h"
#include "kit/routines/coroutines.h"
#include "kit/service_trace.h"

namespace stats {

namespace {

constexpr double kLongestDelaySeconds = 3600;
constexpr size_t kLongestToken = 4096;

}  // namespace

SimulatedMessagingService::SimulatedMessagingService(const nlohmann::json& section,
                                                     std::vector<std::string>* problems) {
  // Anything but an object, null included, leaves the defaults and reports no problem.
  if (!section.is_object()) return;
  const std::string where = kMessagingSection;
  if (auto token = section.find("token"); token != section.end()) {
    // The type is tested first because get_ref throws on a value that isn't a string. A bad entry
    // keeps its default and adds a problem, and the other entries are still read.
    if (token->is_string() && !token->get_ref<const std::string&>().empty() &&
        token->get_ref<const std::string&>().size() <= kLongestToken)
      token_ = token->get<std::string>();
    else
      problems->push_back(where + ".token must be a text of 1 to 4096 characters");
  }
  if (auto delay = section.find("delay"); delay != section.end()) {
    // Both ends are allowed: 0 and 3600 pass, while -1 or the text "5" leaves the delay at 0.
    if (delay->is_number() && delay->get<double>() >= 0 && delay->get<double>() <= kLongestDelaySeconds)
      delaySeconds_ = delay->get<double>();
    else
      problems->push_back(where + ".delay must be a number of seconds from 0 to 3600, not " +
                          engine::DescribeJsonValue(*delay));
  }
  if (auto fail = section.find("fail"); fail != section.end()) {
    if (fail->is_boolean())
      fail_ = fail->get<bool>();
    else
      problems->push_back(where + ".fail must be true or false");
  }
}

std::shared_ptr<const TokenTask> SimulatedMessagingService::GetTokenAsync() {
  ++tokenRequests_;
  NimboKit::TraceServiceCall({{"event", "messaging"}, {"call", "getToken"}});
  auto task = std::make_shared<TokenTask>();
  Coroutines::ActionDelayed(
      [task, token = token_, fail = fail_] {
        task->IsFaulted = fail;
        if (!fail) task->Result = token;
        // Set last: the task is polled on this flag, and the other fields must be final by then.
        task->IsCompleted = true;
      },
      static_cast<float>(delaySeconds_));
  return task;
}

void SimulatedMessagingService::SetListeners(
    std::function<void(const std::string&)> onTokenReceived,
    std::function<void(const std::string&, const std::string&)> onMessageReceived) {
  NimboKit::TraceServiceCall({{"event", "messaging"}, {"call", "listen"}});
  // A new pair replaces the earlier one; listening() goes by the token listener alone.
  onTokenReceived_ = std::move(onTokenReceived);
  onMessageReceived_ = std::move(onMessageReceived);
}

// Doesn't filter repeats; FirebaseCrashlytics::Update does that before it calls.
void SimulatedCrashReporting::SetCollectionEnabled(bool enabled) {
  collecting_ = enabled;
  NimboKit::TraceServiceCall({{"event", "crashReporting"}, {"call", "collection"}, {"enabled", enabled}});
}

}  // namespace stats
