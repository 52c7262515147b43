#pragma once

#include <optional>
#include <string>

#include "engine/http.h"

namespace identity {

// What the backend said to the valid-user question: the verdict when the answer is a JSON object
// with a boolean "isValidUser", else a short reason for the log.
struct ValidUserAnswer {
  std::optional<bool> isValidUser;
  std::string problem;
};

ValidUserAnswer ReadValidUserAnswer(const engine::HttpResponse& response);

}  // namespace identity
