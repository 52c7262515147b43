#pragma once

#include <memory>
#include <string>

#include "identity/identifier_sources.h"

namespace identity {

// One identifier's retrieval: not asked, asking (not done), done with or without a value.
class UserIdBase {
 public:
  virtual ~UserIdBase() = default;
  virtual void Retrieve() = 0;
  virtual void Dispose() {}
  bool IsSet() const { return isSet; }
  const std::string& Value() const { return identifierValue; }
  bool IsDone() const { return isDone; }
  explicit UserIdBase(std::shared_ptr<IdentifierSources> sources) : sources_(std::move(sources)) {}

 protected:
  // The answer handler, dropped when the getter is gone.
  IdentifierSources::Answer Guarded(IdentifierSources::Answer handler);

  std::string identifierValue;
  bool isDone = false;
  bool isSet = false;
  std::shared_ptr<IdentifierSources> sources_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The advertising id and the App Set id: asked until one answer gives a value.
class GaidUserId : public UserIdBase {
 public:
  using UserIdBase::UserIdBase;
  void Retrieve() override;
  void OnAnswer(bool ok, const std::string& value);
};

class AppsetUserId : public GaidUserId {
 public:
  using GaidUserId::GaidUserId;
  void Retrieve() override;
};

// The companion app's user id; a failure falls back to the last one read ("c_userid_cached")
// and asks again next time.
class ContentReaderUserid : public UserIdBase {
 public:
  using UserIdBase::UserIdBase;
  void Retrieve() override;
  void OnAnswer(bool ok, const std::string& value);
  bool isTryAgain = false;
};

// The user id in the launch link; the last one found is kept ("IntentRecieverSavedData") for
// launches without it, which then ask again next time.
class IntentRecieverUserid : public UserIdBase {
 public:
  using UserIdBase::UserIdBase;
  void Retrieve() override;
  bool isTryAgain = false;
};

// The user_id of the store's install referrer.
class InstallReferrerUserid : public UserIdBase {
 public:
  using UserIdBase::UserIdBase;
  void Retrieve() override;
  void OnAnswer(bool ok, const std::string& value);
};

// The vendor id exists only on the other platform: done at once without a value.
class IdvfIosUserId : public UserIdBase {
 public:
  using UserIdBase::UserIdBase;
  void Retrieve() override { isDone = true; }
};

// The user id of a launch link: the value of the first query piece naming "user_id"; empty
// without one (also when the link has no "?").
std::string ParseLinkUserId(const std::string& link);

}  // namespace identity
