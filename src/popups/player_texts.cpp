#include "popups/player_texts.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "engine/debug.h"

namespace popups {

namespace {

struct Entry {
  std::string_view key;
  std::string_view english;
};

// Keys of the game's string table where it has them ("txt_level", "txt_require",
// "txt_life_remain"), the others named after what they say.
constexpr std::array kEnglish = {
    Entry{"txt_level", "Level {0}"},
    Entry{"txt_require", "Level {0}"},
    Entry{"txt_life_remain", "{0}/{1}"},
    Entry{"txt_play", "Play"},
    Entry{"txt_boosters", "Boosters"},
    Entry{"txt_lives", "Lives"},
    Entry{"txt_next_life", "Next life in"},
    Entry{"txt_lives_full", "Your lives are full!"},
    Entry{"txt_refill", "Refill"},
    Entry{"txt_my_level", "My level"},
    Entry{"txt_daily", "Daily"},
    Entry{"txt_spin", "Spin"},
    Entry{"txt_offer", "Offer"},
    Entry{"txt_settings", "Settings"},
    Entry{"txt_score", "Score"},
    Entry{"txt_bonus_coins", "Bonus coins"},
    Entry{"txt_next_level", "Continue"},
    Entry{"txt_close", "Close"},
    Entry{"txt_out_of_moves", "Out of moves!"},
    Entry{"txt_plus_five_moves", "+5 moves"},
    Entry{"txt_keep_playing", "Keep playing"},
    Entry{"txt_free", "Free"},
    Entry{"txt_skip_level", "Skip level"},
    Entry{"txt_replay", "Replay"},
    Entry{"txt_exit", "Exit"},
    Entry{"txt_no_video", "No video right now. Keep playing for coins?"},
    Entry{"txt_retry_video", "Try again"},
    Entry{"txt_one_more_chance", "One more chance?"},
    Entry{"txt_no_thanks", "No thanks"},
    Entry{"txt_paused", "Paused"},
    Entry{"txt_resume", "Resume"},
    Entry{"txt_quit_level", "Quit level"},
    Entry{"txt_sound", "Sound"},
    Entry{"txt_music", "Music"},
};

PlayerTextSource& Source() {
  static PlayerTextSource source;
  return source;
}

// Each "{n}" becomes the n-th argument; anything else stays as it is.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    size_t close = pattern.find('}', at);
    if (pattern[at] == '{' && close == at + 2 && pattern[at + 1] >= '0' && pattern[at + 1] <= '9') {
      auto index = static_cast<size_t>(pattern[at + 1] - '0');
      if (index < arguments.size()) {
        text.append(arguments.begin()[index]);
        at = close;
        continue;
      }
    }
    text.push_back(pattern[at]);
  }
  return text;
}

}  // namespace

std::optional<std::string_view> EnglishText(std::string_view key) {
  for (const Entry& entry : kEnglish)
    if (entry.key == key) return entry.english;
  return std::nullopt;
}

void SetPlayerTextSource(PlayerTextSource source) {
  Source() = std::move(source);
}

std::string PlayerText(std::string_view key) {
  if (const PlayerTextSource& source = Source()) {
    if (std::optional<std::string> text = source(key)) return *text;
  }
  if (std::optional<std::string_view> english = EnglishText(key)) return std::string(*english);
  engine::Debug::LogWarning("no text for the key \"" + std::string(key) + "\"");
  return std::string(key);
}

std::string PlayerText(std::string_view key, std::string_view first) {
  return Format(PlayerText(key), {first});
}

std::string PlayerText(std::string_view key, std::string_view first, std::string_view second) {
  return Format(PlayerText(key), {first, second});
}

}  // namespace popups
