/*
 * Turns an HTTP response into a yes, a no, or no verdict plus a reason, so that a caller can tell
 * a failure from a refusal.
 */
#include "identity/vpn/valid_user_answer.h"

#include <nlohmann/json.hpp>

#include "engine/outside_json.h"

namespace identity {

namespace {

// The client's message or the server's status line: the latter comes from outside.
constexpr size_t kLongestError = 200;

}  // namespace

ValidUserAnswer ReadValidUserAnswer(const engine::HttpResponse& response) {
  if (response.result != engine::HttpResult::Success) {
    std::string error = response.error.substr(0, kLongestError);
    if (response.error.size() > kLongestError) error += "...";
    return {std::nullopt, "request failed: " + error};
  }
  std::string error;
  std::optional<nlohmann::json> body = engine::ParseOutsideJson(response.body, &error);
  // The type test must come before get<bool>, which throws when the field holds, say, the string
  // "true".
  if (body && body->is_object() && body->contains("isValidUser") && (*body)["isValidUser"].is_boolean())
    return {(*body)["isValidUser"].get<bool>(), ""};
  return {std::nullopt, "answer without isValidUser: " + (body ? std::string("wrong shape") : error)};
}

}  // namespace identity
