/*
 * Writes a promised reward to the preferences as text and later adds it to a counter of the
 * progress store. RecordPendingGrant comes first and CompletePendingGrant pays in the normal
 * course. RecoverPendingGrant settles what an interrupted run left, using the stored `before` to
 * tell whether the amount was already added. Coins go through the coin functions, the other
 * counters through a table of GameData accessors.
 */
#include "progress/rewards/reward_grant.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "engine/player_prefs.h"
#include "kit/nimbo_logger.h"
#include "progress/coins.h"
#include "progress/game_data.h"

namespace progress {

namespace {

// Ties a stock to its name in stored text and to the GameData methods that read and write it.
struct CounterAccess {
  GrantedCounter counter;
  std::string_view name;
  int32_t (GameData::*get)();
  void (GameData::*save)(int64_t);
};

// Coins are absent because CounterName, CounterValue and AddToCounter handle them first. The names
// are part of the stored form, so renaming one makes grants already on record unreadable.
constexpr std::array<CounterAccess, 8> kStocks = {{
    {GrantedCounter::SingleBreaker, "SingleBreaker", &GameData::GetSingleBreaker,
     &GameData::SaveSingleBreaker},
    {GrantedCounter::RowBreaker, "RowBreaker", &GameData::GetRowBreaker, &GameData::SaveRowBreaker},
    {GrantedCounter::ColumnBreaker, "ColumnBreaker", &GameData::GetColumnBreaker,
     &GameData::SaveColumnBreaker},
    {GrantedCounter::RainbowBreaker, "RainbowBreaker", &GameData::GetRainbowBreaker,
     &GameData::SaveRainbowBreaker},
    {GrantedCounter::OvenBreaker, "OvenBreaker", &GameData::GetOvenBreaker, &GameData::SaveOvenBreaker},
    {GrantedCounter::BeginFiveMoves, "BeginFiveMoves", &GameData::GetBeginFiveMoves,
     &GameData::SaveBeginFiveMoves},
    {GrantedCounter::BeginRainbow, "BeginRainbow", &GameData::GetBeginRainbow, &GameData::SaveBeginRainbow},
    {GrantedCounter::BeginBombBreaker, "BeginBombBreaker", &GameData::GetBeginBombBreaker,
     &GameData::SaveBeginBombBreaker},
}};

const CounterAccess* StockOf(GrantedCounter counter) {
  for (const CounterAccess& access : kStocks)
    if (access.counter == counter) return &access;
  return nullptr;
}

// The whole text must be a number that fits 32 bits: from_chars stops at the x of "12x", and the
// end check then refuses it.
bool ReadInt(std::string_view text, int32_t& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string_view CounterName(GrantedCounter counter) {
  if (counter == GrantedCounter::Coins) return "Coins";
  const CounterAccess* stock = StockOf(counter);
  return stock ? stock->name : "Unknown";
}

int32_t CounterValue(GrantedCounter counter) {
  if (counter == GrantedCounter::Coins) return CoinBalance();
  GameData* data = GameData::instance();
  const CounterAccess* stock = StockOf(counter);
  return data && stock ? (data->*stock->get)() : 0;
}

void AddToCounter(GrantedCounter counter, int64_t amount) {
  if (counter == GrantedCounter::Coins) {
    AddCoins(amount);
    return;
  }
  GameData* data = GameData::instance();
  const CounterAccess* stock = StockOf(counter);
  if (!data || !stock) return;
  // The sum is made in 64 bits and clamped before saving, so a stock at INT32_MAX stays there when
  // 2 more are added.
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  (data->*stock->save)(std::clamp<int64_t>(int64_t{(data->*stock->get)()} + amount, 0, kMax));
}

std::string FormatPendingGrant(const PendingGrant& grant) {
  return std::string(CounterName(grant.counter)) + ":" + std::to_string(grant.amount) + ":" +
         std::to_string(grant.before);
}

std::optional<PendingGrant> ParsePendingGrant(std::string_view text) {
  size_t first = text.find(':');
  // "Coins:30:120" has its colons at 5 and 8, giving Coins, 30 and 120. A third colon ends up in
  // the last part, which ReadInt refuses.
  size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  PendingGrant grant;
  std::string_view name = text.substr(0, first);
  bool named = false;
  for (GrantedCounter counter :
       {GrantedCounter::Coins, GrantedCounter::SingleBreaker, GrantedCounter::RowBreaker,
        GrantedCounter::ColumnBreaker, GrantedCounter::RainbowBreaker, GrantedCounter::OvenBreaker,
        GrantedCounter::BeginFiveMoves, GrantedCounter::BeginRainbow, GrantedCounter::BeginBombBreaker})
    if (CounterName(counter) == name) grant.counter = counter, named = true;
  // Negative numbers are refused too, so a grant read back cannot lower a counter.
  if (!named || !ReadInt(text.substr(first + 1, second - first - 1), grant.amount) ||
      !ReadInt(text.substr(second + 1), grant.before) || grant.amount < 0 || grant.before < 0)
    return std::nullopt;
  return grant;
}

void RecordPendingGrant(const std::string& key, PendingGrant grant, std::optional<int32_t> before) {
  grant.before = before.value_or(CounterValue(grant.counter));
  engine::PlayerPrefs::SetString(key, FormatPendingGrant(grant));
}

std::optional<PendingGrant> CompletePendingGrant(const std::string& key) {
  if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
  std::optional<PendingGrant> grant = ParsePendingGrant(engine::PlayerPrefs::GetString(key));
  // Added before the key is deleted: if the run ends in between, the counter no longer equals
  // `before`, and RecoverPendingGrant drops the record instead of paying twice.
  if (grant) AddToCounter(grant->counter, grant->amount);
  engine::PlayerPrefs::DeleteKey(key);
  engine::PlayerPrefs::Save();
  return grant;
}

// For "Coins:30:120", a balance of 120 means the amount was not added yet, and it becomes 150; a
// balance of 150 means it was, so just the record goes.
void RecoverPendingGrant(const std::string& key) {
  if (!engine::PlayerPrefs::HasKey(key)) return;
  std::optional<PendingGrant> grant = ParsePendingGrant(engine::PlayerPrefs::GetString(key));
  if (!grant) {
    NimboLogger::Log("Rewards: an unreadable reward on record under " + key + " is dropped");
  } else if (CounterValue(grant->counter) == grant->before) {
    NimboLogger::Log("Rewards: a reward cut short by the last run is added now (" + key + ")");
    AddToCounter(grant->counter, grant->amount);
  }
  engine::PlayerPrefs::DeleteKey(key);
  engine::PlayerPrefs::Save();
}

}  // namespace progress
