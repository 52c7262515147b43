#include "app/sim/play_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Script lines are read strictly: a value that does not fit is refused as written, never
// narrowed into another cell.
TEST(PlayScriptTest, CellsOutOfRangeAreRefusedAsWritten) {
  struct Case {
    const char* line;
    const char* says;  // empty: accepted
  };
  const Case cases[] = {
      {R"({"op":"swap","cell":[4,4],"dir":"RIGHT"})", ""},
      {R"({"op":"swap","cell":[-1,4],"dir":"RIGHT"})", ""},  // the board's check names it later
      {R"({"op":"swap","cell":[4294967300,4],"dir":"RIGHT"})", "holds 4294967300"},
      {R"({"op":"swap","cell":[18446744073709551615,4],"dir":"RIGHT"})", "holds 18446744073709551615"},
      {R"({"op":"put","cell":[4,-2147483649],"item":"COOKIE_1"})", "holds -2147483649"},
      {R"({"op":"drag","from":[0,0],"to":[1e300,0]})", "out of range"},
      {R"({"op":"swap","cell":[4.5,4],"dir":"RIGHT"})", "whole numbers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::istringstream input(c.line);
    std::string error;
    auto script = app::ParsePlayScript(input, &error);
    if (*c.says == '\0') {
      EXPECT_TRUE(script.has_value()) << error;
    } else {
      EXPECT_FALSE(script.has_value());
      EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
  }
}

}  // namespace
