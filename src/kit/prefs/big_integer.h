#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NimboKit {

// An integer of any size, as read back from the preference store: just its decimal digits
// and sign, which is all the kit needs (reading, comparing, converting).
class BigInteger {
 public:
  BigInteger() = default;
  BigInteger(int64_t value);  // NOLINT: integers convert implicitly, like the number type it models

  // Optional blanks around, an optional sign, then decimal digits; none otherwise.
  static std::optional<BigInteger> Parse(std::string_view text);

  std::string ToString() const;
  // The value when it fits 64 bits.
  std::optional<int64_t> ToInt64() const;
  bool isNegative() const { return negative_; }

  bool operator==(const BigInteger& other) const = default;
  std::strong_ordering operator<=>(const BigInteger& other) const;

 private:
  bool negative_ = false;
  std::string digits_ = "0";  // no leading zeros; zero is never negative
};

}  // namespace NimboKit
