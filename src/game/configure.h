#pragma once

// The game's configuration: tuning values, prices, unlock levels, live values shared between
// scenes, and the resource names of every piece, tile and effect.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/enums.h"

namespace game {

class Configure {
 public:
  // The one configuration of the process.
  static Configure& instance();
  // Puts every value back to its default (tests and the sim start from here).
  void Reset();

  // Sets a field from text by its exact name ("checkSwap" = "false", "dropTime" = "0.05").
  // An unknown field or a value of the wrong form leaves everything unchanged, returns false and
  // describes the problem in `error` (when given).
  bool SetByName(std::string_view field, std::string_view value, std::string* error);
  // The field's value as text ("0.2", "true", "180"), or nothing for an unknown field.
  std::optional<std::string> GetByName(std::string_view field) const;
  // Names of every field SetByName accepts, in declaration order.
  static std::vector<std::string_view> FieldNames();

  // Seconds of idleness before a hint shows: the remote value "hint_delay" where the app has
  // given a reader (the game layer does not know the remote configuration), else _hintDelay.
  float HintDelay() const { return hintDelayReader ? hintDelayReader() : _hintDelay; }
  std::function<float()> hintDelayReader;

  // Animation times, in seconds.
  float swapTime = 0.2f;      // one swap slide, and one gingerbread step
  float destroyTime = 0.2f;   // the shrink of a destroyed piece
  float dropTime = 0.1f;      // a falling piece, per cell
  float changingTime = 0.3f;  // the grow before a combined breaker explodes
  // A collected copy's flight to the objective bar takes 0.4 x (base + perCopy x copies in the
  // air) seconds; both 0 land it at once.
  float collectFlightBase = 2.0f;
  float collectFlightPerCopy = 0.25f;
  float scoreCountTime = 0.5f;    // the top bar's score count-up and progress bar refresh
  float cakePunchTime = 2.0f;     // the cake's punch when a star is reached
  float starFlightTime = 0.2f;    // a finishing-play star's flight to its piece
  float stripeSweepTime = 0.25f;  // a line breaker's stripe stretching across the board
  float stripeFadeTime = 1.0f;    // the stripe fading out, after which it is removed
  float popupFadeInTime = 0.4f;   // a popup's dimming layer fading in
  float popupGrowTime = 0.25f;    // a popup growing to its size
  float popupFadeOutTime = 0.2f;  // the dimming layer fading out on close
  // The hint delay without a reader, and the in-app default of the remote value.
  float _hintDelay = 5.0f;

  // Points per destroyed piece (times the cascade pass) in play and in the finishing play.
  int32_t scoreItem = 10;
  int32_t finishedScoreItem = 20;
  // Coins for one, two and three stars.
  int32_t bonus1Star = 10;
  int32_t bonus2Star = 20;
  int32_t bonus3Star = 30;

  // Booster packages: how many boosters each grants (package 1 is also the video reward).
  int32_t package1Amount = 1;
  int32_t package2Amount = 5;
  // Levels from which the start-of-level boosters can be chosen (the map tutorials show them).
  int32_t beginFiveMovesLevel = 10;
  int32_t beginRainbowLevel = 20;
  int32_t beginBombBreakerLevel = 23;
  // Booster prices in coins for package 1 and package 2.
  int32_t beginFiveMovesCost1 = 100;
  int32_t beginFiveMovesCost2 = 400;
  int32_t beginRainbowCost1 = 150;
  int32_t beginRainbowCost2 = 600;
  int32_t beginBombBreakerCost1 = 120;
  int32_t beginBombBreakerCost2 = 480;
  int32_t singleBreakerCost1 = 60;
  int32_t singleBreakerCost2 = 240;
  int32_t rowBreakerCost1 = 80;
  int32_t rowBreakerCost2 = 320;
  int32_t columnBreakerCost1 = 80;
  int32_t columnBreakerCost2 = 320;
  int32_t rainbowBreakerCost1 = 120;
  int32_t rainbowBreakerCost2 = 480;
  int32_t ovenBreakerCost1 = 100;
  int32_t ovenBreakerCost2 = 400;
  // Lose popup prices: five more moves, and skipping the level.
  int32_t keepPlayingCost = 90;
  int32_t skipLevelCost = 300;
  // Moves added by the five-moves start booster.
  int32_t plusMoves = 5;
  bool showHint = true;
  // A board on which no swap makes a line is recoloured (tests of hand-built boards turn it off).
  bool noMoveReshuffle = true;

