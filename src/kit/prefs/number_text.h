#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace NimboKit {

// The kit's text form of a double: the shortest digits that read back as the same value, in
// plain decimal notation (never an exponent, so whole numbers read back as big integers too);
// "inf", "-inf" and "nan" for the special values.
std::string FormatDouble(double value);
// Any decimal or exponent notation (with "." as separator), optional blanks around and an
// optional sign; none for anything else.
std::optional<double> ParseDouble(std::string_view text);
// The text without the blanks (spaces, tabs, line ends, form feeds) at either end.
std::string_view TrimBlanks(std::string_view text);

}  // namespace NimboKit
