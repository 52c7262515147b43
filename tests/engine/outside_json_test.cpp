#include "engine/outside_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OutsideJsonTest, BoundsDepthAndSizeAndNeverQuotesABadValueWhole) {
  struct Case {
    const char* name;
    std::string text;
    bool parses;
    const char* says;
  };
  const Case cases[] = {
      {"64 levels", std::string(64, '[') + std::string(64, ']'), true, ""},
      {"65 levels", std::string(65, '[') + std::string(65, ']'), false, "nested deeper than 64 levels"},
      {"50,000 levels", std::string(50000, '[') + std::string(50000, ']'), false, "nested deeper"},
      {"too large", std::string(4 * 1024 * 1024 + 1, ' '), false, "larger than"},
      {"not JSON", "{", false, "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(engine::ParseOutsideJson(c.text, &error).has_value(), c.parses) << error.substr(0, 200);
    EXPECT_NE(error.find(c.says), std::string::npos) << error.substr(0, 200);
    EXPECT_LT(error.size(), 300u);
  }
  nlohmann::json big = nlohmann::json::array();
  for (int i = 0; i < 1000; ++i) big.push_back(i);
  EXPECT_EQ(engine::ShortJsonText(big), "a list");
  EXPECT_EQ(engine::ShortJsonText(nlohmann::json::object()), "an object");
  EXPECT_EQ(engine::ShortJsonText(std::string(100, 'a'), 10), "\"aaaaaa...");
  EXPECT_EQ(engine::ShortJsonText(3), "3");
}

}  // namespace
