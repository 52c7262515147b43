#pragma once

#include <functional>
#include <string>

namespace NimboUserConsent {

// What the two geo questions share: the internet check and wait, and their log lines.
class RequestBase {
 public:
  virtual ~RequestBase() = default;

  static bool isInternetConnectionAvailable();
  // Runs `action` once the internet is reachable (looked at now, then every 5 s, never giving up).
  static void WaitInternetConnection(std::function<void()> action);

 protected:
  // "[Request]:" and the message, through the kit logger.
  virtual void Log(const std::string& msg, bool isForced = false, bool isPrivate = false);
};

}  // namespace NimboUserConsent
