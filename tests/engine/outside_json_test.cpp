/*
 * Feeds the JSON parser texts that are too deep, too large or malformed, and checks that it
 * returns nothing and gives a short error that is itself valid UTF-8. It then checks how single
 * values are shortened for display.
 */
#include "engine/outside_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string TwoByteLetters(int count) {
  std::string letters;
  for (int i = 0; i < count; ++i) letters += "\xc3\xa9";
  return letters;
}

TEST(OutsideJsonTest, BoundsDepthAndSizeAndNeverQuotesABadValueWhole) {
  struct Case {
    const char* name;
    std::string text;
    bool parses;
    const char* says;
  };
  // The too-large text is only spaces, which is not valid JSON either, so its expected message
  // shows that size is checked before parsing.
  const Case cases[] = {
      {"64 levels", std::string(64, '[') + std::string(64, ']'), true, ""},
      {"65 levels", std::string(65, '[') + std::string(65, ']'), false, "nested deeper than 64 levels"},
      {"50,000 levels", std::string(50000, '[') + std::string(50000, ']'), false, "nested deeper"},
      {"too large", std::string(4 * 1024 * 1024 + 1, ' '), false, "larger than"},
      {"not JSON", "{", false, "not valid JSON"},
      // The parser's message quotes the token it stopped in: here the whole rest of the text.
      {"an unclosed text", "{\"key\": \"" + std::string(100000, 'a'), false, "not valid JSON"},
      // Cut somewhere in a run of two-byte letters, once at each byte of a letter.
      {"an unclosed text of two-byte letters", "[\"" + TwoByteLetters(5000), false, "not valid JSON"},
      {"the same one byte later", "[\"x" + TwoByteLetters(5000), false, "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(engine::ParseOutsideJson(c.text, &error).has_value(), c.parses) << error.substr(0, 200);
    EXPECT_NE(error.find(c.says), std::string::npos) << error.substr(0, 200);
    EXPECT_LT(error.size(), 300u);
    // By default dump throws on invalid UTF-8, so a message cut inside a two-byte letter fails
    // here. The extra "x" shifts the letters by one byte, so a cut at a fixed place hits the other
    // half.
    EXPECT_NO_THROW(nlohmann::json(error).dump()) << "the message is valid UTF-8";
  }
  nlohmann::json big = nlohmann::json::array();
  for (int i = 0; i < 1000; ++i) big.push_back(i);
  EXPECT_EQ(engine::ShortJsonText(big), "a list");
  EXPECT_EQ(engine::ShortJsonText(nlohmann::json::object()), "an object");
  // The limit of 10 includes everything: one opening quote, six letters and three dots.
  EXPECT_EQ(engine::ShortJsonText(std::string(100, 'a'), 10), "\"aaaaaa...");
  EXPECT_EQ(engine::ShortJsonText(3), "3");
}

}  // namespace
