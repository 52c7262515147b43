#pragma once

#include <cstdint>

namespace progress {

// The one way to change the coin balance: every change goes through the progress store and is
// saved at once. Sums are taken wide and the balance stays within [0, INT32_MAX], so no grant
// can wrap and no charge can leave the balance below zero.

// The balance now; 0 without a progress store.
int32_t CoinBalance();

// Adds the amount (a negative one takes, stopping at zero). False without a progress store.
bool AddCoins(int64_t amount);

// Takes the price only when the balance covers it; false (nothing taken) otherwise or for a
// negative price.
bool SpendCoins(int64_t price);

}  // namespace progress
