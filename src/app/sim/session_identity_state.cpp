/*
 * Builds the identity and VPN sections of the session's state from whatever objects exist when
 * asked. Each section is null as a whole when its source objects are absent, and partly filled
 * when only some of them are there.
 */
#include "app/sim/session_identity_state.h"

#include "app/identity/score_reporting.h"
#include "identity/score_sender_encrypted.h"
#include "identity/user_id_controller.h"
#include "identity/vpn/vpn_checker_controller.h"
#include "identity/vpn/vpn_checker_panel.h"
#include "kit/scene_search.h"

namespace app {

namespace {

using nlohmann::ordered_json;

// IsSet is asked before the value is read, and null marks an identifier that is not set.
ordered_json Identifier(const identity::UserIdBase& id) {
  return id.IsSet() ? ordered_json(id.Value()) : ordered_json(nullptr);
}

ordered_json Identifiers(const identity::UserIdController& ids) {
  return {{"done", ids.IsGettersDone()},
          {"gaid", Identifier(ids.gaidUserId)},
          {"appSetId", Identifier(ids.appsetUserId)},
          {"installReferrer", Identifier(ids.installReferrer)},
          {"launchLink", Identifier(ids.intentReciever)},
          {"contentReader", Identifier(ids.contentReader)},
          {"userId", ids.UserId()}};
}

}  // namespace

ordered_json IdentityStateJson() {
  const identity::UserIdController* ids = RunUserIds();
  identity::ScoreSenderBase* sender = RunScoreSender();
  // Either object alone is enough for a section.
  if (!ids && !sender) return nullptr;
  ordered_json state;
  state["identifiers"] = ids ? Identifiers(*ids) : ordered_json(nullptr);
  // Without encryption these three keys are left out altogether, as is queuedReports without a
  // sender, whereas identifiers stays present as null. Whoever reads the state has to expect both
  // forms.
  if (identity::ScoreEncryption* encryption = RunScoreEncryption()) {
    identity::ScoreEncryption& se = *encryption;
    state["keyReady"] = se.isInitializedKey();
    state["handshake"] = identity::HandshakeStatusName(se.handshakeStatus());
    state["waitingForKey"] = se.waitingForKey();
  }
  if (sender) state["queuedReports"] = sender->queuedRequests();
  return state;
}

ordered_json VpnStateJson() {
  auto* check = NimboKit::FindActiveComponent<identity::VpnCheckerController>();
  if (!check) return nullptr;
  auto* panel = NimboKit::FindActiveComponent<identity::VpnCheckerPanel>();
  // The panel may be missing while the check exists; a null overlay then differs from an opacity
  // of 0.
  return {{"isTestPassed", check->isTestPassed()},
          {"overlay", panel ? ordered_json(panel->opacity()) : ordered_json(nullptr)},
          {"isDataRetrieved", check->isDataRetrieved},
          {"isValidUser", check->_severData.isValidUser},
          {"isRetrievingData", check->isRetrievingData},
          {"requests", check->requestsSent()}};
}

}  // namespace app
