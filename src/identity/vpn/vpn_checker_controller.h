#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/http.h"
#include "engine/routine.h"
#include "identity/vpn/network_interfaces.h"
#include "kit/singleton_mono.h"

namespace identity {

// The backend's answer to the valid-user question.
struct ServerResponseData {
  bool isValidUser = false;
};

// Lets the game be played through a VPN only when the backend accepts the player: until the
// check passes, advertising stays off and a dimming overlay covers the screen; a refused VPN
// gets a blocking message whose only ways out are Try Again and quitting.
class VpnCheckerController : public SingletonMono<VpnCheckerController> {
 public:
  static constexpr const char* kName = "VpnCheckerController";
  static constexpr float TIMEOUT = 10;
  static constexpr float kStartCheckDelay = 2;
  static constexpr float kFocusRecheckDelay = 5;

  // The interface list (the simulated one, steered by the services script, until set).
  static void SetInterfaces(std::shared_ptr<NetworkInterfaces> interfaces);

  bool isTestPassed() const { return _isTestPassed; }
  // Runs `action` now if the check has passed, else once it passes (in order).
  void ExecuteWhenInited(std::function<void()> action);
  // Forgets the decision and checks again.
  void Check();
  bool IsVpnDetected();

  static void AddTestPassedChanged(std::function<void(bool)> listener);
  static void ClearTestPassedChanged();

  bool isDataRetrieved = false;
  bool isRetrievingData = false;
  ServerResponseData _severData;
  // Valid-user requests sent so far (a return during one starts another; only the newest counts).
  int requestsSent() const { return requestsSent_; }

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void SetTestPassed(bool passed);
  void Reset();
  void _Check();
  void ShowVpnMessage();
  void ShowMessage(const std::string& title, const std::string& text, const std::string& button,
                   bool quitOnDismiss);
  void TryAgain();
  engine::Routine ForgetAndCheck();
  engine::Routine CheckLater(float seconds);
  engine::Routine RetryWhenPopupGone();
  engine::Routine RecheckAfterFocus();
  engine::Routine RetrieveData();
  void TimedOut();
  void Finished(int serial, const engine::HttpResponse& response);
  std::string RequestUrl() const;
  void Log(const std::string& message) const;

  bool _isTestPassed = false;
  std::deque<std::function<void()>> _waitedActionsQueue;
  int requestSerial_ = 0;  // bumped by every reset and request; older answers are ignored
  int requestsSent_ = 0;
  engine::Http::Handle running_ = 0;
  float startTime_ = 0;
  bool messageOpen_ = false;      // one of our boxes is shown or queued
  bool tryAgainPending_ = false;  // Try Again pressed, its re-check not yet run
  bool busyRetryScheduled_ = false;
};

}  // namespace identity
