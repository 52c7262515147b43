#pragma once

#include <functional>
#include <string>

#include "identity/score_sender_base.h"

namespace identity {

// Where the older report format takes its identifiers from.
struct OldReportIdentifiers {
  // "&gaid=…&user_id=…&idfv=…" plus the consent parameters, each part present only when set.
  std::function<std::string()> fragment;
  std::function<bool()> isAdvertisingIdSet;
  // Runs the action once every identifier getter has finished.
  std::function<void(std::function<void()>)> executeOnIdsDone;
};

// The older report format for the forwarding server: game_id, the identifier fragment, then
// score, amount, the custom entries and always is_new_record last; no signature, no timestamp.
// Before the advertising id is known the address is built at once and sent when the
// identifiers are done.
class ScoreSenderOld : public ScoreSenderBase {
 public:
  // `setup.reportEndpoint` is the old report address without query.
  ScoreSenderOld(ScoreSenderSetup setup, OldReportIdentifiers ids);
  ~ScoreSenderOld() override;

  void Init() override { ResetCooldown(); }
  void OnApplicationPause(bool) override {}

  // The address of one report as it would be sent now.
  std::string ReportAddress(const ScoreReport& report) const;

 protected:
  void Submit(ScoreReport report) override;

 private:
  OldReportIdentifiers ids_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace identity
