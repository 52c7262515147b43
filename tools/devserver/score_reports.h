#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace devserver {

// What the server made of a key handshake or a score report.
struct ReportVerdict {
  ReportVerdict(bool isAccepted, std::string verdict,
                std::optional<std::map<std::string, std::string>> fields = {})
      : accepted(isAccepted), text(std::move(verdict)), report(std::move(fields)) {}

  bool accepted = false;
  std::string text;  // for the log: "key stored", "signature verified", "bad signature", ...
  // A report's parameters, decoded, without the signature.
  std::optional<std::map<std::string, std::string>> report;
};

// Plays the partner's side of signed score reports: a handshake (applicationId, gaid, idfv,
// userId, publicKey) stores the public key for that application and those identifiers; each
// signed report is verified against the key stored for its own game_id and identifiers, over
// its query before "&signature=" exactly as it came. An old-format report (no signature) is
// accepted when it names its game and ends with its record flag. Reports are recorded with their
// parameters beside the verdict. Safe across threads.
class ScoreReportBook {
 public:
  ScoreReportBook();
  ~ScoreReportBook();

  // A verdict for the two paths it knows, nothing for every other path. A handshake's key is
  // stored only when `store` (the request is answered with success).
  std::optional<ReportVerdict> Judge(const std::string& path, const std::string& rawQuery, bool store);

 private:
  using Identity = std::tuple<std::string, std::string, std::string, std::string>;
  struct Key;

  ReportVerdict TakeKey(const std::string& rawQuery, bool store);
  ReportVerdict Verify(const std::string& rawQuery);
  static ReportVerdict JudgeOld(const std::string& rawQuery);

  std::mutex mutex_;
  std::map<Identity, std::shared_ptr<Key>> keys_;
};

}  // namespace devserver
