#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/web_request_run.h"
#include "engine/component.h"

// The older GET: a frame's pause before each attempt, compressed answers unpacked, and only
// status 200 counts as success. The same attempts, pause and callbacks as NimboWebRequest.
class NimboWebRequestOld {
 public:
  using OnSuccess = std::function<void(const std::string& body)>;
  using OnFail = std::function<void()>;

  // `isWaitGaid` is kept for callers and not acted on.
  NimboWebRequestOld(std::string uri, OnSuccess onSuccess, OnFail onFail, int maxTryCount,
                     bool isWaitInternet, bool isWaitGaid, engine::Component* mono, std::string username,
                     std::string password);

  bool _isWaitGaid = false;

 private:
  std::shared_ptr<backend::WebRequestRun> run_;
};
