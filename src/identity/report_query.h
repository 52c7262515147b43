#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace identity {

// The identifiers a report or handshake carries (each may be empty).
struct ReportIdentifiers {
  std::string AdvertisingIdentifier;
  std::string UserId;
  std::string AppSetId;
};

// One level result or event. Custom entries keep the order they were given in.
struct ScoreReport {
  std::optional<int32_t> score;
  std::optional<int32_t> amount;
  std::optional<bool> isNewRecord;
  std::vector<std::pair<std::string, std::string>> cust;
};

// What a report's query needs besides the report.
struct ReportContext {
  std::string packageId;
  std::string gameVersion;
  ReportIdentifiers ids;
  int64_t timestampSeconds = 0;  // seconds since 1970-01-01 UTC
  std::string consentParams;     // "&c_adv=true"-like, or empty
};

// An advertising identifier counts when it is not empty and not made only of "0" and "-"
// (the platform's zeroed id when the user limits ad tracking).
bool IsValidAdvertisingId(std::string_view id);

// Percent-encodes everything but the unreserved characters of a URL.
std::string PercentEncode(std::string_view text);

// The report's parameter text P: game_id, the identifiers present (percent-encoded),
// timestamp, score, amount, is_new_record, the custom entries, gameVersion and the consent
// parameters, in this order. Signed reports sign exactly this text.
std::string BuildReportQuery(const ReportContext& context, const ScoreReport& report);

// True when the report carries at least one identifier (a valid advertising id, a user id
// or an App Set id).
bool HasAnyIdentifier(const ReportIdentifiers& ids);

// The handshake's query: applicationId, gaid, idfv, userId and publicKey, every key present.
std::string BuildHandshakeQuery(std::string_view packageId, const ReportIdentifiers& ids,
                                std::string_view publicKeyUrlFriendly);

}  // namespace identity
