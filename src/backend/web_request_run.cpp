/*
 * Shared steps of a web request that may take several attempts. RunAttempt checks the owner and
 * the network, then starts the caller's coroutine; EndAttempt delivers the body, calls `restart`
 * after a pause or reports failure. They work on one WebRequestRun, kept alive by the shared
 * pointers in the lambdas and coroutines. tryCounter is only read here, so whoever supplies the
 * attempt must raise it.
 */
#include "backend/web_request_run.h"

#include "backend/nimbo_networking.h"
#include "kit/crypto/enc_ext.h"
#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"

namespace backend {

// isLogged searches _url, not the moved-from parameter, which works because _url is declared
// first. hasMono records that an owner was given, so a destroyed owner can later be told from
// none.
WebRequestRun::WebRequestRun(std::string url, std::function<void(const std::string&)> onSuccess,
                             std::function<void()> onFail, int maxTryCount, bool isWaitInternet,
                             engine::Component* mono, BasicCredentials basicCredentials)
    : _url(std::move(url)),
      _callback(std::move(onSuccess)),
      _onFail(std::move(onFail)),
      _isWaitInternet(isWaitInternet),
      maxTryCounter(maxTryCount),
      credentials(std::move(basicCredentials)),
      _mono(mono),
      hasMono(mono != nullptr),
      isLogged(_url.find("adUnitIds") != std::string::npos) {}

void WebRequestRun::Log(const std::string& message) const {
  // Full addresses and answers carry the player's identifiers: sensitive lines.
  if (isLogged) NimboLogger::Log(logPrefix + message, /*isSensitiveData=*/true);
}

void RunAttempt(const std::shared_ptr<WebRequestRun>& run, Attempt attempt) {
  if (run->OwnerGone()) return;
  if (run->_isWaitInternet && !NimboNetworking::isInternetConnectionAvailable()) {
    // Enters again from the top, since the owner may be destroyed during the wait.
    NimboNetworking::WaitInternetConnection([run, attempt] { RunAttempt(run, attempt); });
    return;
  }
  if (run->hasMono)
    run->_mono->StartCoroutine(attempt());
  else
    Coroutines::StartCoroutine(attempt());
}

// The parameters are taken by value: references could dangle while the coroutine is suspended.
engine::Routine EndAttempt(std::shared_ptr<WebRequestRun> run, std::optional<std::string> body,
                           std::function<void()> restart) {
  // An empty string is still a success; only a missing body leads to a retry.
  if (body) {
    if (run->_callback) run->_callback(*body);
    co_return;
  }
  if (run->tryCounter < run->maxTryCounter) {
    run->Log("Retry " + std::to_string(run->tryCounter + 1) + " in 0.5 sec...");
    co_await engine::WaitForSecondsRealtime{kRetryPause};
    restart();
  } else if (run->_onFail) {
    run->_onFail();
  }
}

engine::HttpRequest RequestFor(const WebRequestRun& run, bool utf8Credentials) {
  engine::HttpRequest request;
  request.url = run._url;
  if (run.credentials.usable())
    request.headers.emplace_back("Authorization", BasicAuthorization(run.credentials, utf8Credentials));
  return request;
}

std::string LoggedBody(std::string_view body) {
  constexpr size_t kLongest = 1024;
  if (body.size() <= kLongest) return std::string(body);
  return std::string(body.substr(0, kLongest)) + "... (" + std::to_string(body.size()) + " bytes)";
}

std::string BasicAuthorization(const BasicCredentials& credentials, bool utf8) {
  std::string pair = credentials.user + ":" + credentials.password;
  return "Basic " + EncExt::ToStringBase64(utf8 ? pair : EncExt::ToAscii(pair));
}

AwaitedTransfer::AwaitedTransfer(engine::HttpRequest request) : state_(std::make_shared<State>()) {
  // The callback shares the state and sets `done` last, so a waiter that sees it finds the
  // response filled in.
  handle_ = engine::Http::Send(std::move(request), [state = state_](const engine::HttpResponse& response) {
    state->response = response;
    state->done = true;
  });
}

AwaitedTransfer::~AwaitedTransfer() {
  if (!state_->done) engine::Http::Cancel(handle_);
}

std::function<bool()> AwaitedTransfer::Done() const {
  // A plain pointer: the transfer outlives the wait it is awaited by, and g++ 12 destroys a
  // co_awaited temporary's function twice, which only a functor without a destructor survives.
  return [state = state_.get()] { return state->done; };
}

}  // namespace backend
