#pragma once

#include <cstdint>
#include <memory>

namespace game {

// Keeps the board busy while it lives. Routines that run over several frames without raising the
// board's animation counters (the objective popup, the finishing play, the slow clearing lists)
// hold one, so that in the middle of them the board is neither quiet nor handed back to the
// player by the per-frame check. The count is shared, so a hold may outlive its board.
class BusyHold {
 public:
  BusyHold() = default;
  explicit BusyHold(std::shared_ptr<int32_t> holds) : holds_(std::move(holds)) {
    if (holds_) ++*holds_;
  }
  BusyHold(BusyHold&& other) noexcept : holds_(std::move(other.holds_)) {}
  BusyHold& operator=(BusyHold&& other) noexcept {
    if (this != &other) {
      Release();
      holds_ = std::move(other.holds_);
    }
    return *this;
  }
  BusyHold(const BusyHold&) = delete;
  BusyHold& operator=(const BusyHold&) = delete;
  ~BusyHold() { Release(); }

  // Lets go before the end of the scope.
  void Release() {
    if (!holds_) return;
    --*holds_;
    holds_.reset();
  }

 private:
  std::shared_ptr<int32_t> holds_;
};

}  // namespace game
