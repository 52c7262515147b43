#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/wall_clock.h"
#include "kit/singleton_mono.h"
#include "remote/action_event.h"

struct AdsSettings;

namespace stats {

using SessionEntries = std::vector<std::pair<std::string, std::string>>;

// What the sessions reach outside themselves; given by whoever wires them.
struct SessionEnvironment {
  // The ad manager's active unit set, or null while there is none.
  std::function<AdsSettings*()> activeAdUnits;
  // Subscribes to the ad manager's pause-for-ads; false while there is no manager yet (asked
  // again every frame until it is done).
  std::function<bool(std::function<void()>)> subscribePauseForAds;
  // Told of each session's summary as it is logged (tests watch it; the summary never leaves
  // the game).
  std::function<void(const SessionEntries&)> onSummary;
};

// Play sessions: one runs from the start or a return to the foreground to the next pause
// that no ad caused. Each start resets the per-session ad counters; each end writes a summary
// of the session and the installation to the log and hands it on. The first start of an
// installation writes the version and the time it was installed.
class SessionEndStats : public SingletonMono<SessionEndStats> {
 public:
  static constexpr const char* kName = "SessionEndStats";
  static constexpr const char* kBundleVerInst = "bundleVerInst";
  static constexpr const char* kDateInstall = "dateInstall";

  static void SetEnvironment(SessionEnvironment environment);

  bool isSendStats = true;
  bool isTriggerByFocus = false;
  bool isLog = true;

  engine::DateTime sessionStart() const { return _dtSessionStart; }
  double SessionLengthSeconds() const;
  // A name marked once per session; allowed again in the next session.
  void OncePerSessionDo(const std::string& name);
  bool IsOnePerSessionAllowed(const std::string& name) const;
  ActionEvent onSessionReset;
  // The application version at the first start, and the first start (UTC).
  std::string versionOnInstall() const;
  engine::DateTime dateInstall() const;
  // Sessions started in this run, and summaries written.
  int sessionsStarted() const { return sessionsStarted_; }
  int summariesWritten() const { return summariesWritten_; }
  // The last summary written in this run (empty before the first).
  const SessionEntries& lastSummary() const { return lastSummary_; }
  bool isPauseForAds() const { return _isPauseForAds; }

  // The ad manager is about to show a full-screen ad: the coming pause keeps the session.
  void PauseForAds();
  // The entries of the summary as they would be written now (needs an active unit set).
  SessionEntries SummaryEntries(const AdsSettings& units) const;

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 protected:
  void AwakeSingleton() override;

 private:
  void WriteInstallKeys();
  void StartSession();
  void StateChanged(bool isPaused, const char* pausedName, const char* unpausedName);
  void SendSummary();
  void Log(const std::string& line) const;

  SessionEnvironment environment_;
  std::vector<std::string> _perSessionActions;
  bool _isPauseForAds = false;
  bool subscribed_ = false;
  engine::DateTime _dtSessionStart;
  int sessionsStarted_ = 0;
  int summariesWritten_ = 0;
  SessionEntries lastSummary_;
  static inline SessionEnvironment next_;
};

// A UTC time as a Windows file time (100 ns since 1601-01-01) in decimal, and back; an
// unreadable text gives nothing.
std::string ToFileTimeText(engine::DateTime utc);
std::optional<engine::DateTime> FromFileTimeText(const std::string& text);

}  // namespace stats
