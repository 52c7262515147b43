#include "app/identity/score_reporting.h"

#include <memory>
#include <string>
#include <vector>

#include "backend/backend_hosts.h"
#include "consent/user_consent_controller.h"
#include "engine/application.h"
#include "engine/wall_clock.h"
#include "game/board/board.h"
#include "identity/key_handshake.h"
#include "identity/score_sender_encrypted.h"
#include "identity/simulated_identifier_sources.h"
#include "identity/simulated_identifiers_section.h"
#include "identity/user_id_controller.h"
#include "kit/nimbo_logger.h"
#include "kit/services_script.h"
#include "remote/firebase_remote_config_controller.h"
#include "remote/remote_keys.h"

namespace app {

namespace {

constexpr double kDefaultThrottleSeconds = 1;

struct ScoreReporting {
  std::unique_ptr<identity::UserIdController> userIds;
  std::unique_ptr<identity::ScoreSenderEncrypted> sender;
  std::unique_ptr<identity::KeyHandshake> handshake;
};

// Lives to the end of the process (never destroyed: its key maker's thread must not outlive
// the engine's statics in a destructor at exit).
ScoreReporting& Reporting() {
  static ScoreReporting* reporting = new ScoreReporting;
  return *reporting;
}

std::string ConsentParams() {
  if (!NimboUserConsent::UserConsentController::IsConsentSet()) return {};
  return NimboUserConsent::UserConsentController::instance()->GetConsentDataParamsUrl(true);
}

identity::ReportIdentifiers CurrentIds() {
  identity::UserIdController* ids = Reporting().userIds.get();
  if (!ids) return {};
  return {ids->AdvertisingIdentifier(), ids->UserId(), ids->AppSetId()};
}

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

identity::ScoreSenderSetup SenderSetup() {
  identity::ScoreSenderSetup setup;
  setup.reportEndpoint = BackendHostsSettings::i().gameBackend + "/webhooks/game-score";
  setup.context = [] {
    int64_t now = static_cast<int64_t>(
        engine::WallClock::Current().UtcNow().SecondsSince(engine::DateTime::FromUnixSeconds(0)));
    return identity::ReportContext{engine::Application::identifier(), engine::Application::version(),
                                   CurrentIds(), now, ConsentParams()};
  };
  setup.throttleSeconds = [] {
    if (!FirebaseRemoteConfigController::IsUpdated()) return kDefaultThrottleSeconds;
    static double remote = FirebaseRemoteConfigController::GetValue<double>("score_submit_throttle_time",
                                                                            kDefaultThrottleSeconds);
    return remote;
  };
  return setup;
}

identity::HandshakeEnvironment HandshakeEnvironment() {
  identity::HandshakeEnvironment environment;
  environment.endpoint = BackendHostsSettings::i().gameBackend + "/post/game-key";
  environment.packageId = engine::Application::identifier();
  environment.ids = CurrentIds;
  environment.isUseOldScoreSubmit = [] {
    return FirebaseRemoteConfigController::GetValue<bool>("is_use_old_score_submit", false);
  };
  environment.isCompanionAppInstalled = [] { return false; };
  environment.isConsentSet = [] { return NimboUserConsent::UserConsentController::IsConsentSet(); };
  environment.isIdsDone = [] { return Reporting().userIds && Reporting().userIds->IsGettersDone(); };
  environment.isRemoteUpdated = [] { return FirebaseRemoteConfigController::IsUpdated(); };
  return environment;
}

// The built-in hosts are placeholders under the reserved ".example" domain: until a real
// backend (or the local stand-in) is configured, keys and reports would only fail and retry.
bool HasReachableGameBackend() {
  return !BackendHostsSettings::i().gameBackend.ends_with(".example");
}

}  // namespace

void CreateScoreReporting(const std::string& launchLink) {
  ScoreReporting& reporting = Reporting();
  if (reporting.sender || !HasReachableGameBackend()) return;
  std::vector<std::string> problems;
  identity::SimulatedIdentifiersScript script = identity::IdentifiersFromSection(
      NimboKit::ServicesScript::Current().Section(identity::kIdentifiersSection), &problems);
  for (const std::string& problem : problems) NimboLogger::LogError("services script: " + problem);
  script.installationLink = identity::BoundedIdentifier(launchLink);
  reporting.userIds = std::make_unique<identity::UserIdController>(
      std::make_shared<identity::SimulatedIdentifierSources>(script), UserIdEnvironment());
  reporting.userIds->RetrieveAllIds();
  reporting.sender = std::make_unique<identity::ScoreSenderEncrypted>(SenderSetup());
  reporting.sender->Init();
  reporting.handshake =
      std::make_unique<identity::KeyHandshake>(*reporting.sender->se(), HandshakeEnvironment());
  reporting.handshake->Start();
}

void ConnectBoardToScores(game::Board& board) {
  board.services.submitScore = [](int32_t level, bool won) {
    if (won && Reporting().sender) Reporting().sender->SubmitScore(level, false);
  };
}

const identity::UserIdController* RunUserIds() {
  return Reporting().userIds.get();
}

identity::ScoreSenderEncrypted* RunScoreSender() {
  return Reporting().sender.get();
}

}  // namespace app
