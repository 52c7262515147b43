#pragma once

#include <string_view>

// Member names of the progress file's JSON and the file's name. The game's configuration
// holds the same names; they are repeated here so the progress layer needs nothing above kit.
namespace progress::keys {

inline constexpr std::string_view player_coin = "player_coin";
inline constexpr std::string_view opened_level = "opened_level";
inline constexpr std::string_view single_breaker = "single_breaker";
inline constexpr std::string_view row_breaker = "row_breaker";
inline constexpr std::string_view column_breaker = "column_breaker";
inline constexpr std::string_view rainbow_breaker = "rainbow_breaker";
inline constexpr std::string_view oven_breaker = "oven_breaker";
inline constexpr std::string_view begin_five_moves = "begin_five_moves";
inline constexpr std::string_view begin_rainbow = "begin_rainbow";
inline constexpr std::string_view begin_bomb_breaker = "begin_bomb_breaker";
inline constexpr std::string_view level_statistics = "level_statistics";
inline constexpr std::string_view level_number = "level_number";
inline constexpr std::string_view level_score = "level_score";
inline constexpr std::string_view level_star = "level_star";
inline constexpr std::string_view game_data = "cookie.dat";

}  // namespace progress::keys
