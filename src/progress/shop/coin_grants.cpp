/*
 * Adds coins and remembers which transactions have been paid, using a note in the preferences to
 * survive a crash between the two stores. Grant writes and clears the note, Recover settles one
 * left behind, and WasGranted is the check a caller makes first, since Grant does not look for
 * duplicates itself.
 */
#include "progress/shop/coin_grants.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/outside_json.h"
#include "engine/player_prefs.h"
#include "kit/nimbo_logger.h"
#include "progress/coins.h"
#include "progress/game_data.h"

namespace progress::shop {

namespace {

using nlohmann::json;

// A missing, unreadable or non-array value gives an empty list, and entries that are not strings
// are skipped.
std::vector<std::string> Granted() {
  std::vector<std::string> ids;
  std::optional<json> list =
      engine::ParseOutsideJson(engine::PlayerPrefs::GetString(CoinGrants::kGrantedKey, "[]"));
  if (!list || !list->is_array()) return ids;
  for (const json& id : *list)
    if (id.is_string()) ids.push_back(id.get<std::string>());
  return ids;
}

void MarkGranted(std::string_view transactionID) {
  std::vector<std::string> ids = Granted();
  ids.emplace_back(transactionID);
  // New ids go to the end, so the oldest are cut from the front: with 501 ids the first one goes.
  if (ids.size() > CoinGrants::kKeptTransactions)
    ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(CoinGrants::kKeptTransactions));
  engine::PlayerPrefs::SetString(CoinGrants::kGrantedKey, json(ids).dump());
}

}  // namespace

void CoinGrants::Recover() {
  if (!engine::PlayerPrefs::HasKey(kNoteKey)) return;
  std::optional<json> note = engine::ParseOutsideJson(engine::PlayerPrefs::GetString(kNoteKey));
  if (note && note->is_object() && GameData::instance()) {
    int64_t before = note->value("before", int64_t{-1});
    int64_t amount = note->value("amount", int64_t{0});
    // With a note of before 100 and amount 50, a balance of 100 gets the 50 added, while 150 shows
    // they arrived and only the note is removed.
    if (amount != 0 && CoinBalance() == before) {
      NimboLogger::Log("### [IAP]: finishing a coin grant that was interrupted");
      AddCoins(amount);
    }
  }
  engine::PlayerPrefs::DeleteKey(kNoteKey);
  engine::PlayerPrefs::Save();
}

bool CoinGrants::WasGranted(std::string_view transactionID) {
  std::vector<std::string> ids = Granted();
  return std::find(ids.begin(), ids.end(), transactionID) != ids.end();
}

bool CoinGrants::Grant(std::string_view transactionID, int64_t coins, const std::function<void()>& record) {
  if (!GameData::instance()) return false;
  engine::PlayerPrefs::SetString(kNoteKey, json{{"before", CoinBalance()}, {"amount", coins}}.dump());
  if (!transactionID.empty()) MarkGranted(transactionID);
  if (record) record();
  // This save must come before AddCoins; coins added without a stored note or mark could be
  // granted again after a crash.
  engine::PlayerPrefs::Save();
  if (coins != 0) AddCoins(coins);
  engine::PlayerPrefs::DeleteKey(kNoteKey);
  engine::PlayerPrefs::Save();
  return true;
}

}  // namespace progress::shop
