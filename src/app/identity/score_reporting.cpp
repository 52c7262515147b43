/*
 * Builds the run's statistics services and, when a game backend is configured, the identifier
 * controller and the stats sender that reports scores. CreateScoreReporting drives this once per
 * process. Much of the rest is callbacks packed into environment structs, which look up consent,
 * remote values and identifiers when they are called and so follow later changes. The identifier
 * controller is shared through Reporting(), and its readers here must cope with it being null.
 * ConnectBoardToScores leads a board's events to the live sender and timer.
 */
#include "app/identity/score_reporting.h"

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_networks_manager.h"
#include "backend/backend_hosts.h"
#include "consent/user_consent_controller.h"
#include "engine/application.h"
#include "engine/wall_clock.h"
#include "game/board/board.h"
#include "identity/app_install_checker.h"
#include "identity/key_handshake.h"
#include "identity/score_sender_encrypted.h"
#include "identity/score_sender_old.h"
#include "identity/score_sender_settings.h"
#include "identity/simulated_identifier_sources.h"
#include "identity/simulated_identifiers_section.h"
#include "identity/simulated_installed_apps.h"
#include "identity/user_id_controller.h"
#include "kit/nimbo_logger.h"
#include "kit/scene_search.h"
#include "kit/services_script.h"
#include "popups/call_outs.h"
#include "remote/firebase_initializer.h"
#include "remote/firebase_remote_cached_value.h"
#include "remote/firebase_remote_config_controller.h"
#include "stats/firebase_messaging_controller.h"
#include "stats/network_stats_sender.h"
#include "stats/session_end_stats.h"
#include "stats/simulated_messaging.h"
#include "stats/time_tracker.h"