  // Shop: displayed price and coins of each pack, and coins for a rewarded video.
  float product1Price = 0.99f;
  float product2Price = 4.99f;
  float product3Price = 9.99f;
  float product4Price = 19.99f;
  float product5Price = 49.99f;
  float product6Price = 99.99f;
  int32_t product1Coin = 100;
  int32_t product2Coin = 550;
  int32_t product3Coin = 1200;
  int32_t product4Coin = 2500;
  int32_t product5Coin = 6500;
  int32_t product6Coin = 14000;
  int32_t watchVideoCoin = 20;

  // Live values shared between scenes.
  int32_t autoPopup = 0;  // level whose popup the map opens by itself; 0 = none
  bool beginFiveMoves = false;
  bool beginRainbow = false;
  bool beginBombBreaker = false;
  bool touchIsSwallowed = false;  // a tutorial overlay takes the board's input

  int32_t maxLevel = 100;
  bool checkSwap = true;  // swap back swaps that make no match
  bool FBLeaderboard = false;
  int32_t FBLoginCoin = 100;
  int32_t SubRewardCoin = 180;
  // Cascade pass from which a praise popup may appear.
  int32_t encouragingPopup = 3;

  // Lives.
  int32_t life = 5;
  float timer = 0.0f;        // seconds until the next life
  std::string exitDateTime;  // when the game was left, as text
  int32_t maxLife = 5;
  int32_t lifeRecoveryHour = 0;
  int32_t lifeRecoveryMinute = 30;
  int32_t lifeRecoverySecond = 0;
  int32_t recoveryCostPerLife = 60;

  static constexpr int32_t maxCookies = 6;

  // Keys of the progress file and its name, and the preference keys of the lives.
  static constexpr std::string_view player_coin = "player_coin";
  static constexpr std::string_view opened_level = "opened_level";
  static constexpr std::string_view single_breaker = "single_breaker";
  static constexpr std::string_view row_breaker = "row_breaker";
  static constexpr std::string_view column_breaker = "column_breaker";
  static constexpr std::string_view rainbow_breaker = "rainbow_breaker";
  static constexpr std::string_view oven_breaker = "oven_breaker";
  static constexpr std::string_view begin_five_moves = "begin_five_moves";
  static constexpr std::string_view begin_rainbow = "begin_rainbow";
  static constexpr std::string_view begin_bomb_breaker = "begin_bomb_breaker";
  static constexpr std::string_view level_statistics = "level_statistics";
  static constexpr std::string_view level_number = "level_number";
  static constexpr std::string_view level_score = "level_score";
  static constexpr std::string_view level_star = "level_star";
  static constexpr std::string_view game_data = "cookie.dat";
  static constexpr std::string_view stringLife = "string_life";
  static constexpr std::string_view stringTimer = "string_timer";
  static constexpr std::string_view exit_date_time = "string_exit_date_time";

