#pragma once

#include <functional>
#include <memory>
#include <string>

namespace stats {

// An answer the push-messaging service gives later; polled on the main thread.
struct TokenTask {
  bool IsCompleted = false;
  bool IsFaulted = false;
  std::string Result;
};

// The push-messaging service as far as the game uses it: the device's registration token,
// later tokens, and incoming messages (sender and message id).
class MessagingService {
 public:
  virtual ~MessagingService() = default;
  virtual std::shared_ptr<const TokenTask> GetTokenAsync() = 0;
  virtual void SetListeners(
      std::function<void(const std::string& token)> onTokenReceived,
      std::function<void(const std::string& from, const std::string& messageId)> onMessageReceived) = 0;
};

// The crash-reporting service: it collects reports by itself once collection is on.
class CrashReportingService {
 public:
  virtual ~CrashReportingService() = default;
  virtual void SetCollectionEnabled(bool enabled) = 0;
};

}  // namespace stats
