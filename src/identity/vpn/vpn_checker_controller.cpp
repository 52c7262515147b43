/*
 * Decides whether play may go on: without a tun0 interface the check passes at once, otherwise the
 * server's verdict is needed. _Check is the decision step, reached from timers, focus changes,
 * per-frame polling, retries and finished requests; it passes the test, shows a box, starts
 * RetrieveData or leaves the matter to work already pending. It reuses an answer already held, so
 * a fresh decision needs that cleared first. requestSerial_ ties waiting coroutines and incoming
 * answers to the newest request.
 */
#include "identity/vpn/vpn_checker_controller.h"

#include <utility>

#include "backend/backend_hosts.h"
#include "engine/application.h"
#include "engine/network.h"
#include "engine/time.h"
#include "identity/user_id_controller.h"
#include "identity/vpn/valid_user_answer.h"
#include "kit/nimbo_logger.h"
#include "kit/services_script.h"
#include "native_popups/mobile_native_popups_controller.h"
#include "popups/player_texts.h"

namespace identity {

namespace {

constexpr float kPopupBusyRetry = 0.2f;
constexpr float kTryAgainDelay = 0.5f;
constexpr float kRecheckAfterRunStart = 1;

std::shared_ptr<NetworkInterfaces>& Interfaces() {
  static std::shared_ptr<NetworkInterfaces> interfaces;
  // Built on first use, so an earlier SetInterfaces wins and the script section is not read.
  // Setting null makes the next use build the simulated list again.
  if (!interfaces) {
    std::vector<std::string> problems;
    interfaces = SimulatedNetworkInterfaces::FromSection(
        NimboKit::ServicesScript::Current().Section(SimulatedNetworkInterfaces::kSection), &problems);
    for (const std::string& problem : problems) NimboLogger::LogError("services script: " + problem);
  }
  return interfaces;
}

std::vector<std::function<void(bool)>>& TestPassedListeners() {
  static std::vector<std::function<void(bool)>> listeners;
  return listeners;
}

float RunTime() {
  return engine::Time::unscaledTime();
}

bool IdsDone() {
  UserIdController* ids = UserIdController::instance();
  // With no UserIdController there is nothing to wait for, and RequestUrl then adds no ids.
  return !ids || ids->IsGettersDone();
}

native_popups::MobileNativePopupsController* Popups() {
  return native_popups::MobileNativePopupsController::instance();
}

}  // namespace

void VpnCheckerController::SetInterfaces(std::shared_ptr<NetworkInterfaces> interfaces) {
  Interfaces() = std::move(interfaces);
}

void VpnCheckerController::AddTestPassedChanged(std::function<void(bool)> listener) {
  TestPassedListeners().push_back(std::move(listener));
}

void VpnCheckerController::ClearTestPassedChanged() {
  TestPassedListeners().clear();
}

void VpnCheckerController::Log(const std::string& message) const {
  NimboLogger::Log("VpnCheck: " + message);
}

void VpnCheckerController::Start() {
  startTime_ = RunTime();
  SetTestPassed(false);
  // The request starts alongside this delay, even without a VPN, so a verdict may already be there
  // when the check runs.
  StartCoroutine(CheckLater(kStartCheckDelay));
  StartCoroutine(RetrieveData());
}

void VpnCheckerController::ExecuteWhenInited(std::function<void()> action) {
  if (_isTestPassed) {
    action();
    return;
  }
  _waitedActionsQueue.push_back(std::move(action));
}

void VpnCheckerController::SetTestPassed(bool passed) {
  Log(std::string("SET isTestPassed TO ") + (passed ? "True" : "False"));
  bool changed = passed != _isTestPassed;
  _isTestPassed = passed;
  if (changed)
    for (const auto& listener : TestPassedListeners()) listener(passed);
  // Each action leaves the queue before it runs, and the flag is read again every round: an action
  // that causes a reset stops the loop, and the rest wait for the next pass.
  while (_isTestPassed && !_waitedActionsQueue.empty()) {
    std::function<void()> action = std::move(_waitedActionsQueue.front());
    _waitedActionsQueue.pop_front();
    action();
  }
}

// A running request is dropped: its answer, should it still come, belongs to the old decision.
void VpnCheckerController::Reset() {
  SetTestPassed(false);
  isDataRetrieved = false;
  isRetrievingData = false;
  // A suspended RetrieveData sees the new serial when it resumes and returns without touching
  // isRetrievingData, which may by then belong to a newer request.
  ++requestSerial_;
  if (running_) engine::Http::Cancel(running_);
  running_ = 0;
}

void VpnCheckerController::Check() {
  Reset();
  _Check();
}

bool VpnCheckerController::IsVpnDetected() {
  for (const std::string& name : Interfaces()->Names()) {
    // This is a substring match, so "utun0" counts as well, while "tun1" does not.
    if (name.find("tun0") != std::string::npos) {
      Log("Vpn interface tun0 FOUND!");
      return true;
    }
  }
  Log("There is no vpn network interface.");
  return false;
}

void VpnCheckerController::_Check() {
  // Try Again forgets the answer first; checking before that would refuse again on the old one.
  if (tryAgainPending_) return;
  if (native_popups::MobileNativePopupsController::isShowingNow || messageOpen_) {
    // The flag allows one pending retry at a time; without it every call made while a box is up
    // would start another coroutine.
    if (!busyRetryScheduled_) StartCoroutine(RetryWhenPopupGone());
    return;
  }
  Log(">> CHECK");
  if (!IsVpnDetected()) {
    Log("VPN not detected. Continue.");
    SetTestPassed(true);
  } else if (isDataRetrieved) {
    if (_severData.isValidUser) {
      Log("VPN allowed. Continue.");
      SetTestPassed(true);
    } else {
      Log("VPN not allowed!");
      ShowVpnMessage();
    }
  } else if (isRetrievingData) {
    // Nothing more is needed here, because RetrieveData calls _Check itself once the request ends.
    Log("Already retrieving data");
  } else if (engine::Network::IsReachable()) {
    Log("Retrieve data...");
    StartCoroutine(RetrieveData());
  } else {
    ShowMessage(" ", popups::PlayerText("vpn_text_no_internet"), popups::PlayerText("vpn_button_ok"), false);
  }
}

void VpnCheckerController::ShowVpnMessage() {
  ShowMessage(popups::PlayerText("vpn_title_warning"), popups::PlayerText("vpn_text_not_allowed"),
              popups::PlayerText("vpn_button_try_again"), true);
}

// Every box's button tries again; only the refusal quits when dismissed.
void VpnCheckerController::ShowMessage(const std::string& title, const std::string& text,
                                       const std::string& button, bool quitOnDismiss) {
  native_popups::MobileNativePopupsController* popups = Popups();
  if (!popups) return;
  // Set before the popup call, so that a callback run from inside that call can clear it without
  // being overwritten.
  messageOpen_ = true;
  // The box may outlive this controller, so the callbacks test a Ref instead of using this.
  // Quitting works even when the controller is gone.
  engine::Ref<VpnCheckerController> self(this);
  popups->ShowMessage(
      title, text, button,
      [self] {
        if (VpnCheckerController* controller = self.get()) controller->TryAgain();
      },
      [self, quitOnDismiss] {
        if (VpnCheckerController* controller = self.get()) controller->messageOpen_ = false;
        if (quitOnDismiss) engine::Application::Quit();
      });
}

void VpnCheckerController::TryAgain() {
  Log("Try again click");
  messageOpen_ = false;
  tryAgainPending_ = true;
  StartCoroutine(ForgetAndCheck());
}

engine::Routine VpnCheckerController::ForgetAndCheck() {
  co_await engine::WaitForSecondsRealtime{kTryAgainDelay};
  tryAgainPending_ = false;
  // Unlike Reset, this leaves a running request alone and forgets only a finished answer.
  isDataRetrieved = false;
  _Check();
}

engine::Routine VpnCheckerController::RetryWhenPopupGone() {
  busyRetryScheduled_ = true;
  co_await engine::WaitForSecondsRealtime{kPopupBusyRetry};
  busyRetryScheduled_ = false;
  _Check();
}

engine::Routine VpnCheckerController::CheckLater(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  _Check();
}

void VpnCheckerController::Update() {
  // Until the test passes, every frame checks again, starting one second after Start. A box, a
  // pending Try Again or a running request holds this back, since each of them leads to its own
  // _Check.
  if (_isTestPassed || native_popups::MobileNativePopupsController::isShowingNow || messageOpen_ ||
      tryAgainPending_ || isRetrievingData || RunTime() - startTime_ <= kRecheckAfterRunStart)
    return;
  _Check();
}

void VpnCheckerController::OnApplicationFocus(bool focused) {
  if (!focused) return;
  // The VPN may have been switched on while the app was in the background, so an earlier pass is
  // not carried over.
  Reset();
  _Check();
  StartCoroutine(RecheckAfterFocus());
}

engine::Routine VpnCheckerController::RecheckAfterFocus() {
  co_await engine::WaitForSecondsRealtime{kFocusRecheckDelay};
  if (_isTestPassed) co_return;
  Log("Check by FOCUS_DELAYED - test is not passed");
  // Without a pass by now, even a request still running is dropped and the check starts over.
  Reset();
  _Check();
}

std::string VpnCheckerController::RequestUrl() const {
  std::string ids;
  if (UserIdController* controller = UserIdController::instance())
    ids = controller->GetIdentifiers(false, true, true);
  return BackendHostsSettings::i().forwardingServer + "/c/s?package=" + engine::Application::identifier() +
         ids;
}

engine::Routine VpnCheckerController::RetrieveData() {
  // Taking a new serial makes this the newest run. Reset or another request can intervene at each
  // co_await in this coroutine, so the serial is compared again after every one.
  int serial = ++requestSerial_;
  isRetrievingData = true;
  while (!IdsDone()) {
    co_await engine::NextFrame{};
    if (serial != requestSerial_) co_return;
  }
  engine::HttpRequest request;
  request.url = RequestUrl();
  request.headers.emplace_back("vd", IsVpnDetected() ? "true" : "false");
  engine::Ref<VpnCheckerController> self(this);
  ++requestsSent_;
  running_ = engine::Http::Send(std::move(request), [self, serial](const engine::HttpResponse& response) {
    if (VpnCheckerController* controller = self.get()) controller->Finished(serial, response);
  });
  // The wait ends when the serial changes, when Finished zeroes running_, or after TIMEOUT
  // seconds. Past the serial test below, a running_ that is still set therefore means a timeout.
  float sentAt = RunTime();
  while (serial == requestSerial_ && running_ && RunTime() - sentAt <= TIMEOUT) co_await engine::NextFrame{};
  if (serial != requestSerial_) co_return;
  if (running_) TimedOut();
  isRetrievingData = false;
  co_await engine::NextFrame{};
  // Update may have checked during that frame and started a newer request; the serial then keeps
  // this run from checking a second time.
  if (serial == requestSerial_) _Check();
}

void VpnCheckerController::TimedOut() {
  engine::Http::Cancel(running_);
  running_ = 0;
  Log("request timed out");
  // No answer is recorded on a timeout, so a later _Check can ask again. A player who has already
  // passed, for instance without a VPN, sees no box.
  if (!_isTestPassed)
    ShowMessage("", popups::PlayerText("vpn_text_timeout"), popups::PlayerText("vpn_button_ok"), false);
}

void VpnCheckerController::Finished(int serial, const engine::HttpResponse& response) {
  if (serial != requestSerial_) {
    Log("answer of an earlier request ignored");
    return;
  }
  running_ = 0;
  isDataRetrieved = true;
  // An answer without a verdict keeps isValidUser false but still counts as retrieved, so with
  // tun0 present _Check shows the refusal until Try Again or a reset clears it.
  _severData = {};
  ValidUserAnswer answer = ReadValidUserAnswer(response);
  if (answer.isValidUser)
    _severData.isValidUser = *answer.isValidUser;
  else
    Log(answer.problem);
}

}  // namespace identity
