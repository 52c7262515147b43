#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/web_request_run.h"
#include "engine/component.h"

// The POST twin of NimboWebRequest: the same start, attempts, pause and callbacks; the body
// is sent raw with its media type, and every failure is retried (no 400/404 rule).
class NimboWebPostRequest {
 public:
  using OnSuccess = std::function<void(const std::string& body)>;
  using OnFail = std::function<void()>;

  NimboWebPostRequest(std::string uri, std::string dataPost, bool isAuth, std::string contenttype,
                      OnSuccess onSuccess, OnFail onFail, int maxTryCount = 5, bool isWaitInternet = true,
                      engine::Component* mono = nullptr);
  NimboWebPostRequest(std::string uri, std::string dataPost, std::string contenttype, OnSuccess onSuccess,
                      OnFail onFail, int maxTryCount, bool isWaitInternet, engine::Component* mono,
                      std::string username, std::string password);

  struct Post {
    std::string _dataPost;
    std::string _contentType;
  };

 private:
  std::shared_ptr<backend::WebRequestRun> run_;
  std::shared_ptr<Post> post_;
};
