/*
 * Drives the identifier getters by polling once per frame: first until the services are ready,
 * then until the active getters are done, after which queued actions run. Two flags keep one
 * polling loop of each kind running, however often collection is asked for. The getters' values
 * are read on demand, so the user id, the advertising id and the query fragment reflect the remote
 * switch and the consent of that moment.
 */
#include "identity/user_id_controller.h"

#include "identity/report_query.h"

#include <algorithm>
#include <utility>

#include "engine/time.h"
#include "kit/nimbo_logger.h"
#include "kit/routines/coroutines.h"

namespace identity {

namespace {

UserIdController* liveController = nullptr;
constexpr float kFocusCollectAfterSeconds = 3;

// Calls `step` next frame while the controller lives.
void NextFrame(const std::shared_ptr<bool>& alive, std::function<void()> step) {
  // Held weakly, so a pending step does not prolong the token's life and is skipped once the
  // controller is gone.
  std::weak_ptr<bool> weak = alive;
  Coroutines::ActionDelayed([weak, step = std::move(step)] {
    if (weak.lock()) step();
  });
}

}  // namespace

UserIdController::UserIdController(std::shared_ptr<IdentifierSources> sources, UserIdEnvironment environment)
    : installReferrer(sources),
      intentReciever(sources),
      contentReader(sources),
      iosIdentifier(sources),
      appsetUserId(sources),
      gaidUserId(sources),
      environment_(std::move(environment)) {
  // The newest controller takes over as the live one; the destructor clears the pointer just when
  // it still names the dying controller.
  liveController = this;
}

UserIdController::~UserIdController() {
  *alive_ = false;
  if (liveController == this) liveController = nullptr;
}

UserIdController* UserIdController::instance() {
  return liveController;
}

// The sources of the user id must come first, in order of preference, because UserId reads them by
// position.
std::vector<UserIdBase*> UserIdController::ActiveGetters() {
  std::vector<UserIdBase*> getters;
  if (environment_.isContentReaderEnabled())
    getters = {&contentReader};
  else
    getters = {&intentReciever, &installReferrer};
  getters.insert(getters.end(), {&iosIdentifier, &appsetUserId, &gaidUserId});
  return getters;
}

std::vector<const UserIdBase*> UserIdController::ActiveGetters() const {
  // The cast is harmless here, as the other overload just takes addresses; sharing it keeps both
  // lists in the same order.
  auto getters = const_cast<UserIdController*>(this)->ActiveGetters();
  return {getters.begin(), getters.end()};
}

void UserIdController::RetrieveAllIds() {
  // No getter is started here before the services are ready; WaitForServices calls back in on a
  // later frame.
  if (!environment_.isServicesReady()) {
    WaitForServices();
    return;
  }
  for (UserIdBase* getter : ActiveGetters()) getter->Retrieve();
  if (!isWaitingForGet) {
    isWaitingForGet = true;
    WaitForGetters();
  }
}

void UserIdController::WaitForServices() {
  if (isWaitingForServices) return;
  isWaitingForServices = true;
  NextFrame(alive_, [this] {
    // Cleared before the retry; otherwise, with the services still not ready, WaitForServices
    // would return early and the polling would stop.
    isWaitingForServices = false;
    RetrieveAllIds();
  });
}

void UserIdController::WaitForGetters() {
  if (!IsGettersDone()) {
    NextFrame(alive_, [this] { WaitForGetters(); });
    return;
  }
  // Cleared before the actions run, so one that starts a new collection can also start a new wait.
  isWaitingForGet = false;
  LogRetrieved();
  CheckTasksExec();
}

void UserIdController::OnApplicationFocus(bool focus) {
  if (!focus) return;
  if (!environment_.isContentReaderEnabled()) intentReciever.Retrieve();
  if (engine::Time::unscaledTime() > kFocusCollectAfterSeconds) RetrieveAllIds();
}

std::string UserIdController::UserId() const {
  const std::vector<const UserIdBase*> active = ActiveGetters();
  // The number of user id sources at the head of the list: the content reader alone, or the intent
  // receiver followed by the install referrer. The first one set wins.
  size_t userGroup = environment_.isContentReaderEnabled() ? 1 : 2;
  for (size_t i = 0; i < userGroup; ++i)
    if (active[i]->IsSet()) return active[i]->Value();
  return {};
}

std::string UserIdController::AdvertisingIdentifier() const {
  // Consent is checked at each read, so withdrawing it hides an id that was already collected.
  return environment_.isAdvertisingIdAllowed() ? gaidUserId.Value() : std::string();
}

bool UserIdController::IsGettersDone() const {
  for (const UserIdBase* getter : ActiveGetters())
    if (!getter->IsDone()) return false;
  return true;
}

void UserIdController::ExecuteOnAdvertisingId(std::function<void()> action) {
  // Queued even when the getters are done, so that actions given earlier run first; in that case
  // it runs before this call returns.
  _q.push_back(std::move(action));
  if (IsGettersDone()) {
    CheckTasksExec();
  } else if (!isWaitingForGet) {
    isWaitingForGet = true;
    WaitForGetters();
  }
}

void UserIdController::CheckTasksExec() {
  if (_q.empty()) return;
  NimboLogger::Log(">$UserIdGetter: Executing tasks.");
  while (!_q.empty()) {
    // Taken off the queue before it runs, so an action may add others: a nested call drains the
    // rest and this loop then finds the queue empty.
    std::function<void()> action = std::move(_q.front());
    _q.pop_front();
    if (action) action();
  }
}

bool UserIdController::IsIdValid(std::string_view id) {
  // An id needs at least one character other than space, dash and zero. This rejects the empty
  // text and an id of zeros such as "00000000-0000-0000-0000-000000000000".
  return id.find_first_not_of(" -0") != std::string_view::npos;
}

// Joins the advertising id, user id, app set id and consent parameters, leaving out ids that are
// missing. Each part carries its own leading "&", so any subset joins correctly.
std::string UserIdController::GetIdentifiers(bool isOldGaidName, bool isAppendPrefix,
                                             bool isUserIdUnderscore) const {
  std::string fragment;
  std::string gaid = AdvertisingIdentifier();
  if (IsIdValid(gaid))
    fragment += std::string("&") + (isOldGaidName ? "googleAdId=" : "gaid=") + PercentEncode(gaid);
  std::string userId = UserId();
  if (!userId.empty())
    fragment += std::string("&") + (isUserIdUnderscore ? "user_id=" : "userId=") + PercentEncode(userId);
  std::string appSetId = AppSetId();
  if (!appSetId.empty()) fragment += "&idfv=" + PercentEncode(appSetId);
  fragment += environment_.consentParams();
  // Strips the leading "&", so "&gaid=x" becomes "gaid=x". For an empty fragment the search gives
  // npos, which min turns into its size.
  if (!isAppendPrefix) fragment.erase(0, std::min(fragment.size(), fragment.find_first_not_of('&')));
  NimboLogger::Log(">$UserIdGetter: identifiers " + fragment, true);
  return fragment;
}

void UserIdController::LogRetrieved() const {
  NimboLogger::Log(">$UserIdGetter: ======== IDs RETRIEVED: ========", true);
  NimboLogger::Log(">$UserIdGetter: gaid " + gaidUserId.Value() + ", appSetId " + appsetUserId.Value() +
                       ", userId " + UserId(),
                   true);
}

}  // namespace identity
