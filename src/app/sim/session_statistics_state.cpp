/*
 * Reports on the statistics components of the scene: the sender of reports, the session records,
 * the level timer, messaging and crash collection. Each is looked up separately, so a missing one
 * gives null or false in its own field without hiding the others.
 */
#include "app/sim/session_statistics_state.h"

#include "kit/scene_search.h"
#include "stats/firebase_messaging_controller.h"
#include "stats/network_stats_sender.h"
#include "stats/session_end_stats.h"
#include "stats/time_tracker.h"

namespace app {

namespace {

using nlohmann::ordered_json;

ordered_json ReportGate(const stats::NetworkStatsSender& gate) {
  std::optional<stats::ScoreSenderKind> kind = gate.senderKind();
  // Null while the gate has no sender kind. Both arms are wrapped in ordered_json because the
  // conditional operator needs a common type.
  return {{"sender", kind ? ordered_json(stats::ToName(*kind)) : ordered_json(nullptr)},
          {"conditionsReady", gate.isConditionsReady()},
          {"queuedReports", gate.queuedReports()}};
}

ordered_json Sessions(const stats::SessionEndStats& sessions) {
  // Starts as an object so that an empty summary prints as {} and not as null.
  ordered_json summary = ordered_json::object();
  for (const auto& [key, value] : sessions.lastSummary()) summary[key] = value;
  return {{"started", sessions.sessionsStarted()},
          {"summaries", sessions.summariesWritten()},
          {"lastSummary", summary},
          {"sessionStart", sessions.sessionStart().ToUnixSeconds()},
          {"pauseForAds", sessions.isPauseForAds()},
          {"versionAtInstall", sessions.versionOnInstall()},
          {"dateInstall", sessions.dateInstall().ToUnixSeconds()}};
}

}  // namespace

ordered_json StatisticsStateJson() {
  auto* gate = NimboKit::FindActiveComponent<stats::NetworkStatsSender>();
  auto* sessions = NimboKit::FindActiveComponent<stats::SessionEndStats>();
  auto* timer = NimboKit::FindActiveComponent<stats::TimeTracker>();
  auto* messaging = NimboKit::FindActiveComponent<stats::FirebaseMessagingController>();
  auto* crashes = NimboKit::FindActiveComponent<stats::FirebaseCrashlytics>();
  // Messaging and crash collection do not count here: if they are the only components found, the
  // section is still null.
  if (!gate && !sessions && !timer) return nullptr;
  return {{"reports", gate ? ReportGate(*gate) : ordered_json(nullptr)},
          {"sessions", sessions ? Sessions(*sessions) : ordered_json(nullptr)},
          {"levelTimerCounting", timer && timer->isCounting()},
          {"messagingReady", messaging && messaging->isReady()},
          {"crashReportsCollected", crashes && crashes->isCollecting()}};
}

}  // namespace app
