/*
 * Turns a UTC moment into one decimal number and back, so that ticks and kind travel in a single
 * value. Packing clamps ticks outside the range, while unpacking refuses them.
 */
#include "progress/shop/packed_date_time.h"

#include <charconv>
#include <cstdint>

namespace progress::shop {

namespace {
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kKindUtc = uint64_t{1} << 62;
constexpr uint64_t kKindMask = uint64_t{3} << 62;
// 9999-12-31 23:59:59.9999999, the last representable moment.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
}  // namespace

std::string PackDateTime(engine::DateTime utc) {
  int64_t ticks = utc.ticks < 0 ? 0 : (utc.ticks > kMaxTicks ? kMaxTicks : utc.ticks);
  // kMaxTicks is below 2^62, so the ticks cannot touch the kind bits; 0 ticks pack to
  // "4611686018427387904".
  auto packed = static_cast<int64_t>(static_cast<uint64_t>(ticks) | kKindUtc);
  return std::to_string(packed);
}

std::optional<engine::DateTime> UnpackDateTime(std::string_view text) {
  int64_t packed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
  // The whole text must be one number, so "12x" is refused here. A negative number parses, but its
  // set top bit gives kind 2 or 3, refused below.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  auto bits = static_cast<uint64_t>(packed);
  uint64_t kind = bits & kKindMask;
  // Unspecified (0) is read as UTC too; local kinds (2, 3) carry an offset this game never writes.
  if (kind != kKindUtc && kind != 0) return std::nullopt;
  auto ticks = static_cast<int64_t>(bits & kTicksMask);
  if (ticks > kMaxTicks) return std::nullopt;
  return engine::DateTime{ticks};
}

}  // namespace progress::shop
