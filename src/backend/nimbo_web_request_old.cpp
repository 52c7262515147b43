/*
 * Makes GET attempts that are judged by the status code, not by the transfer result alone.
 * StartOld launches RequestOld, which yields a frame, sends, waits and passes EndAttempt the body
 * or nothing, together with a callback to StartOld for another try. A 404 gets no special
 * treatment here.
 */
#include "backend/nimbo_web_request_old.h"

#include "kit/nimbo_logger.h"

namespace {

using backend::AwaitedTransfer;
using backend::WebRequestRun;

engine::Routine RequestOld(std::shared_ptr<WebRequestRun> run);

void StartOld(const std::shared_ptr<WebRequestRun>& run) {
  backend::RunAttempt(run, [run] { return RequestOld(run); });
}

engine::HttpRequest MakeRequest(const WebRequestRun& run) {
  engine::HttpRequest request = backend::RequestFor(run, false);
  request.acceptCompressed = true;
  return request;
}

engine::Routine RequestOld(std::shared_ptr<WebRequestRun> run) {
  run->tryCounter += 1;
  run->Log("Request data (" + std::to_string(run->tryCounter) + ")...");
  // Nothing has been sent yet at this point; the request is built only after the routine resumes.
  co_await engine::NextFrame{};
  std::optional<std::string> body;
  run->Log("Request " + run->_url);
  auto transfer = std::make_shared<AwaitedTransfer>(MakeRequest(*run));
  std::function<bool()> done = transfer->Done();
  co_await engine::WaitUntil{done};
  // The reference stays valid because `transfer` lives until the routine ends.
  const engine::HttpResponse& response = transfer->response();
  // These results mean no usable answer. Anything else is decided by status, so a 204 fails just
  // as a 500 does.
  if (response.result == engine::HttpResult::ConnectionError ||
      response.result == engine::HttpResult::DataProcessingError) {
    run->Log("Can't get data: " + response.error);
  } else if (response.status == 200) {
    run->Log("Data retrieved OK: " + backend::LoggedBody(response.body));
    body = response.body;
  } else {
    run->Log("ERR: " + response.error);
  }
  engine::Routine end = backend::EndAttempt(run, std::move(body), [run] { StartOld(run); });
  co_await std::move(end);
}

}  // namespace

NimboWebRequestOld::NimboWebRequestOld(std::string uri, OnSuccess onSuccess, OnFail onFail, int maxTryCount,
                                       bool isWaitInternet, bool isWaitGaid, engine::Component* mono,
                                       std::string username, std::string password)
    : _isWaitGaid(isWaitGaid),
      run_(std::make_shared<WebRequestRun>(
          std::move(uri), std::move(onSuccess), std::move(onFail), maxTryCount, isWaitInternet, mono,
          backend::BasicCredentials{std::move(username), std::move(password)})) {
  // Set before StartOld, so that the prefix is in place when the first attempt begins.
  run_->logPrefix = "NimboWebRequestOld: ";
  StartOld(run_);
}
