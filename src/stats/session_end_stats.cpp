/*
 * Splits a run into play sessions and sums up each one when the player leaves. Start writes the
 * installation keys, opens the first session and tries to subscribe to the ad manager. From then
 * on, pause or focus events go through StateChanged, which writes a summary on leaving and opens a
 * new session on return. PauseForAds raises a flag that lets one leave and return pass without
 * either. The ad counters are reset when a session opens and read when it is summed up, so they
 * cover that session alone.
 */
#include "stats/session_end_stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "ads/adnetworks_settings.h"
#include "engine/application.h"
#include "engine/player_prefs.h"
#include "kit/nimbo_logger.h"

namespace stats {

namespace {

// 1601-01-01 in the clock's ticks (100 ns since 0001-01-01).
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;

// Clamps instead of wrapping: 3,000,000,000 seconds becomes 2,147,483,647.
int32_t UnixSeconds32(engine::DateTime utc) {
  int64_t seconds = utc.ToUnixSeconds();
  return static_cast<int32_t>(
      std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// For example, 1970-01-01 is 621,355,968,000,000,000 ticks and gives "116444736000000000".
std::string ToFileTimeText(engine::DateTime utc) {
  return std::to_string(utc.ticks - kFileTimeEpochTicks);
}

std::optional<engine::DateTime> FromFileTimeText(const std::string& text) {
  int64_t fileTime = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fileTime);
  // The whole text must be one number, so "" and "12x" are refused. The upper bound keeps the
  // addition below from overflowing.
  if (error != std::errc() || end != text.data() + text.size() || fileTime < 0 ||
      fileTime > std::numeric_limits<int64_t>::max() - kFileTimeEpochTicks)
    return std::nullopt;
  return engine::DateTime{fileTime + kFileTimeEpochTicks};
}

void SessionEndStats::SetEnvironment(SessionEnvironment environment) {
  next_ = std::move(environment);
}

void SessionEndStats::AwakeSingleton() {
  environment_ = next_;
}

void SessionEndStats::Log(const std::string& line) const {
  if (isLog) NimboLogger::Log("Analytics [Session]: " + line);
}

void SessionEndStats::Start() {
  WriteInstallKeys();
  StartSession();
  Log("START");
  // Subscribes at once if the ad manager is already there, instead of a frame later.
  Update();
}

void SessionEndStats::Update() {
  if (subscribed_ || !environment_.subscribePauseForAds) return;
  // The ad manager may call back after this object is gone, so the callback holds a Ref and checks
  // it instead of using a bare this.
  engine::Ref<SessionEndStats> self(this);
  subscribed_ = environment_.subscribePauseForAds([self] {
    if (SessionEndStats* sessions = self.get()) sessions->PauseForAds();
  });
}

// Written once per installation and saved at once, so a run that is killed keeps them.
void SessionEndStats::WriteInstallKeys() {
  bool changed = false;
  // Each key is checked by itself: filling in a missing one leaves the other as it was.
  if (engine::PlayerPrefs::GetString(kBundleVerInst).empty()) {
    engine::PlayerPrefs::SetString(kBundleVerInst, engine::Application::version());
    changed = true;
  }
  if (engine::PlayerPrefs::GetString(kDateInstall).empty()) {
    engine::PlayerPrefs::SetString(kDateInstall, ToFileTimeText(engine::WallClock::Current().UtcNow()));
    changed = true;
  }
  if (changed) engine::PlayerPrefs::Save();
}

std::string SessionEndStats::versionOnInstall() const {
  return engine::PlayerPrefs::GetString(kBundleVerInst);
}

// With a missing or unreadable date this answers the current time without storing it, so the
// result then moves with the clock.
engine::DateTime SessionEndStats::dateInstall() const {
  return FromFileTimeText(engine::PlayerPrefs::GetString(kDateInstall))
      .value_or(engine::WallClock::Current().UtcNow());
}

double SessionEndStats::SessionLengthSeconds() const {
  // A clock set back during the session would give a negative length; it counts as 0.
  return std::max(0.0, engine::WallClock::Current().UtcNow().SecondsSince(_dtSessionStart));
}

// Runs nothing itself: the caller asks IsOnePerSessionAllowed, does its work and marks the name
// here. The check keeps a name from being stored twice.
void SessionEndStats::OncePerSessionDo(const std::string& name) {
  if (IsOnePerSessionAllowed(name)) _perSessionActions.push_back(name);
}

bool SessionEndStats::IsOnePerSessionAllowed(const std::string& name) const {
  return std::find(_perSessionActions.begin(), _perSessionActions.end(), name) == _perSessionActions.end();
}

void SessionEndStats::StartSession() {
  Log("Reset session");
  _perSessionActions.clear();
  _dtSessionStart = engine::WallClock::Current().UtcNow();
  // Without an active unit set only the counters are skipped; the session still starts and counts.
  if (AdsSettings* units = environment_.activeAdUnits ? environment_.activeAdUnits() : nullptr) {
    units->_bannerUnits.CountersReset(false);
    units->_interstitialUnits.CountersReset(false);
    units->_rewardedVideoUnits.CountersReset(false);
  }
  ++sessionsStarted_;
  // Raised last, so listeners already see the new start time, the cleared names and the raised
  // session count.
  onSessionReset.Raise();
}

void SessionEndStats::PauseForAds() {
  Log("Pause for ads...");
  _isPauseForAds = true;
}

void SessionEndStats::OnApplicationPause(bool paused) {
  // isTriggerByFocus picks which of the two events drives the sessions; the other is ignored, so
  // one trip to the background isn't handled twice.
  if (isTriggerByFocus) return;
  Log(fmt::format("pause = {}", paused));
  StateChanged(paused, "PAUSE", "UNPAUSE");
}

void SessionEndStats::OnApplicationFocus(bool focused) {
  if (!isTriggerByFocus) return;
  Log(fmt::format("focus = {}", focused));
  // Losing focus corresponds to being paused, hence the negation.
  StateChanged(!focused, "UNFOCUS", "FOCUS");
}

void SessionEndStats::StateChanged(bool isPaused, const char* pausedName, const char* unpausedName) {
  if (isPaused) {
    Log(pausedName);
    if (_isPauseForAds)
      Log(std::string("It's ") + pausedName + " for ads - ignoring");
    else
      SendSummary();
    return;
  }
  // The flag is cleared on the return, not on the pause, because both halves need it. After
  // PauseForAds, the pause writes no summary and the unpause keeps the session; the next pause
  // writes one again.
  if (_isPauseForAds) {
    Log(std::string(unpausedName) + " from ads");
    _isPauseForAds = false;
    return;
  }
  Log(unpausedName);
  StartSession();
}

// Reads the counters without changing them. The length loses its fraction, so 59.9 seconds is
// written as "59".
SessionEntries SessionEndStats::SummaryEntries(const AdsSettings& units) const {
  engine::DateTime now = engine::WallClock::Current().UtcNow();
  int rewards = 0;
  units._rewardedVideoUnits.ForEach(
      [&](const AdNetworks::RewardedAdUnit& unit) { rewards += unit.counterReward; });
  return {
      {"DateTimeUtcInstall", std::to_string(UnixSeconds32(dateInstall()))},
      {"DateTimeUtcNow", std::to_string(UnixSeconds32(now))},
      {"versionAtInstall", versionOnInstall()},
      {"versionCurrent", engine::Application::version()},
      {"sessionLength", std::to_string(static_cast<int64_t>(SessionLengthSeconds()))},
      {"banner_shows", std::to_string(units._bannerUnits.countersShow())},
      {"interstitial_shows", std::to_string(units._interstitialUnits.countersShow())},
      {"rewarded_shows", std::to_string(units._rewardedVideoUnits.countersShow())},
      {"banner_clicks", std::to_string(units._bannerUnits.countersClick())},
      {"interstitial_clicks", std::to_string(units._interstitialUnits.countersClick())},
      {"rewarded_clicks", std::to_string(units._rewardedVideoUnits.countersClick())},
      {"rewarded_rewards", std::to_string(rewards)},
  };
}

void SessionEndStats::SendSummary() {
  if (!isSendStats) {
    Log("Sending stats id DISABLED!");
    return;
  }
  Log("Sending stats!");
  AdsSettings* units = environment_.activeAdUnits ? environment_.activeAdUnits() : nullptr;
  // With no unit set there is nothing to sum up: no summary is counted and lastSummary_ keeps the
  // earlier one.
  if (!units) return;
  SessionEntries entries = SummaryEntries(*units);
  std::string text = "Session stats: ";
  for (const auto& [key, value] : entries) text += "\n" + key + " = " + value;
  Log(text);
  ++summariesWritten_;
  lastSummary_ = entries;
  // Called last, so a listener that asks for summariesWritten() or lastSummary() finds this
  // summary included.
  if (environment_.onSummary) environment_.onSummary(entries);
}

}  // namespace stats
