#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// How remote values, which are texts, read as numbers and switches. The simulated service reads
// its values this way, and so do the controller's conversions and the local overrides.
// Numbers are in the invariant form whatever the machine's locale: blanks around them, an
// optional sign, a decimal point and an exponent ("-1", " 0.5", "1e2").
namespace remote_text {

std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
// A finite number.
std::optional<double> ParseDouble(std::string_view text);
// A finite float; a decimal comma counts as a point ("0,5"), since values are typed by hand.
std::optional<float> ParseFloat(std::string_view text);
// "true", "1", "yes", "on" and "false", "0", "no", "off", "" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace remote_text
