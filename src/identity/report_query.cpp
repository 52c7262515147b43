#include "identity/report_query.h"

#include <fmt/format.h>

namespace identity {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

bool IsValidAdvertisingId(std::string_view id) {
  return id.find_first_not_of("0-") != std::string_view::npos;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (unsigned char c : text) {
    if (IsUnreserved(c))
      encoded += static_cast<char>(c);
    else
      encoded += fmt::format("%{:02X}", c);
  }
  return encoded;
}

bool HasAnyIdentifier(const ReportIdentifiers& ids) {
  return IsValidAdvertisingId(ids.AdvertisingIdentifier) || !ids.UserId.empty() || !ids.AppSetId.empty();
}

std::string BuildReportQuery(const ReportContext& context, const ScoreReport& report) {
  std::string query = "game_id=" + context.packageId;
  const ReportIdentifiers& ids = context.ids;
  if (IsValidAdvertisingId(ids.AdvertisingIdentifier))
    query += "&gaid=" + PercentEncode(ids.AdvertisingIdentifier);
  if (!ids.UserId.empty()) query += "&user_id=" + PercentEncode(ids.UserId);
  if (!ids.AppSetId.empty()) query += "&idfv=" + PercentEncode(ids.AppSetId);
  query += fmt::format("&timestamp={}", context.timestampSeconds);
  if (report.score) query += fmt::format("&score={}", *report.score);
  if (report.amount) query += fmt::format("&amount={}", *report.amount);
  if (report.isNewRecord) query += std::string("&is_new_record=") + (*report.isNewRecord ? "True" : "False");
  for (const auto& [key, value] : report.cust) query += "&" + key + "=" + value;
  query += "&gameVersion=" + context.gameVersion;
  query += context.consentParams;
  return query;
}

std::string BuildHandshakeQuery(std::string_view packageId, const ReportIdentifiers& ids,
                                std::string_view publicKeyUrlFriendly) {
  return fmt::format("applicationId={}&gaid={}&idfv={}&userId={}&publicKey={}", packageId,
                     PercentEncode(ids.AdvertisingIdentifier), PercentEncode(ids.AppSetId),
                     PercentEncode(ids.UserId), publicKeyUrlFriendly);
}

}  // namespace identity