  // Resource names ("Prefabs/Cookies/blue", ...). The numbered ones answer "" out of range.
  static std::string Cookie1();
  static std::string Cookie2();
  static std::string Cookie3();
  static std::string Cookie4();
  static std::string Cookie5();
  static std::string Cookie6();
  static std::string Cookie1ColumnBreaker();
  static std::string Cookie1RowBreaker();
  static std::string Cookie1BombBreaker();
  static std::string Cookie1XBreaker();
  static std::string Cookie2ColumnBreaker();
  static std::string Cookie2RowBreaker();
  static std::string Cookie2BombBreaker();
  static std::string Cookie2XBreaker();
  static std::string Cookie3ColumnBreaker();
  static std::string Cookie3RowBreaker();
  static std::string Cookie3BombBreaker();
  static std::string Cookie3XBreaker();
  static std::string Cookie4ColumnBreaker();
  static std::string Cookie4RowBreaker();
  static std::string Cookie4BombBreaker();
  static std::string Cookie4XBreaker();
  static std::string Cookie5ColumnBreaker();
  static std::string Cookie5RowBreaker();
  static std::string Cookie5BombBreaker();
  static std::string Cookie5XBreaker();
  static std::string Cookie6ColumnBreaker();
  static std::string Cookie6RowBreaker();
  static std::string Cookie6BombBreaker();
  static std::string Cookie6XBreaker();
  static std::string CookieRainbow();
  static std::string Marshmallow();
  static std::string Gingerbread1();
  static std::string Gingerbread2();
  static std::string Gingerbread3();
  static std::string Gingerbread4();
  static std::string Gingerbread5();
  static std::string Gingerbread6();
  static std::string GingerbreadGeneric();
  static std::string Chocolate1();
  static std::string Chocolate2();
  static std::string Chocolate3();
  static std::string Chocolate4();
  static std::string Chocolate5();
  static std::string Chocolate6();
  static std::string RockCandy1();
  static std::string RockCandy2();
  static std::string RockCandy3();
  static std::string RockCandy4();
  static std::string RockCandy5();
  static std::string RockCandy6();
  static std::string RockCandyGeneric();
  static std::string Collectible(int32_t number);  // Collectible1 ... Collectible20
  static std::string Collectible1();
  static std::string Collectible2();
  static std::string Collectible3();
  static std::string Collectible4();
  static std::string Collectible5();
  static std::string Collectible6();
  static std::string Collectible7();
  static std::string Collectible8();
  static std::string Collectible9();
  static std::string Collectible10();
  static std::string Collectible11();
  static std::string Collectible12();
  static std::string Collectible13();
  static std::string Collectible14();
  static std::string Collectible15();
  static std::string Collectible16();
  static std::string Collectible17();
  static std::string Collectible18();
  static std::string Collectible19();
  static std::string Collectible20();
  static std::string CollectibleBox();
  static std::string Waffle1();
  static std::string Waffle2();
  static std::string Waffle3();
  static std::string Cage1();
  static std::string ColumnRowBreaker();
  static std::string GenericBombBreaker();
  static std::string GenericXBreaker();
  static std::string NodePrefab();
  static std::string Mask();
  static std::string LightTilePrefab();
  static std::string DarkTilePrefab();
  static std::string NoneTilePrefab();
  static std::string TileBorderTop();  // prefixes; the edge name is appended
  static std::string TileBorderBottom();
  static std::string TileBorderLeft();
  static std::string TileBorderRight();
  static std::string ScoreTarget();  // the objective bar's icon for a score to reach
  static std::string StarGold();
  static std::string ProgressGoldStar();
  static std::string RingExplosion();
  static std::string Cake(std::string_view name);

  // The template of a piece of this kind, "" for NONE and the placeholders.
  static const std::string& ItemResource(ITEM_TYPE kind);
  // The template of a waffle or cage, "" for NONE.
  static std::string WaffleResource(WAFFLE_TYPE type);
  static std::string CageResource(CAGE_TYPE type);

  // Effects, by cookie colour 1 ... 6 ("" otherwise).
  static std::string CookieExplosion(int32_t color);  // "Effects/Cookie Explosion (Blue)"
  static std::string BlueCookieExplosion();
  static std::string GreenCookieExplosion();
  static std::string OrangeCookieExplosion();
  static std::string PurpleCookieExplosion();
  static std::string RedCookieExplosion();
  static std::string YellowCookieExplosion();
  static std::string StripedEffect(int32_t color);        // "Effects/Striped (Blue)"
  static std::string BombExplosionEffect(int32_t color);  // "Effects/Explosion (Blue)"
  static std::string StripeAnim(int32_t color);           // "StripeAnim/StripeAnim1"
  static std::string BigStripeAnim(int32_t color);        // "StripeAnim/BigStripeAnim1"
  static std::string RainbowEffect();
  static std::string MarshmallowExplosionEffect();
  static std::string ChocolateExplosionEffect();

  // Tutorial overlays, "Prefabs/PlayScene/Help/" + the function's name.
  static std::string Level1Step1();
  static std::string Level1Step2();
  static std::string Level1Step3();
  static std::string Level2Step1();
  static std::string Level2Step2();
  static std::string Level2Step3();
  static std::string Level3Step1();
  static std::string Level3Step2();
  static std::string Level3Step3();
  static std::string Level3Step4();
  static std::string Level3Step5();
  static std::string Level4Step1();
  static std::string Level4Step2();
  static std::string Level4Step3();
  static std::string Level5Step1();
  static std::string Level5Step2();
  static std::string Level6Step1();
  static std::string Level7Step1();
  static std::string Level7Step2();
  static std::string Level9Step1();
  static std::string Level10BeginStep1();
  static std::string Level12Step1();
  static std::string Level12Step2();
  static std::string Level13Step1();
  static std::string Level13Step2();
  static std::string Level15Step1();
  static std::string Level15Step2();
  static std::string Level16Step1();
  static std::string Level18Step1();
  static std::string Level18Step2();
  static std::string Level20BeginStep1();
  static std::string Level23BeginStep1();
  static std::string Level25Step1();
  static std::string Level25Step2();
  static std::string Level31Step1();
  static std::string Level61Step1();
  static std::string Level76Step1();
};

}  // namespace game
