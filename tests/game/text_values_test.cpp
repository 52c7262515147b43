/*
 * Checks how values written as text are read: numbers and switches come back as an optional that
 * is empty when the text is refused, comma lists as their parts.
 */
#include "game/text_values.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(TextValuesTest, WholeNumbers) {
  struct Case {
    std::string_view text;
    std::optional<int32_t> expected;
  };
  // Outer spaces and one leading sign are accepted; one past the top of the range is refused, not
  // wrapped. The smallest value is written as a subtraction because 2147483648 does not fit a
  // 32-bit int.
  const Case cases[] = {{"12", 12},
                        {" 7 ", 7},
                        {"-3", -3},
                        {"+4", 4},
                        {"2147483647", 2147483647},
                        {"-2147483648", -2147483647 - 1},
                        {"2147483648", {}},
                        {"", {}},
                        {" ", {}},
                        {"1.5", {}},
                        {"12a", {}},
                        {"- 3", {}},
                        {"+-3", {}},
                        {"0x10", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextValues::ParseInt32(c.text), c.expected);
  }
}

TEST(TextValuesTest, DecimalNumbersAndSwitches) {
  EXPECT_EQ(TextValues::ParseFloat("0.05"), 0.05f);
  EXPECT_EQ(TextValues::ParseFloat("2"), 2.0f);
  EXPECT_EQ(TextValues::ParseFloat("-1.5e-2"), -0.015f);
  // 1e40 is beyond the largest float, about 3.4e38, and must not come back as infinity.
  for (std::string_view bad : {"", "nan", "inf", "1,5", "fast", "1e40"}) {
    EXPECT_EQ(TextValues::ParseFloat(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(TextValues::ParseBool("true"), true);
  EXPECT_EQ(TextValues::ParseBool("False"), false);
  EXPECT_EQ(TextValues::ParseBool("1"), true);
  EXPECT_EQ(TextValues::ParseBool("0"), false);
  EXPECT_EQ(TextValues::ParseBool("yes"), std::nullopt);
}

TEST(TextValuesTest, SplitKeepsEmptyParts) {
  using Parts = std::vector<std::string_view>;
  EXPECT_EQ(TextValues::SplitCommas("2,,5"), (Parts{"2", "", "5"}));
  // There is one more part than there are commas, so empty text still gives one empty part.
  EXPECT_EQ(TextValues::SplitCommas(""), (Parts{""}));
  EXPECT_EQ(TextValues::SplitCommas(","), (Parts{"", ""}));
  EXPECT_EQ(TextValues::SplitCommas("1,0,1"), (Parts{"1", "0", "1"}));
}

}  // namespace
}  // namespace game
