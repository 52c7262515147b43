/*
 * Turns a request path into a concrete answer. Next looks the path up among the known paths and
 * the script, takes the scripted step whose turn it is, and fills what that step leaves open from
 * the known path's defaults. Only the request counts change between calls.
 */
#include "answer_book.h"

#include <strings.h>

#include <algorithm>

#include "known_paths.h"

namespace devserver {

namespace {

constexpr const char* kJson = "application/json";

// Statuses whose answers carry no body at all.
bool HasNoBody(int status) {
  return status < 200 || status == 204 || status == 304;
}

}  // namespace

AnswerBook::AnswerBook(std::map<std::string, PathScript> scripted) : scripted_(std::move(scripted)) {}

std::optional<ChosenAnswer> AnswerBook::Next(const std::string& path) {
  std::optional<KnownPath> known = FindKnownPath(path);
  auto script = scripted_.find(path);
  if (!known && script == scripted_.end()) return std::nullopt;

  Answer answer;
  if (script != scripted_.end()) {
    const auto& answers = script->second.answers;
    std::lock_guard lock(mutex_);
    // Reading and advancing the count under one lock keeps two threads from taking the same step.
    size_t index = requestCounts_[path]++;
    // Past the end the last answer repeats: two answers give indexes 0, 1, 1. The list must not be
    // empty.
    answer = answers[std::min(index, answers.size() - 1)];
  }

  ChosenAnswer chosen;
  chosen.status = answer.status;
  chosen.delaySeconds = answer.delaySeconds;
  chosen.drop = answer.drop;
  chosen.stallSeconds = answer.stallSeconds;
  // A scripted false also wins over a known path's requirement.
  chosen.authRequired = answer.authRequired.value_or(known && known->authRequired);
  chosen.contentType = kJson;
  if (answer.body) {
    if (answer.body->is_string()) {
      chosen.body = answer.body->get<std::string>();
      chosen.contentType = "text/plain";
    } else {
      chosen.body = answer.body->dump();
    }
  } else if (HasNoBody(answer.status)) {
    chosen.contentType.clear();
  } else if (answer.status == 200 && known && !known->rawBody.empty()) {
    chosen.body = known->rawBody;
    chosen.contentType = known->rawContentType;
  } else if (answer.status == 200) {
    chosen.body = known ? known->defaultBody.dump() : "{}";
  } else {
    chosen.body = nlohmann::json{{"error", "scripted status " + std::to_string(answer.status)}}.dump();
  }
  // Runs last, so a scripted Content-Type replaces the one chosen above.
  for (const auto& [name, value] : answer.headers) {
    if (strcasecmp(name.c_str(), "Content-Type") == 0) {
      chosen.contentType = value;
    } else {
      chosen.headers.emplace_back(name, value);
    }
  }
  return chosen;
}

}  // namespace devserver