namespace app {

namespace {

// The partner's companion app: a failed key delivery is tried again on resume when it is there.
constexpr const char* kCompanionApp = "com.tallyrun.app";

struct ScoreReporting {
  std::unique_ptr<identity::UserIdController> userIds;
};

// Lives to the end of the process (never destroyed: the identifier getters' answers may come
// after the engine's statics are gone at exit).
ScoreReporting& Reporting() {
  static ScoreReporting* reporting = new ScoreReporting;
  return *reporting;
}

void LogProblems(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) NimboLogger::LogError("services script: " + problem);
}

// An undecided player counts as a refusal: until consent has been set the answer is false,
// whatever the analytics flag says.
bool IsAnalyticsAllowed() {
  return NimboUserConsent::UserConsentController::IsConsentSet() &&
         NimboUserConsent::UserConsentController::IsConsentAnalytics();
}

// Both conditions are callbacks, so the gate can open later in the run. While no active
// initializer is found, the first one answers false.
stats::AnalyticsServicesGate AnalyticsGate() {
  return {[] {
            auto* initializer = NimboKit::FindActiveComponent<FirebaseInitializer>();
            return initializer && initializer->IsReady();
          },
          IsAnalyticsAllowed};
}

// Made on first use, as the remote values they read must exist by then.
FirebaseRemoteCachedValue<bool>& IsOldScoringRemote() {
  // The object is allocated once and never deleted, so callbacks that run late during exit can
  // still read it. SenderIdRemote does the same.
  static auto* value = new FirebaseRemoteCachedValue<bool>("is_use_old_score_submit",
                                                           stats::NetworkStatsSender::IS_OLD_SCORING_DEF);
  return *value;
}

FirebaseRemoteCachedValue<int>& SenderIdRemote() {
  static auto* value =
      new FirebaseRemoteCachedValue<int>("score_sender", stats::NetworkStatsSender::SENDER_ID_DEFAULT);
  return *value;
}

std::string ConsentParams() {
  if (!NimboUserConsent::UserConsentController::IsConsentSet()) return {};
  return NimboUserConsent::UserConsentController::instance()->GetConsentDataParamsUrl(true);
}

// The identifiers are read again on each call, so one that arrives late is included from the next
// call on. Before the controller exists all of them are empty.
identity::ReportIdentifiers CurrentIds() {
  identity::UserIdController* ids = Reporting().userIds.get();
  if (!ids) return {};
  return {ids->AdvertisingIdentifier(), ids->UserId(), ids->AppSetId()};
}

bool IdsDone() {
  return Reporting().userIds && Reporting().userIds->IsGettersDone();
}

// The callbacks are filled in by position, so their order must match the struct's fields. The
// first one holds only when the remote values and the player's consent are both in.
identity::UserIdEnvironment UserIdEnvironment() {
  return {[] {
            return FirebaseRemoteConfigController::IsUpdated() &&
                   NimboUserConsent::UserConsentController::IsConsentSet();
          },
          [] { return FirebaseRemoteConfigController::GetValue<bool>("contentProviderEnabled", true); },
          [] {
            return NimboUserConsent::UserConsentController::IsConsentSet() &&
                   NimboUserConsent::UserConsentController::IsConsentTallyrun();
          },
          ConsentParams};
}

// The settings' throttle until the remote values are in; then the remote value (the settings'
// as its default), read once for the rest of the run.
double ThrottleSeconds() {
  double authored = identity::ScoreSenderSettings::Current().throttleTime;
  if (!FirebaseRemoteConfigController::IsUpdated()) return authored;
  // This static must stay below the IsUpdated test. It is initialised by the first call that gets
  // this far, and placed higher it could fix the value for the whole run before the remote one had
  // arrived.
  static double remote =
      FirebaseRemoteConfigController::GetValue<double>("score_submit_throttle_time", authored);
  return remote;
}

identity::ScoreSenderSetup SenderSetup(std::string endpoint) {
  identity::ScoreSenderSettings::Values settings = identity::ScoreSenderSettings::Current();
  identity::ScoreSenderSetup setup;
  setup.reportEndpoint = std::move(endpoint);
  // The context is built when the sender asks for it, so time, identifiers and consent are those
  // of that moment. The cooldown settings below are copied once, when the sender is made.
  setup.context = [] {
    int64_t now = engine::WallClock::Current().UtcNow().ToUnixSeconds();
    return identity::ReportContext{engine::Application::identifier(), engine::Application::version(),
                                   CurrentIds(), now, ConsentParams()};
  };
  setup.throttleSeconds = ThrottleSeconds;
  setup._cooldown = settings._cooldown;
  setup._isIgnoreOnCooldown = settings._isIgnoreOnCooldown;
  return setup;
}

identity::HandshakeEnvironment HandshakeEnvironment() {
  identity::HandshakeEnvironment environment;
  // The endpoint and package id are fixed when the environment is built. The rest are callbacks,
  // because consent, identifiers and remote values can still change after the sender exists.
  environment.endpoint = BackendHostsSettings::i().gameBackend + "/post/game-key";
  environment.packageId = engine::Application::identifier();
  environment.ids = CurrentIds;
  environment.isUseOldScoreSubmit = [] { return IsOldScoringRemote().Value(); };
  environment.isCompanionAppInstalled = [] {
    return identity::AppInstallChecker::CheckAppInstallation(kCompanionApp);
  };
  environment.isConsentSet = [] { return NimboUserConsent::UserConsentController::IsConsentSet(); };
  environment.isIdsDone = IdsDone;
  environment.isRemoteUpdated = [] { return FirebaseRemoteConfigController::IsUpdated(); };
  return environment;
}

// Old reports go to the forwarding server, while New and Encrypted share one address on the game
// backend, and only Encrypted also gets a key handshake. Encrypted leaves the switch by `break`,
// so the return at the end serves it and would also serve a kind the switch doesn't list.
std::unique_ptr<identity::IScoreSender> MakeSender(stats::ScoreSenderKind kind) {
  switch (kind) {
    case stats::ScoreSenderKind::Old: {
      identity::OldReportIdentifiers ids;
      // These callbacks fetch the controller at each call instead of capturing it. Without one the
      // fragment is empty, the advertising id counts as not set, and an action is dropped, not
      // queued.
      ids.fragment = [] {
        identity::UserIdController* controller = Reporting().userIds.get();
        return controller ? controller->GetIdentifiers(false, true, true) : std::string();
      };
      ids.isAdvertisingIdSet = [] {
        return Reporting().userIds && Reporting().userIds->IsAdvertisingIdentifierSet();
      };
      ids.executeOnIdsDone = [](std::function<void()> action) {
        if (Reporting().userIds) Reporting().userIds->ExecuteOnAdvertisingId(std::move(action));
      };
      return std::make_unique<identity::ScoreSenderOld>(
          SenderSetup(BackendHostsSettings::i().forwardingServer + "/games/progress"), std::move(ids));
    }
    case stats::ScoreSenderKind::New:
      return std::make_unique<identity::ScoreSenderNew>(
          SenderSetup(BackendHostsSettings::i().gameBackend + "/webhooks/game-score"));
    case stats::ScoreSenderKind::Encrypted:
      break;
  }
  return std::make_unique<identity::ScoreSenderEncrypted>(
      SenderSetup(BackendHostsSettings::i().gameBackend + "/webhooks/game-score"), HandshakeEnvironment());
}

stats::StatsSenderEnvironment StatsEnvironment() {
  stats::StatsSenderEnvironment environment;
  environment.isRemoteUpdated = [] { return FirebaseRemoteConfigController::IsUpdated(); };
  environment.isIdsDone = IdsDone;
  environment.senderId = [] { return SenderIdRemote().Value(); };
  environment.isOldScoring = [] { return IsOldScoringRemote().Value(); };
  environment.makeSender = MakeSender;
  // The log switch is copied here once, unlike the callbacks above, so a later change of the
  // setting does not reach this environment.
  environment.isLog = identity::ScoreSenderSettings::Current().isLog;
  return environment;
}

stats::NetworkStatsSender* LiveStatsSender() {
  return NimboKit::FindActiveComponent<stats::NetworkStatsSender>();
}

stats::SessionEnvironment SessionEnvironment() {
  stats::SessionEnvironment environment;
  // Null tells the session code that there is no ads manager yet, or that the manager has no
  // active units.
  environment.activeAdUnits = []() -> AdsSettings* {
    AdNetworksManager* manager = AdNetworksManager::Current();
    return manager ? manager->ActiveUnits() : nullptr;
  };
  environment.subscribePauseForAds = [](std::function<void()> onPause) {
    AdNetworksManager* manager = AdNetworksManager::Current();
    if (!manager) return false;
    // The manager holds a single handler, so the new one wraps the one already there and calls it
    // first. Plain assignment would cut off earlier subscribers. Each subscription adds a layer,
    // so subscribing the same callback twice runs it twice per pause. The false above reports that
    // nothing was subscribed.
    manager->onPauseForAds = [previous = manager->onPauseForAds, onPause] {
      if (previous) previous();
      onPause();
    };
    return true;
  };
  return environment;
}

// Services and the session environment are set before the matching instance() calls, so the
// objects find them in place when they start. Problems from both script sections are gathered in
// one list and logged together.
void CreateStatistics() {
  const NimboKit::ServicesScript& script = NimboKit::ServicesScript::Current();
  std::vector<std::string> problems;
  stats::FirebaseMessagingController::SetService(
      std::make_shared<stats::SimulatedMessagingService>(script.Section(stats::kMessagingSection), &problems),
      AnalyticsGate());
  stats::FirebaseCrashlytics::SetService(std::make_shared<stats::SimulatedCrashReporting>(), AnalyticsGate());
  identity::AppInstallChecker::SetInstalledApps(std::make_shared<identity::SimulatedInstalledApps>(
      script.Section(identity::kInstalledAppsSection), &problems));
  LogProblems(problems);
  stats::FirebaseMessagingController::instance();
  stats::FirebaseCrashlytics::instance();
  stats::SessionEndStats::SetEnvironment(SessionEnvironment());
  stats::SessionEndStats::instance();
  stats::TimeTracker::instance();
  // The timer is looked up when a call-out asks for it, and without an active one the request does
  // nothing.
  popups::CallOuts::instance().startTimer = [] {
    if (auto* timer = NimboKit::FindActiveComponent<stats::TimeTracker>()) timer->StartTimer();
  };
}

// The built-in hosts are placeholders under the reserved ".example" domain: until a real
// backend (or the local stand-in) is configured, keys and reports would only fail and retry.
bool HasReachableGameBackend() {
  return !BackendHostsSettings::i().gameBackend.ends_with(".example");
}

}  // namespace

