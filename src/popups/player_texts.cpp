/*
 * Finds player texts by key and fills in their numbered places. PlayerText asks the installed
 * source first, then the built-in English table, and finally returns the key itself with a
 * warning, so a caller has something to draw even for a mistyped key. The forms with arguments
 * pass the found pattern through Format, which lets a translation reorder, repeat or leave out its
 * places. The source is shared by all lookups, and replacing it affects later calls only, since
 * texts already handed out are copies.
 */
#include "popups/player_texts.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "engine/debug.h"

namespace popups {

namespace {

// Both views point at string literals, which live as long as the program, so the table can be
// constexpr and views of it may be handed out freely. The array takes its size from the list, so a
// new entry needs no count changed.
struct Entry {
  // Compared exactly, including case. If a key were listed twice, the earlier entry would win.
  std::string_view key;
  // May hold places such as "{0}". Long texts are written as adjacent literals that join without a
  // separator, so each piece must bring its own space at the end.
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
    Entry{"txt_privacy", "Privacy settings"},
    Entry{"txt_do_not_sell", "Do not sell my data"},
    Entry{"gdpr_title", "Your privacy"},
    Entry{"gdpr_main_text",
          "Hey! We hope you're excited to try out our game. Before you get started though, our team wanted "
          "to let you know, upon getting your consent we're going to continue improving our app with your "
          "device data. Specifically, we will be using your device data to optimize the app's mechanics, "
          "application stability, and showing more relevant ads. If you ever change your mind on sharing "
          "your data, feel free to go contact us at {0}."},
    Entry{"gdpr_analytics", "Analytics"},
    Entry{"gdpr_ads", "Personalised ads"},
    Entry{"gdpr_ads_text", "AppLovin, Google, Fyber, ironSource, Vungle, Inmobi, AdColony and Facebook"},
    Entry{"gdpr_partners", "Our partners' privacy policies"},
    Entry{"gdpr_accept", "Accept"},
    Entry{"gdpr_back", "Back"},
    Entry{"gdpr_links_heading", "Here are links to our partners' privacy policies:"},
    Entry{"gdpr_links_better", "How your data makes this game better!"},
    Entry{"gdpr_links_thanks", "Thanks for coming in here!"},
    Entry{"cppa_title", "Do not sell"},
    Entry{"cppa_text",
          "Under California law you may ask us not to sell or share your personal data. Turn the switch on "
          "to opt out."},
    Entry{"cppa_do_not_sell", "Do not sell my data"},
    Entry{"cmp_title", "We value your privacy"},
    Entry{"cmp_text",
          "We and our partners use device data to show personalised ads, to see how the game is played and "
          "to keep it stable. Accept all, deny all, or choose for each service. You can change your choice "
          "at any time in the settings."},
    Entry{"cmp_accept_all", "Accept all"},
    Entry{"cmp_deny_all", "Deny all"},
    Entry{"cmp_more", "More options"},
    Entry{"cmp_save", "Save choices"},
    Entry{"cmp_powered_by", "Your choices are kept on this device"},
    Entry{"txt_language", "Language"},
    Entry{"txt_moves", "Moves"},
    Entry{"txt_targets", "Targets"},
    Entry{"txt_completed", "Completed!"},
    Entry{"txt_plus_five_moves_banner", "+5 Moves"},
    Entry{"txt_amazing", "Amazing!"},
    Entry{"txt_excellent", "Excellent!"},
    Entry{"txt_great", "Great!"},
    Entry{"txt_no_more_matches", "No more matches!"},
    Entry{"txt_tutorial_skip", "Skip"},
    Entry{"txt_tutorial_next", "Next"},
    Entry{"txt_tutorial_got_it", "Got it!"},
    Entry{"txt_booster_hammer", "Hammer"},
    Entry{"txt_booster_hammer_info", "Breaks one piece of your choice"},
    Entry{"txt_booster_row", "Row Blaster"},
    Entry{"txt_booster_row_info", "Clears a whole row"},
    Entry{"txt_booster_column", "Column Blaster"},
    Entry{"txt_booster_column_info", "Clears a whole column"},
    Entry{"txt_booster_rainbow", "Rainbow Swirl"},
    Entry{"txt_booster_rainbow_info", "Clears every piece of one colour"},
    Entry{"txt_booster_oven", "Oven"},
    Entry{"txt_booster_oven_info", "Swaps any two pieces"},
    Entry{"txt_booster_five_moves", "5 More Moves"},
    Entry{"txt_booster_five_moves_info", "Start the level with 5 more moves"},
    Entry{"txt_booster_rainbow_start", "Rainbow Start"},
    Entry{"txt_booster_rainbow_start_info", "Start the level with a rainbow piece"},
    Entry{"txt_booster_bomb_start", "Bomb Start"},
    Entry{"txt_booster_bomb_start_info", "Start the level with a bomb piece"},
    Entry{"txt_free_with_video", "Free with a video"},
    Entry{"txt_coins", "Coins"},
    Entry{"txt_coin_shop_soon", "The coin shop opens soon"},
    Entry{"txt_tagline", "Sweet match-3 puzzles"},
    Entry{"txt_loading", "Loading…"},
    Entry{"txt_goal_separator", ", "},
    Entry{"txt_goal_score", "Points: {0}"},
    Entry{"txt_goal_cookie", "Cookies: {0}"},
    Entry{"txt_goal_cookie_blue", "Blue cookies: {0}"},
    Entry{"txt_goal_cookie_green", "Green cookies: {0}"},
    Entry{"txt_goal_cookie_orange", "Orange cookies: {0}"},
    Entry{"txt_goal_cookie_purple", "Purple cookies: {0}"},
    Entry{"txt_goal_cookie_red", "Red cookies: {0}"},
    Entry{"txt_goal_cookie_yellow", "Yellow cookies: {0}"},
    Entry{"txt_goal_marshmallow", "Marshmallows: {0}"},
    Entry{"txt_goal_waffle", "Waffles: {0}"},
    Entry{"txt_goal_collectible", "Treats: {0}"},
    Entry{"txt_goal_line_breaker", "Striped: {0}"},
    Entry{"txt_goal_bomb", "Bombs: {0}"},
    Entry{"txt_goal_x_breaker", "X pieces: {0}"},
    Entry{"txt_goal_cage", "Cages: {0}"},
    Entry{"txt_goal_rainbow", "Rainbows: {0}"},
    Entry{"txt_goal_gingerbread", "Gingerbread: {0}"},
    Entry{"txt_goal_chocolate", "Chocolate: {0}"},
    Entry{"txt_goal_rock_candy", "Rock candy: {0}"},
    Entry{"txt_you_got_coins", "You got {0} coins!"},
    Entry{"txt_next_free_turn", "Free spin:"},
    Entry{"txt_ready", "Ready!"},
    Entry{"text_remain_dailyreward", "Next reward in {0}"},
    Entry{"txt_daily_rewards", "Daily Rewards"},
    Entry{"txt_claim", "Claim"},
    Entry{"txt_day", "Day"},
    Entry{"txt_lucky_spin", "Lucky Spin"},
    Entry{"txt_free_spin", "Free spin"},
    Entry{"txt_test_reset", "Reset"},
    Entry{"txt_ads_not_ready", "Ads are not ready. Please wait and try again."},
    Entry{"txt_ads_check_internet", "Please check your internet connection and retry"},
    Entry{"txt_ads_ok", "Ok"},
    Entry{"txt_ads_close", "Close"},
    Entry{"txt_ads_advert", "Advertisement"},
    Entry{"txt_ads_reward_in", "Reward in {0}"},
    Entry{"txt_ads_skip_in", "You can close in {0}"},
    Entry{"txt_ads_banner", "Ad"},
    Entry{"txt_test_day", "+1 day"},
    Entry{"txt_test_hour", "+1 hour"},
    Entry{"txt_save_failed_title", "Not saved"},
    Entry{"txt_save_failed", "Your progress could not be saved."},
    Entry{"txt_save_failed_hint", "Check the free space on your device."},
    Entry{"txt_shop", "Shop"},
    Entry{"txt_shop_weekly", "{0} weekly!"},
    Entry{"txt_shop_video_coins", "Video +{0}"},
    Entry{"txt_shop_login_coins", "Log in +{0}"},
    Entry{"txt_shop_subscribed", "Subscribed"},
    Entry{"txt_shop_reward_coins", "Weekly reward: {0} coins!"},
    Entry{"txt_shop_collect", "Collect"},
    Entry{"txt_store_confirm", "Confirm your purchase"},
    Entry{"txt_store_buy", "Buy"},
    Entry{"txt_store_cancel", "Cancel"},
    Entry{"txt_store_one_time", "One-time purchase"},
    Entry{"txt_store_weekly_terms", "Renews every week. Cancel anytime."},
    Entry{"vpn_title_warning", "Warning"},
    Entry{"vpn_text_not_allowed", "In order to play this game you must disable your VPN connection"},
    Entry{"vpn_button_try_again", "Try Again"},
    Entry{"vpn_text_no_internet",
          "An internet connection is required to play this game, please check your internet connection and "
          "retry"},
    Entry{"vpn_text_timeout", "Please check your internet connection and try again"},
    Entry{"vpn_button_ok", "Ok"},
};

// A static inside a function is created on first use, so a call made during another file's static
// initialisation still finds it ready. It starts unset, which leaves lookups to the English table.
// The reference lets SetPlayerTextSource write the same object that PlayerText reads.
PlayerTextSource& Source() {
  static PlayerTextSource source;
  return source;
}

// Each "{n}" becomes the n-th argument; anything else stays as it is.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  // Output is built apart from the pattern, so braces inside an argument are never expanded. For
  // "{0}/{1}" with "3" and "5" the loop appends 3, copies the slash, appends 5 and returns "3/5".
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    size_t close = pattern.find('}', at);
    // A place is exactly one digit between braces, so "{10}" is copied as it stands. The distance
    // to the closing brace is tested first, which proves that the character after the opening one
    // exists before it is read.
    if (pattern[at] == '{' && close == at + 2 && pattern[at + 1] >= '0' && pattern[at + 1] <= '9') {
      auto index = static_cast<size_t>(pattern[at + 1] - '0');
      // A place without an argument stays visible: "{1}" with one argument is copied unchanged.
      if (index < arguments.size()) {
        text.append(arguments.begin()[index]);
        // Moves to the closing brace, and the loop's own step then passes it. Without this the
        // digit and brace would be copied after the argument.
        at = close;
        continue;
      }
    }
    // Copying byte by byte keeps UTF-8 text whole, because braces and digits are ASCII and never
    // occur inside a multi-byte character.
    text.push_back(pattern[at]);
  }
  return text;
}

}  // namespace

