// Reading the backend's answer to the VPN check's valid-user question.
#include "identity/vpn/valid_user_answer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using identity::ReadValidUserAnswer;

// Wraps a body in a successful 200 response, so a test states only what it varies. The
// failed-request test starts from this too and then overwrites result, status and error.
engine::HttpResponse Answer(std::string body) {
  engine::HttpResponse response;
  response.result = engine::HttpResult::Success;
  response.status = 200;
  response.body = std::move(body);
  return response;
}

TEST(ReadValidUserAnswer, TakesOnlyABooleanOfAnObject) {
  struct Case {
    const char* body;
    std::optional<bool> verdict;
    const char* problem;
  };
  // The value must be a JSON boolean (the number 1 is refused) and the root must be an object (an
  // array holding a good object is refused). Further members, such as "other", do no harm.
  const Case cases[] = {
      {R"({"isValidUser":true})", true, ""},
      {R"({"isValidUser":false,"other":1})", false, ""},
      {R"({"isValidUser":1})", std::nullopt, "wrong shape"},
      {R"([{"isValidUser":true}])", std::nullopt, "wrong shape"},
      {"isValidUser", std::nullopt, "not valid JSON"},
      {"", std::nullopt, "not valid JSON"},
  };
  for (const Case& c : cases) {
    identity::ValidUserAnswer answer = ReadValidUserAnswer(Answer(c.body));
    EXPECT_EQ(answer.isValidUser, c.verdict) << c.body;
    // An empty text is found at position 0 of any string, so for the two accepted bodies this line
    // holds whatever the problem says.
    EXPECT_NE(answer.problem.find(c.problem), std::string::npos) << c.body << ": " << answer.problem;
  }
}

TEST(ReadValidUserAnswer, AFailedRequestGivesNoVerdictAndAShortReason) {
  // The body alone would be accepted, so the missing verdict below must come from the failed
  // result.
  engine::HttpResponse response = Answer(R"({"isValidUser":true})");
  response.result = engine::HttpResult::ProtocolError;
  response.status = 502;
  response.error = "HTTP/1.1 502 " + std::string(50000, 'x');  // the server's own status line
  identity::ValidUserAnswer answer = ReadValidUserAnswer(response);
  EXPECT_FALSE(answer.isValidUser);
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(answer.problem.rfind("request failed: HTTP/1.1 502 xxx", 0), 0u) << answer.problem.substr(0, 80);
  EXPECT_LT(answer.problem.size(), 300u);
}

}  // namespace
