// The backend's answer to the VPN check's valid-user question. The first line of the input is the
// status, the rest the body (a status of 400 or more is a failed request whose error text is the
// body). A verdict written back as the backend writes it must read the same.

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/http.h"
#include "identity/vpn/valid_user_answer.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Setup();
  std::string_view input = fuzz::AsText(data, size);
  size_t newline = input.find('\n');
  std::string_view head = input.substr(0, newline);
  std::string body = newline == std::string_view::npos ? "" : std::string(input.substr(newline + 1));
  engine::HttpResponse response;
  std::from_chars(head.data(), head.data() + head.size(), response.status);
  if (response.status >= 400) {
    response.result = engine::HttpResult::ProtocolError;
    response.error = body;
  } else {
    response.result = engine::HttpResult::Success;
    response.body = body;
  }
  identity::ValidUserAnswer answer = identity::ReadValidUserAnswer(response);
  if (!answer.isValidUser) {
    fuzz::Require(!answer.problem.empty() && answer.problem.size() <= 4096,
                  "no verdict without a short reason");
    return 0;
  }
  engine::HttpResponse written;
  written.result = engine::HttpResult::Success;
  written.status = 200;
  written.body = nlohmann::json{{"isValidUser", *answer.isValidUser}}.dump();
  fuzz::Require(identity::ReadValidUserAnswer(written).isValidUser == answer.isValidUser,
                "the verdict written back reads differently");
  return 0;
}