// Looks at the built-in table alone, never at the installed source. The empty optional tells a
// missing key from an entry whose text is empty, and the returned view stays valid because it
// points into a literal.
std::optional<std::string_view> EnglishText(std::string_view key) {
  for (const Entry& entry : kEnglish)
    if (entry.key == key) return entry.english;
  return std::nullopt;
}

// Has to be called before the screens that should use it are built, as nothing here redraws a text
// already shown. An unset source brings back the English table.
void SetPlayerTextSource(PlayerTextSource source) {
  Source() = std::move(source);
}

std::string PlayerText(std::string_view key) {
  if (const PlayerTextSource& source = Source()) {
    // The source declines a key with nullopt, and the lookup goes on to English, so a partial
    // translation works. An empty string counts as an answer and is returned as it is.
    if (std::optional<std::string> text = source(key)) return *text;
  }
  if (std::optional<std::string_view> english = EnglishText(key)) return std::string(*english);
  engine::Debug::LogWarning("no text for the key \"" + std::string(key) + "\"");
  // Showing the key keeps the screen working and makes the gap easy to trace, together with the
  // warning.
  return std::string(key);
}

// PlayerText("txt_level", "7") gives "Level 7". The form without arguments does no formatting, so
// it would return "Level {0}" with the place still in it.
std::string PlayerText(std::string_view key, std::string_view first) {
  return Format(PlayerText(key), {first});
}

// Arguments are matched by number, not by where they appear: `first` fills "{0}" and `second`
// fills "{1}". Their views need to last only for the call, because the result owns its characters.
std::string PlayerText(std::string_view key, std::string_view first, std::string_view second) {
  return Format(PlayerText(key), {first, second});
}

}  // namespace popups
