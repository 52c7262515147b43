/*
 * Reads and writes configuration fields by name as text, through one table that pairs a field's
 * spelling with a typed pointer to member. Setting looks the name up, parses the text by the type
 * of the pointer found and stores it only when it passes; getting takes the same path back to
 * text. Fields left out of the table, such as hintDelayReader, cannot be reached by name, yet
 * Reset still restores them. Everything works on plain members of the one shared object, without a
 * lock.
 */
#include "game/configure.h"

#include <array>
#include <charconv>
#include <type_traits>
#include <variant>

#include "game/level_json_values.h"
#include "game/text_values.h"

namespace game {

namespace {

using Member =
    std::variant<float Configure::*, int32_t Configure::*, bool Configure::*, std::string Configure::*>;

// One row of the table. The name views a string literal, so it stays valid for the whole run.
struct NamedField {
  std::string_view name;
  // Which alternative is held tells SetByName how to parse and GetByName how to print.
  Member member;
};

// FIELD(dropTime) becomes the text "dropTime" and &Configure::dropTime. Naming NamedField here
// gives every element one type, which std::array needs to work out its own type and length.
#define FIELD(name) (NamedField{#name, &Configure::name})

// Every settable field; the name is made from the member so the two cannot differ.
const std::array kFields = {
    FIELD(swapTime),
    FIELD(destroyTime),
    FIELD(dropTime),
    FIELD(changingTime),
    FIELD(collectFlightBase),
    FIELD(collectFlightPerCopy),
    FIELD(scoreCountTime),
    FIELD(cakePunchTime),
    FIELD(starFlightTime),
    FIELD(stripeSweepTime),
    FIELD(stripeFadeTime),
    FIELD(popupFadeInTime),
    FIELD(popupGrowTime),
    FIELD(popupFadeOutTime),
    FIELD(_hintDelay),
    FIELD(scoreItem),
    FIELD(finishedScoreItem),
    FIELD(bonus1Star),
    FIELD(bonus2Star),
    FIELD(bonus3Star),
    FIELD(package1Amount),
    FIELD(package2Amount),
    FIELD(beginFiveMovesLevel),
    FIELD(beginRainbowLevel),
    FIELD(beginBombBreakerLevel),
    FIELD(beginFiveMovesCost1),
    FIELD(beginFiveMovesCost2),
    FIELD(beginRainbowCost1),
    FIELD(beginRainbowCost2),
    FIELD(beginBombBreakerCost1),
    FIELD(beginBombBreakerCost2),
    FIELD(singleBreakerCost1),
    FIELD(singleBreakerCost2),
    FIELD(rowBreakerCost1),
    FIELD(rowBreakerCost2),
    FIELD(columnBreakerCost1),
    FIELD(columnBreakerCost2),
    FIELD(rainbowBreakerCost1),
    FIELD(rainbowBreakerCost2),
    FIELD(ovenBreakerCost1),
    FIELD(ovenBreakerCost2),
    FIELD(keepPlayingCost),
    FIELD(skipLevelCost),
    FIELD(plusMoves),
    FIELD(showHint),
    FIELD(noMoveReshuffle),
    FIELD(product1Price),
    FIELD(product2Price),
    FIELD(product3Price),
    FIELD(product4Price),
    FIELD(product5Price),
    FIELD(product6Price),
    FIELD(product1Coin),
    FIELD(product2Coin),
    FIELD(product3Coin),
    FIELD(product4Coin),
    FIELD(product5Coin),
    FIELD(product6Coin),
    FIELD(watchVideoCoin),
    FIELD(autoPopup),
    FIELD(beginFiveMoves),
    FIELD(beginRainbow),
    FIELD(beginBombBreaker),
    FIELD(touchIsSwallowed),
    FIELD(maxLevel),
    FIELD(checkSwap),
    FIELD(FBLeaderboard),
    FIELD(FBLoginCoin),
    FIELD(SubRewardCoin),
    FIELD(encouragingPopup),
    FIELD(life),
    FIELD(timer),
    FIELD(exitDateTime),
    FIELD(maxLife),
    FIELD(lifeRecoveryHour),
    FIELD(lifeRecoveryMinute),
    FIELD(lifeRecoverySecond),
    FIELD(recoveryCostPerLife),
};

#undef FIELD

// Walks the table for an exact, case-sensitive match, so "droptime" finds nothing. The pointer
// leads into the constant table and never goes stale; null means an unknown name.
const NamedField* FindField(std::string_view name) {
  for (const auto& field : kFields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// A caller that passes null for the error simply gets no text.
void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::string FloatText(float value) {
  std::array<char, 32> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // to_chars adds no terminating zero, so the length has to come from result.ptr.
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

// Built on the first call and kept until the process ends, so references to it stay valid, also
// across Reset.
Configure& Configure::instance() {
  static Configure configure;
  return configure;
}

// Assigning a fresh object also empties hintDelayReader, so HintDelay falls back to _hintDelay
// until a reader is given again.
void Configure::Reset() {
  *this = Configure();
}

bool Configure::SetByName(std::string_view field, std::string_view value, std::string* error) {
  const NamedField* found = FindField(field);
  if (!found) {
    SetError(error, "unknown configuration field " + level_json::Quoted(field));
    return false;
  }
  // Carries a failure out of the visitor; while it stays empty, the value was stored.
  std::string problem;
  std::visit(
      [&](auto member) {
        using Value = std::remove_reference_t<decltype(this->*member)>;
        // The choice is made at compile time, because an assignment meant for one field type would
        // not compile for all the others.
        if constexpr (std::is_same_v<Value, std::string>) {
          // Text is taken as it is, empty included, so this branch cannot fail.
          this->*member = std::string(value);
        } else if constexpr (std::is_same_v<Value, bool>) {
          auto parsed = TextValues::ParseBool(value);
          if (!parsed)
            problem = "needs true or false";
          else
            this->*member = *parsed;
        } else if constexpr (std::is_same_v<Value, float>) {
          auto parsed = TextValues::ParseFloat(value);
          // The parse result is tested before the range, since an empty optional must not be read.
          if (!parsed)
            problem = "needs a number";
          else if (*parsed < 0.0f)
            problem = "must not be negative";
          else
            this->*member = *parsed;
        } else {
          // Only int32_t is left here. Zero is accepted, as autoPopup needs it for "none".
          auto parsed = TextValues::ParseInt32(value);
          if (!parsed)
            problem = "needs a whole number";
          else if (*parsed < 0)
            problem = "must not be negative";
          else
            this->*member = *parsed;
        }
      },
      found->member);
  if (!problem.empty()) {
    SetError(error, "configuration field " + level_json::Quoted(field) + " " + problem + ", got " + level_json::Quoted(value));
    return false;
  }
  return true;
}

// An unknown name gives nothing, which differs from a known text field that is empty, such as
// exitDateTime by default.
std::optional<std::string> Configure::GetByName(std::string_view field) const {
  const NamedField* found = FindField(field);
  if (!found) return std::nullopt;
  // std::visit needs one return type for every alternative, so the lambda states std::string; the
  // bool branch alone would otherwise give a character pointer.
  return std::visit(
      [&](auto member) -> std::string {
        const auto& value = this->*member;
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::string>)
          return value;
        else if constexpr (std::is_same_v<Value, bool>)
          return value ? "true" : "false";
        else if constexpr (std::is_same_v<Value, float>)
          return FloatText(value);
        else
          return std::to_string(value);
      },
      found->member);
}

// The order is that of kFields, so a new field belongs at the same place there as in the class.
std::vector<std::string_view> Configure::FieldNames() {
  std::vector<std::string_view> names;
  names.reserve(kFields.size());
  for (const auto& field : kFields) names.push_back(field.name);
  return names;
}

}  // namespace game
