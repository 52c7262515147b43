/*
 * Keeps an integer as a sign and decimal digits, so its size is not bound to a machine type. The
 * constructor and Parse store a single form for each number, which the defaulted equality and the
 * length comparison in the ordering both rely on.
 */
#include "kit/prefs/big_integer.h"

#include <charconv>

#include "kit/prefs/number_text.h"

namespace NimboKit {

BigInteger::BigInteger(int64_t value) : negative_(value < 0) {
  // Negating as unsigned avoids the signed overflow that the lowest int64_t would cause.
  uint64_t magnitude = negative_ ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  digits_ = std::to_string(magnitude);
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
  text = TrimBlanks(text);
  BigInteger result;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    result.negative_ = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  size_t first = text.find_first_not_of('0');
  result.digits_ = first == std::string_view::npos ? "0" : std::string(text.substr(first));
  // Without this, "-0" would compare unequal to "0" and less than it.
  if (result.digits_ == "0") result.negative_ = false;
  return result;
}

std::string BigInteger::ToString() const {
  return negative_ ? "-" + digits_ : digits_;
}

std::optional<int64_t> BigInteger::ToInt64() const {
  int64_t value = 0;
  std::string text = ToString();
  // from_chars reports a value beyond 64 bits as an error, which becomes none here.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
  if (negative_ != other.negative_)
    return negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  // Same sign: compare magnitudes by length, then digit by digit.
  std::strong_ordering magnitude = digits_.size() != other.digits_.size()
                                       ? digits_.size() <=> other.digits_.size()
                                       : digits_.compare(other.digits_) <=> 0;
  // Among negatives the larger magnitude is the smaller number, so the order is reversed: -12
  // against -5 has the greater magnitude and gives less.
  return negative_ ? 0 <=> magnitude : magnitude;
}

}  // namespace NimboKit