void CreateScoreReporting(const std::string& launchLink) {
  // The flag is set before any work, so a second call returns at once and its launch link is
  // ignored.
  static bool created = false;
  if (created) return;
  created = true;
  CreateStatistics();
  ScoreReporting& reporting = Reporting();
  // Statistics exist by now in either case. Without a reachable backend the function ends here,
  // `userIds` stays null and no stats sender is made by this function.
  if (reporting.userIds || !HasReachableGameBackend()) return;
  std::vector<std::string> problems;
  identity::SimulatedIdentifiersScript script = identity::IdentifiersFromSection(
      NimboKit::ServicesScript::Current().Section(identity::kIdentifiersSection), &problems);
  LogProblems(problems);
  // This comes after the section is read, so the command line's link replaces one from the script,
  // even when it is empty.
  script.installationLink = identity::BoundedIdentifier(launchLink);
  reporting.userIds = std::make_unique<identity::UserIdController>(
      std::make_shared<identity::SimulatedIdentifierSources>(script), UserIdEnvironment());
  // The controller is stored in Reporting() before retrieval starts, so a callback that runs
  // during it already finds the controller there. The stats environment is likewise set before the
  // sender's instance() call.
  reporting.userIds->RetrieveAllIds();
  stats::NetworkStatsSender::SetEnvironment(StatsEnvironment());
  stats::NetworkStatsSender::instance();
}

void ConnectBoardToScores(game::Board& board) {
  // The callbacks capture nothing and search for the sender or timer on each event, so a board may
  // be connected before either exists. An event that finds none is dropped.
  board.services.submitScore = [](int32_t level, bool isNewRecord) {
    if (stats::NetworkStatsSender* sender = LiveStatsSender()) sender->SubmitScore(level, isNewRecord);
  };
  board.services.stopTimerAndLogLevel = [](int32_t level) {
    if (auto* timer = NimboKit::FindActiveComponent<stats::TimeTracker>()) timer->StopTimerAndLogLevel(level);
  };
}

const identity::UserIdController* RunUserIds() {
  return Reporting().userIds.get();
}

identity::ScoreSenderBase* RunScoreSender() {
  stats::NetworkStatsSender* sender = LiveStatsSender();
  // The answer is null without a live stats sender, and also while that has no score sender or one
  // not derived from ScoreSenderBase.
  return sender ? dynamic_cast<identity::ScoreSenderBase*>(sender->sender()) : nullptr;
}

identity::ScoreEncryption* RunScoreEncryption() {
  // A null from RunScoreSender passes through the cast as null, so only a live encrypted sender
  // leads to an answer.
  auto* encrypted = dynamic_cast<identity::ScoreSenderEncrypted*>(RunScoreSender());
  return encrypted ? encrypted->se() : nullptr;
}

}  // namespace app
