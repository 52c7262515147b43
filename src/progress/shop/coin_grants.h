#pragma once

// Grants of coins from outside the levels (purchases, subscription weeks) that happen at most
// once and are never lost, though the progress file and the preference store are two files that
// a crash may leave one written and the other not.
//
// A grant first writes, in one save of the preference store, a note of the balance before it
// and the amount, together with what the grant must mark (its transaction as granted, the
// subscription week's new start); then it adds the coins through the progress store; then it
// removes the note. Recover() at the next start finishes a grant that the note shows
// unfinished: the balance still equal to the one before means the coins were never added.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace progress::shop {

class CoinGrants {
 public:
  static constexpr const char* kNoteKey = "ShopCoinGrant";
  static constexpr const char* kGrantedKey = "ShopGrantedTransactions";
  // The newest transactions kept as granted; a store redelivers only recent ones.
  static constexpr size_t kKeptTransactions = 500;

  // Finishes an interrupted grant. Call once when the game starts, before any grant.
  static void Recover();
  static bool WasGranted(std::string_view transactionID);
  // Marks the transaction (unless empty) as granted, runs `record` (preference writes that
  // belong to the grant) and adds the coins. False when there is no progress store (nothing is
  // then marked or added).
  static bool Grant(std::string_view transactionID, int64_t coins, const std::function<void()>& record = {});
};

}  // namespace progress::shop
