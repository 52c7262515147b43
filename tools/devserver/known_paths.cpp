/*
 * Maps a request path to the server's default answer. A lookup tries the table of exact paths
 * first, then the patterns: the ad unit files, the share page and user pictures. JSON answers fill
 * `defaultBody`, while the page and the picture leave it null and fill the raw fields. A path that
 * matches nothing yields no value.
 */
#include "known_paths.h"

#include <array>

#include "test_user_picture.h"

namespace devserver {

namespace {

nlohmann::json AdUnitIds() {
  return {{"banner_ad_unit_id", "devserver-banner"},
          {"interstitial_ad_unit_id", "devserver-interstitial"},
          {"rewarded_ad_unit_id", "devserver-rewarded"}};
}

nlohmann::json ConsentTexts() {
  auto text = [](const char* name, const char* value) {
    return nlohmann::json{{"name", name}, {"text", value}};
  };
  // In nlohmann::json a braced list becomes an object only if each element is a pair that starts
  // with a string. The outer list therefore is an object, and the four texts form an array under
  // "data".
  return {
      {"data",
       {text("main_text",
             "This is a local test backend. The game asks before it uses data about you; "
             "you can change your mind at any time in the settings."),
        text("analytics_text", "Analytics: the game counts which levels you play so they can be improved."),
        text("ads_text", "Ads: partners may use an advertising identifier to choose the ads you see."),
        text("links_to_partners",
             "Example Analytics: https://analytics.example/privacy\n"
             "Example Ads: https://ads.example/privacy")}}};
}

// `body` is a function pointer, so a row can name a shared function or hold a lambda, which must
// capture nothing.
struct ExactPath {
  std::string_view path;
  bool authRequired;
  nlohmann::json (*body)();
};

// The size must equal the number of rows: a spare element would have an empty path and a null
// `body`.
const std::array<ExactPath, 12> kExactPaths = {{
    {"/get/adUnitIds", true, AdUnitIds},
    {"/brightloop/users/adUnitIdsByGoogleAdId", true, AdUnitIds},
    {"/get/shouldShowEarlyInterstitial", true,
     [] {
       return nlohmann::json{{"show", true}};
     }},
    {"/brightloop/location/gdprState", true,
     [] {
       return nlohmann::json{{"useGdpr", true}};
     }},
    {"/ip-handler", false,
     [] {
       return nlohmann::json{{"isCalifornia", false}};
     }},
    {"/public-brightloop/docs/gdpr_consent.json", false, ConsentTexts},
    {"/gdpr_consent_games_2/gdpr_game_data_tumblewick.json", false, ConsentTexts},
    {"/c/s", false,
     [] {
       return nlohmann::json{{"isValidUser", true}};
     }},
    // Score reports: the handshake stores the run's public key, signed reports are verified.
    {"/post/game-key", true,
     [] {
       return nlohmann::json{{"status", "ok"}};
     }},
    {"/webhooks/game-score", false,
     [] {
       return nlohmann::json{{"status", "ok"}};
     }},
    {"/games/progress", false,
     [] {
       return nlohmann::json{{"status", "ok"}};
     }},
    // Remote configuration: an object of key -> text value, empty until a script fills it.
    {"/remote-config/v1/fetch", false,
     [] {
       return nlohmann::json{{"entries", nlohmann::json::object()}};
     }},
}};

// The public default ad unit ids, one file per platform or country.
constexpr std::string_view kDefaultAdUnitIdsPrefix = "/public-brightloop/conf/default_ad_unit_ids_";
constexpr std::string_view kDefaultAdUnitIdsSuffix = ".json";

// The graph host's public picture of a user: "/<user id>/picture", the id one path segment.
constexpr std::string_view kPictureSuffix = "/picture";
constexpr int kTestPictureSize = 100;
constexpr std::string_view kSharePage = "/sharing/share.php";

bool IsUserPicturePath(std::string_view path) {
  // The length test leaves room for at least one character of id and keeps the subtraction below
  // from wrapping. "/7/picture" has 10 characters, more than 1 + 8, and gives the id "7";
  // "//picture" has 9 and is refused.
  if (path.size() <= 1 + kPictureSuffix.size() || !path.starts_with('/') || !path.ends_with(kPictureSuffix))
    return false;
  std::string_view id = path.substr(1, path.size() - 1 - kPictureSuffix.size());
  // A slash inside the id means more than one segment, so "/a/b/picture" does not match.
  return !id.empty() && id.find('/') == std::string_view::npos && id != "." && id != "..";
}

}  // namespace

std::optional<KnownPath> FindKnownPath(std::string_view path) {
  for (const auto& known : kExactPaths) {
    // The whole path must match, including case and any trailing slash. The body is built anew for
    // each lookup, so changing the result cannot alter the table.
    if (known.path == path) return KnownPath{known.authRequired, known.body(), {}, {}};
  }
  // Whatever stands between prefix and suffix is accepted, even nothing, and the answer is the
  // same for each.
  if (path.size() >= kDefaultAdUnitIdsPrefix.size() + kDefaultAdUnitIdsSuffix.size() &&
      path.starts_with(kDefaultAdUnitIdsPrefix) && path.ends_with(kDefaultAdUnitIdsSuffix))
    return KnownPath{false, AdUnitIds(), {}, {}};
  // The sharing server's page a shared link points at.
  if (path == kSharePage)
    return KnownPath{false, nullptr, "<!doctype html><title>Crumblix</title><p>Play Crumblix for free!</p>",
                     "text/html"};
  if (IsUserPicturePath(path))
    return KnownPath{false, nullptr, TestUserPicture(kTestPictureSize), "image/png"};
  return std::nullopt;
}

}  // namespace devserver
