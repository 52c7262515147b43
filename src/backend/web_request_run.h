#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/basic_credentials.h"
#include "engine/component.h"
#include "engine/http.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace backend {

// What the kit's requests (GET, POST, the older GET) share: the caller's callbacks, the
// owner of the routine, and the attempt count.
struct WebRequestRun {
  WebRequestRun(std::string url, std::function<void(const std::string&)> onSuccess,
                std::function<void()> onFail, int maxTryCount, bool isWaitInternet, engine::Component* mono,
                BasicCredentials basicCredentials);

  std::string _url;
  std::function<void(const std::string&)> _callback;
  std::function<void()> _onFail;
  bool _isWaitInternet;
  int maxTryCounter;
  int tryCounter = 0;
  BasicCredentials credentials;
  engine::Ref<engine::Component> _mono;
  bool hasMono;
  bool isLogged;  // only requests for ad-unit identifiers log
  std::string logPrefix = "NimboWebRequest: ";

  // The owner was destroyed: the request ends without a callback.
  bool OwnerGone() const { return hasMono && !_mono; }
  void Log(const std::string& message) const;
};

using Attempt = std::function<engine::Routine()>;

// Seconds between two attempts (unscaled: a stopped game clock does not hold the network).
constexpr float kRetryPause = 0.5f;

// Starts the next attempt: waits for the internet first when asked to, then runs `attempt`
// on the owner or, without one, on the kit's routine host.
void RunAttempt(const std::shared_ptr<WebRequestRun>& run, Attempt attempt);

// The end of an attempt: the success callback with `body` when data was retrieved; else the
// next attempt (`restart`) after the 0.5 s pause while attempts remain; else the failure
// callback.
engine::Routine EndAttempt(std::shared_ptr<WebRequestRun> run, std::optional<std::string> body,
                           std::function<void()> restart);

// A request for the run's address, with its credentials' "Authorization" header when both are
// given (from their UTF-8 bytes, or their ASCII bytes).
engine::HttpRequest RequestFor(const WebRequestRun& run, bool utf8Credentials);

// An answer's body as a log line shows it: whole when short, else its start and its size (an
// answer comes from outside and may be of any length).
std::string LoggedBody(std::string_view body);

// "Basic " and the Base64 of "user:password" (its ASCII or UTF-8 bytes).
std::string BasicAuthorization(const BasicCredentials& credentials, bool utf8);

// One transfer awaited by a routine: cancelled (no callback) when the routine ends first.
class AwaitedTransfer {
 public:
  explicit AwaitedTransfer(engine::HttpRequest request);
  ~AwaitedTransfer();
  AwaitedTransfer(const AwaitedTransfer&) = delete;
  AwaitedTransfer& operator=(const AwaitedTransfer&) = delete;

  // co_await engine::WaitUntil{transfer.Done()}, with the transfer alive until the wait ends
  std::function<bool()> Done() const;
  const engine::HttpResponse& response() const { return state_->response; }

 private:
  struct State {
    bool done = false;
    engine::HttpResponse response;
  };
  std::shared_ptr<State> state_;
  engine::Http::Handle handle_;
};

}  // namespace backend
