/*
 * Turns each request into a log entry and an answer. Handle fills the entry, asks the answer book,
 * and then lets the first case that applies decide: unknown path, missing credentials, refused
 * score report, drop, stall or plain answer. Each of these sets the entry's outcome before
 * appending it. Waits and stalls poll the shared stop flag, so a stopping server is not held up by
 * a long script.
 */
#include "request_handler.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "basic_auth.h"
#include "connection_watch.h"

namespace devserver {

namespace {

// Read-only view of the log for tests; neither scripted nor logged itself.
constexpr const char* kRequestsPath = "/devserver/requests";
// How often waits look at the stop flag and whether the client is still there.
constexpr std::chrono::milliseconds kWaitStep{20};

using Clock = std::chrono::steady_clock;

Clock::time_point SecondsFromNow(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

void SendJson(httplib::Response& response, int status, const nlohmann::json& body) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

// Returns the query as sent, still percent-encoded: "/a?x=1%202" gives "x=1%202".
std::string QueryOf(const std::string& target) {
  size_t mark = target.find('?');
  return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

// Headers and status go out; the body never does, so the client sees the connection close
// short of the announced length.
size_t AnnouncedLength(const ChosenAnswer& answer) {
  // An empty body is announced as one byte, since a length of 0 would make the answer complete.
  return std::max<size_t>(answer.body.size(), 1);
}

}  // namespace

// The book, the log and the stop flag are kept by reference and must outlive the handler.
RequestHandler::RequestHandler(AnswerBook& answers, RequestLog& log,
                               std::optional<backend::BasicCredentials> credentials,
                               const std::atomic<bool>& stopping)
    : answers_(answers), log_(log), credentials_(std::move(credentials)), stopping_(stopping) {}

void RequestHandler::Install(httplib::Server& server) {
  // The routes hold `this`, so the handler must stay in place while the server serves.
  auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    Handle(request, response);
  };
  server.Get(".*", handle);
  server.Post(".*", handle);
  server.Put(".*", handle);
  server.Patch(".*", handle);
  server.Delete(".*", handle);
  server.Options(".*", handle);
}

void RequestHandler::Handle(const httplib::Request& request, httplib::Response& response) {
  if (request.path == kRequestsPath && request.method == "GET") {
    response.set_content(log_.LinesAsJsonArray(), "application/json");
    return;
  }

  LoggedRequest entry;
  entry.time = std::chrono::system_clock::now();
  entry.method = request.method;
  entry.path = request.path;
  entry.query = QueryOf(request.target);
  entry.authorization = request.has_header("Authorization");
  // The order guards the dereference: `credentials_` is read only when set.
  entry.authorizationMatched = entry.authorization && credentials_ &&
                               MatchesBasicAuth(request.get_header_value("Authorization"), *credentials_);
  if (request.has_header("vd")) entry.vd = request.get_header_value("vd");

  // Asked before the credentials are checked, because the answer itself says whether they are
  // needed.
  std::optional<ChosenAnswer> answer = answers_.Next(request.path);
  if (!answer) {
    SendJson(response, 404, {{"error", "not found"}});
    entry.outcome = 404;
    log_.Append(entry);
    return;
  }
  if (answer->authRequired && !entry.authorizationMatched) {
    response.set_header("WWW-Authenticate", "Basic realm=\"crumblix-devserver\"");
    SendJson(response, 401, {{"error", entry.authorization ? "wrong credentials" : "credentials required"}});
    entry.outcome = 401;
    log_.Append(entry);
    return;
  }

  // Comes before the wait, so a refused report gets its 400 at once, without the scripted delay,
  // drop or stall.
  if (JudgeScoreReport(entry, *answer, response)) return;

  Wait(answer->delaySeconds);
  response.status = answer->status;
  for (const auto& [name, value] : answer->headers) response.set_header(name, value);
  // Tested before the stall, so an answer with both is dropped.
  if (answer->drop) {
    entry.outcome = "dropped";
    log_.Append(entry);
    response.set_content_provider(AnnouncedLength(*answer), answer->contentType,
                                  [](size_t, size_t, httplib::DataSink&) { return false; });
    return;
  }
  if (answer->stallSeconds) {
    entry.outcome = "stalled";
    log_.Append(entry);
    Stall(request, response, *answer);
    return;
  }
  if (!answer->body.empty() || !answer->contentType.empty())
    response.set_content(answer->body, answer->contentType);
  entry.outcome = answer->status;
  log_.Append(entry);
}

bool RequestHandler::JudgeScoreReport(LoggedRequest& entry, const ChosenAnswer& answer,
                                      httplib::Response& response) {
  // A scripted 503, a drop or a stall makes this false, telling the report book that the client
  // will get no good answer.
  bool answeredWell = answer.status < 400 && !answer.drop && !answer.stallSeconds;
  std::optional<ReportVerdict> verdict = scoreReports_.Judge(entry.path, entry.query, answeredWell);
  if (!verdict) return false;
  entry.verdict = verdict->text;
  entry.report = verdict->report;
  // An accepted report is not logged here: the verdict stays in the entry, and Handle appends it
  // with the scripted outcome.
  if (verdict->accepted) return false;
  SendJson(response, 400, {{"error", verdict->text}});
  entry.outcome = 400;
  log_.Append(entry);
  return true;
}

void RequestHandler::Wait(double seconds) const {
  auto end = SecondsFromNow(seconds);
  // Sleeps in short steps to notice a stop: 50 ms becomes about 20, 20 and 10. Zero seconds does
  // not sleep at all.
  for (auto now = Clock::now(); !stopping_ && now < end; now = Clock::now())
    std::this_thread::sleep_for(std::min<Clock::duration>(end - now, kWaitStep));
}

void RequestHandler::Stall(const httplib::Request& request, httplib::Response& response,
                           const ChosenAnswer& answer) {
  auto end = SecondsFromNow(*answer.stallSeconds);
  // If no socket is found, the stall still ends at its deadline or on a stop, but does not notice
  // the client leaving.
  std::optional<int> socket = FindConnectionSocket(request.local_port, request.remote_port);
  // The library calls this after sending the headers, on the connection's own thread, so
  // the socket stays open while it runs.
  response.set_content_provider(
      AnnouncedLength(answer), answer.contentType, [this, end, socket](size_t, size_t, httplib::DataSink&) {
        // The deadline and socket are captured by value because the library runs this after Stall
        // has returned.
        while (!stopping_ && Clock::now() < end && !(socket && ClientHasLeft(*socket)))
          std::this_thread::sleep_for(kWaitStep);
        return false;
      });
}

}  // namespace devserver
