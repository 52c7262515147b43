/*
 * Builds the whole request address as soon as a report is submitted, then either queues it in the
 * throttle or leaves it with the identifier collection to be queued later. The waiting action owns
 * the finished text, so later changes to the context do not alter it.
 */
#include "identity/score_sender_old.h"

#include <fmt/format.h>

#include <utility>

namespace identity {

namespace {

constexpr int kOldTryCount = 50;

}  // namespace

ScoreSenderOld::ScoreSenderOld(ScoreSenderSetup setup, OldReportIdentifiers ids)
    : ScoreSenderBase(std::move(setup), kOldTryCount), ids_(std::move(ids)) {}

ScoreSenderOld::~ScoreSenderOld() {
  *alive_ = false;
}

std::string ScoreSenderOld::ReportAddress(const ScoreReport& report) const {
  std::string address = setup_.reportEndpoint + "?game_id=" + setup_.context().packageId;
  // The fragment brings its own leading "&", so it is joined without a separator.
  if (ids_.fragment) address += ids_.fragment();
  if (report.score) address += fmt::format("&score={}", *report.score);
  if (report.amount) address += fmt::format("&amount={}", *report.amount);
  for (const auto& [key, value] : report.cust) address += "&" + key + "=" + value;
  // The flag is written for every report, and a report without one counts as False. For package P
  // and score 5 alone, with an empty fragment, the query is
  // "?game_id=P&score=5&is_new_record=False".
  address += std::string("&is_new_record=") + (report.isNewRecord.value_or(false) ? "True" : "False");
  return address;
}

void ScoreSenderOld::Submit(ScoreReport report) {
  std::string address = ReportAddress(report);
  // Without a way to wait the report goes out at once; a missing isAdvertisingIdSet counts as not
  // set.
  if (!ids_.executeOnIdsDone || (ids_.isAdvertisingIdSet && ids_.isAdvertisingIdSet())) {
    throttle_.Send(std::move(address));
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  ids_.executeOnIdsDone([this, alive, address = std::move(address)]() mutable {
    if (alive.lock()) throttle_.Send(std::move(address));
  });
}

}  // namespace identity
