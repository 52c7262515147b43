#pragma once

#include <string>

#include "engine/routine.h"
#include "engine/wall_clock.h"
#include "kit/singleton_mono.h"

namespace AdNetworks {

struct EarlyIntersSettings {
  bool isShowByTimer = true;
  int timeDefault = 30;
  std::string interNameToShow;
  bool isLog = true;
};

// The backend's answer to "show an early interstitial?": true only for a JSON object whose
// "show" is true; anything else (no object, no such field, not a boolean) is false.
bool ReadEarlyInterstitialAnswer(const std::string& body);

// One interstitial early in the run, when the backend asks for it: a remotely tuned number of
// seconds after start, past the interval rules, at most once per run, and not when another
// interstitial of the unit was shown meanwhile.
class EarlyInters : public SingletonMono<EarlyInters> {
 public:
  static constexpr const char* kName = "EarlyInters";
  static constexpr double kRefreshAfterSeconds = 30 * 60;

  EarlyIntersSettings settings;

  bool IsInterShowedlready() const { return isInterShowedlready; }
  bool IsShowEarlyInterstitial = false;
  bool IsShowEarlyInterstitialSet = false;
  static inline bool IsDataRetrieved = false;
  int TimeEarlyDelay();
  // Shows now if the backend allowed it and the timer has run out.
  void ShowInter();

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void Begin();
  void OnRemoteReady();
  engine::Routine AskBackend();
  void OnAnswer(bool show);
  void StartTimer();
  void Show();
  engine::Routine ShowWhenLoaded();
  void Log(const std::string& message, bool isForced = false, bool isSensitive = false) const;

  bool _isTimeEarlyDelayGet = false;
  int _timeEarlyDelay = 0;
  bool isDisable = false;
  bool isTimerRun = false;
  bool isTimerDone = false;
  float timer = 0;
  bool isInterShowedlready = false;
  int lastInterShowCounter = 0;
  engine::DateTime closeTime{};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace AdNetworks
