#pragma once

#include <httplib.h>

#include <atomic>
#include <optional>

#include "answer_book.h"
#include "backend/basic_credentials.h"
#include "request_log.h"
#include "score_reports.h"

namespace devserver {

// Answers every request: checks Basic authentication where the answer asks for it, waits,
// drops or stalls as scripted, and logs the request before any answer leaves, so a client
// that has its answer finds the request already in the log.
class RequestHandler {
 public:
  // Without credentials every path that needs them answers 401. `stopping` cuts waits short.
  RequestHandler(AnswerBook& answers, RequestLog& log, std::optional<backend::BasicCredentials> credentials,
                 const std::atomic<bool>& stopping);

  // Routes every method and path of `server` here.
  void Install(httplib::Server& server);
  void Handle(const httplib::Request& request, httplib::Response& response);

 private:
  // Sleeps up to `seconds`, less when the server stops meanwhile.
  void Wait(double seconds) const;
  void Stall(const httplib::Request& request, httplib::Response& response, const ChosenAnswer& answer);

  // A signed report that fails verification is answered 400, whatever the script says.
  bool JudgeScoreReport(LoggedRequest& entry, const ChosenAnswer& answer, httplib::Response& response);

  ScoreReportBook scoreReports_;
  AnswerBook& answers_;
  RequestLog& log_;
  std::optional<backend::BasicCredentials> credentials_;
  const std::atomic<bool>& stopping_;
};

}  // namespace devserver
