#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "identity/identifier_sources.h"
#include "identity/user_id_getters.h"

namespace identity {

// What the collection depends on, given by whoever wires the controller (consent and remote
// values live in layers it should not reach into directly).
struct UserIdEnvironment {
  std::function<bool()> isServicesReady;         // remote values updated and consent set
  std::function<bool()> isContentReaderEnabled;  // remote "contentProviderEnabled"
  std::function<bool()> isAdvertisingIdAllowed;  // consent set and given to the partner
  std::function<std::string()> consentParams;    // "&c_adv=true"-like, or empty
};

// Collects the player's identifiers once consent is set and the remote values are in, tells
// waiting code when every getter has finished, and builds the identifier part of queries.
class UserIdController {
 public:
  UserIdController(std::shared_ptr<IdentifierSources> sources, UserIdEnvironment environment);
  ~UserIdController();
  UserIdController(const UserIdController&) = delete;
  UserIdController& operator=(const UserIdController&) = delete;

  // The live controller, or null.
  static UserIdController* instance();

  // Collects every active identifier (waiting first, frame by frame, for the services).
  void RetrieveAllIds();
  // A return to the foreground: the link is read again at once; after the first 3 s of the
  // run everything is collected again.
  void OnApplicationFocus(bool focus);

  std::string UserId() const;
  std::string AppSetId() const { return appsetUserId.Value(); }
  std::string AdvertisingIdentifier() const;
  bool IsAdvertisingIdentifierSet() const { return gaidUserId.IsSet(); }
  bool IsGettersDone() const;
  // Runs `action` once every getter is done, after those given earlier.
  void ExecuteOnAdvertisingId(std::function<void()> action);
  std::string GetIdentifiers(bool isOldGaidName, bool isAppendPrefix, bool isUserIdUnderscore) const;
  static bool IsIdValid(std::string_view id);

  InstallReferrerUserid installReferrer;
  IntentRecieverUserid intentReciever;
  ContentReaderUserid contentReader;
  IdvfIosUserId iosIdentifier;
  AppsetUserId appsetUserId;
  GaidUserId gaidUserId;

 private:
  std::vector<const UserIdBase*> ActiveGetters() const;
  std::vector<UserIdBase*> ActiveGetters();
  void WaitForServices();
  void WaitForGetters();
  void CheckTasksExec();
  void LogRetrieved() const;

  UserIdEnvironment environment_;
  std::deque<std::function<void()>> _q;
  bool isWaitingForGet = false;
  bool isWaitingForServices = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace identity
