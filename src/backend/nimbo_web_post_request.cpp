/*
 * Sends a POST in attempts, each a routine of its own: Start hands RunAttempt a factory for
 * Request, and Request ends by giving EndAttempt either the body or nothing, plus a way to call
 * Start again. The run and the post are shared by all attempts, so the counter carries over and
 * the same body is sent each time.
 */
#include "backend/nimbo_web_post_request.h"

#include <fmt/format.h>

#include "backend/kit_credentials.h"
#include "backend/nimbo_web_request.h"
#include "kit/nimbo_logger.h"

namespace {

using backend::AwaitedTransfer;
using backend::WebRequestRun;
using Post = NimboWebPostRequest::Post;

// Declared ahead because Start and Request refer to each other.
engine::Routine Request(std::shared_ptr<WebRequestRun> run, std::shared_ptr<Post> post);

void Start(const std::shared_ptr<WebRequestRun>& run, const std::shared_ptr<Post>& post) {
  backend::RunAttempt(run, [run, post] { return Request(run, post); });
}

engine::HttpRequest MakeRequest(const WebRequestRun& run, const Post& post) {
  engine::HttpRequest request = backend::RequestFor(run, true);
  request.method = "POST";
  request.body = post._dataPost;
  request.headers.emplace_back("Content-Type", post._contentType);
  return request;
}

// The body can carry the player's data: written only where sensitive lines may be.
void LogSent(const WebRequestRun& run, const Post& post, const engine::HttpResponse& response) {
  NimboLogger::Log("NimboWebPostRequest: " + post._dataPost, /*isSensitiveData=*/true);
  // Every result but a connection error gets this line, so a protocol error with status 500 writes
  // it too, followed by its own error line.
  if (response.result != engine::HttpResult::ConnectionError)
    NimboLogger::Log(fmt::format("NimboWebPostRequest: Success : {}", response.status), true);
  if (response.result == engine::HttpResult::ProtocolError)
    run.Log(fmt::format("Protocol Error: {} - {}", response.status, response.error));
  else if (response.result != engine::HttpResult::Success)
    run.Log(fmt::format("Client Error {} - {}; HandlerUp: {}; HandlerDown: {}", response.status,
                        response.error, post._dataPost, backend::LoggedBody(response.body)));
}

// The pointers are taken by value so that the routine owns them while suspended; the
// NimboWebPostRequest may be gone long before the answer arrives.
engine::Routine Request(std::shared_ptr<WebRequestRun> run, std::shared_ptr<Post> post) {
  // Counted before sending, so the first attempt logs as (1).
  run->tryCounter += 1;
  run->Log(fmt::format("Request data ({})...{}", run->tryCounter, run->_url));
  std::string body;
  bool retrieved = false;
  auto transfer = std::make_shared<AwaitedTransfer>(MakeRequest(*run, *post));
  std::function<bool()> done = transfer->Done();
  co_await engine::WaitUntil{done};
  LogSent(*run, *post, transfer->response());
  retrieved = transfer->response().result == engine::HttpResult::Success;
  if (retrieved) body = transfer->response().body;
  // An empty optional means failure, while an empty text is a success whose body was empty.
  std::optional<std::string> answer;
  if (retrieved) answer = std::move(body);
  engine::Routine end = backend::EndAttempt(run, std::move(answer), [run, post] { Start(run, post); });
  co_await std::move(end);
}

}  // namespace

// The kit's credentials are deciphered here, once, and kept in the run for later attempts; when
// that fails they are empty.
NimboWebPostRequest::NimboWebPostRequest(std::string uri, std::string dataPost, bool isAuth,
                                         std::string contenttype, OnSuccess onSuccess, OnFail onFail,
                                         int maxTryCount, bool isWaitInternet, engine::Component* mono)
    : run_(std::make_shared<backend::WebRequestRun>(
          std::move(uri), std::move(onSuccess), std::move(onFail), maxTryCount, isWaitInternet, mono,
          isAuth ? backend::KitCredentials() : backend::BasicCredentials{})),
      post_(std::make_shared<Post>(Post{std::move(dataPost), std::move(contenttype)})) {
  Start(run_, post_);
}

NimboWebPostRequest::NimboWebPostRequest(std::string uri, std::string dataPost, std::string contenttype,
                                         OnSuccess onSuccess, OnFail onFail, int maxTryCount,
                                         bool isWaitInternet, engine::Component* mono, std::string username,
                                         std::string password)
    : run_(std::make_shared<backend::WebRequestRun>(
          std::move(uri), std::move(onSuccess), std::move(onFail), maxTryCount, isWaitInternet, mono,
          backend::BasicCredentials{std::move(username), std::move(password)})),
      post_(std::make_shared<Post>(Post{std::move(dataPost), std::move(contenttype)})) {
  // Started last, when both run_ and post_ exist, since the attempt copies the two pointers.
  Start(run_, post_);
}
