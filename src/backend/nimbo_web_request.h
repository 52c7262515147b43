#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/web_request_run.h"
#include "engine/component.h"

// A fire-and-forget GET: waits for the internet when asked to, makes up to `maxTryCount`
// attempts 0.5 s apart (a 400 or 404 ends it at once), adds Basic authentication when asked
// to, and ends by calling exactly one of its two callbacks, on the main thread. The caller
// keeps no handle: the request lives as long as its routine, which runs on `mono` or, when
// none is given, on the kit's routine host. When `mono` is destroyed first, the request
// stops with it and calls neither callback.
class NimboWebRequest {
 public:
  using OnSuccess = std::function<void(const std::string& body)>;
  using OnFail = std::function<void()>;

  // `isAuth`: the kit's credentials (deciphered from the settings) are used.
  NimboWebRequest(std::string uri, bool isAuth, OnSuccess onSuccess, OnFail onFail, int maxTryCount = 5,
                  bool isWaitInternet = true, engine::Component* mono = nullptr);
  // Explicit credentials; an empty user name or password means no authentication.
  NimboWebRequest(std::string uri, OnSuccess onSuccess, OnFail onFail, int maxTryCount, bool isWaitInternet,
                  engine::Component* mono, std::string username, std::string password);

 private:
  std::shared_ptr<backend::WebRequestRun> run_;
};
