/*
 * Runs the top bar: level name, score, moves, star progress and cake. Start loads the level's
 * values and must come first, because the later updates depend on the duration and star thresholds
 * it sets. UpdateScoreAmount and UpdateProgressBar then start coroutines that animate frame by
 * frame over `duration` seconds; `start` and `progress` remember where the next animation sets
 * off. Moves change at once, without counting.
 */
#include "game/ui/ui_top.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/time.h"
#include "game/board/board.h"
#include "game/board/board_templates.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/turn/turn_services.h"

namespace game {

namespace {

constexpr const char* kLevelFallback = "Level {0}";
constexpr engine::Vector3 kCakePunch{0.5f, 0.5f, 0};
constexpr float kRingSize = 0.9f;  // hundreds of canvas units
constexpr float kRingSeconds = 0.6f;

}  // namespace

// Null when the board's link is empty or holds some other component.
UITop* TopBarOf(const Board& board) {
  return dynamic_cast<UITop*>(board.UITop.get());
}

// Cake 2 at stage 3 asks for "cake_2_3".
std::string UITop::CakePicture(int32_t cake, int32_t stage) {
  return PictureForTemplate(Configure::Cake("cake_" + std::to_string(cake) + "_" + std::to_string(stage)));
}

void UITop::Start() {
  const LevelLoader& level = LevelLoader::instance();
  const Configure& configure = Configure::instance();
  // Without a board there are no services to translate with, so the English pattern is used; its
  // {0} takes the level number.
  std::string pattern = board ? board->services.LocalizedText("txt_level", kLevelFallback) : kLevelFallback;
  if (levelText) levelText->text = FormatFirstArgument(pattern, std::to_string(level.level));
  if (scoreText) scoreText->text = "0";
  duration = configure.scoreCountTime;
  // The extra moves count only when beginFiveMoves is set.
  moves = engine::SaturatingAdd(level.moves, configure.beginFiveMoves ? configure.plusMoves : 0);
  ShowMoves();
  star1 = level.score1Star;
  star2 = level.score2Star;
  star3 = level.score3Star;
  recalculateFillAmount();
  PlaceStarAnchors();
  if (cake) cake->sprite = CakePicture(level.cake, 1);
}

StarAnchors UITop::Anchors() const {
  return {star1, star2, star3, progress1, progress2, progress3};
}

void UITop::PlaceStarAnchors() {
  if (!progressImage) return;
  float width = progressImage->size.x;
  std::pair<engine::Image*, float> stars[] = {
      {progressStar1, progress1}, {progressStar2, progress2}, {progressStar3, progress3}};
  // Uses the same mapping as the fill, so the bar's edge meets a star exactly at its threshold.
  // Subtracting 0.5 turns a share counted from the left end into a distance from the centre: at
  // width 250 without margins, position 0.6 gives x = 25.
  for (auto [star, at] : stars) {
    // Stars are children of the bar, so their local x runs across it.
    if (star) star->transform().localPosition.x = width * (FillForProgress(at, _offsetProgress) - 0.5f);
  }
}

void UITop::ShowMoves() {
  if (movesText) movesText->text = std::to_string(moves);
}

void UITop::UpdateScoreAmount(int32_t score) {
  StartCoroutine(StartUpdateScore(score));
}

// Counts the score text from `start` to the target and ends by writing the target itself, so
// rounding never shows in the final number.
engine::Routine UITop::StartUpdateScore(int32_t target) {
  float elapsed = 0;
  for (;;) {
    elapsed += engine::Time::deltaTime();
    // Leaving before the division also covers a duration of 0, which shows the target without
    // counting.
    if (elapsed >= duration) break;
    double share = std::clamp(elapsed / duration, 0.0f, 1.0f);
    if (scoreText) {
      // Working in double keeps large int32 scores exact and their difference from overflowing.
      // Counting from 100 to 200, a share of 0.25 shows 125.
      auto shown = static_cast<int64_t>(std::floor(start + (static_cast<double>(target) - start) * share));
      scoreText->text = std::to_string(shown);
    }
    co_await engine::NextFrame{};
  }
  // Moves only once the count is over; the next count sets off from here.
  start = target;
  if (scoreText) scoreText->text = std::to_string(target);
}

void UITop::PlayMovesRing() {
  if (!movesText) return;
  // Being a child of the moves text, the ring appears centred on the number.
  engine::GameObject* ring = engine::GameObject::Create("Moves Ring", &movesText->transform());
  auto* effect = ring->AddComponent<engine::ParticleEffect>();
  effect->effect = Configure::RingExplosion();
  effect->color = engine::Color::FromHex(0xffd54a);
  effect->size = kRingSize;
  effect->duration = kRingSeconds;
}

void UITop::DecreaseMoves(bool effect) {
  if (effect) PlayMovesRing();
  // The count stops at 0, though the ring above plays even then.
  if (moves > 0) {
    moves -= 1;
    ShowMoves();
  }
}

void UITop::Set5Moves() {
  PlayMovesRing();
  // Replaces whatever count was left instead of adding to it.
  moves = 5;
  ShowMoves();
}

void UITop::Greet(int32_t reached, engine::Ref<engine::Image> progressStar) {
  if (cake) {
    // Start shows stage 1, so the first star brings stage 2 and the third brings stage 4.
    cake->sprite = CakePicture(LevelLoader::instance().cake, reached + 1);
    if (cakePunch_.IsActive()) cakePunch_.Kill(true);  // each punch starts from the resting size
    cakePunch_ =
        engine::tween::PunchScale(cake->transform(), kCakePunch, Configure::instance().cakePunchTime);
  }
  StartCoroutine(Star2Gold(progressStar));
}

void UITop::UpdateProgressBar(int32_t score) {
  // The bar's goal is worked out once from the score; the coroutine started at the end moves
  // towards it.
  float target = ProgressForScore(score, Anchors());
  // Pairs each star's flag with its threshold and image. The flags are held by pointer so that the
  // loop can mark the members themselves.
  std::pair<bool*, std::pair<int32_t, engine::Image*>> greetings[] = {{&greeting1, {star1, progressStar1}},
                                                                      {&greeting2, {star2, progressStar2}},
                                                                      {&greeting3, {star3, progressStar3}}};
  for (int32_t k = 0; k < 3; ++k) {
    auto& [greeted, star] = greetings[k];
    // Each star is greeted once, however often the score is reported. A score that jumps past two
    // thresholds greets both stars in this one call, in order, so the cake ends at the later
    // stage.
    if (*greeted || score < star.first) continue;
    *greeted = true;
    Greet(k + 1, star.second);
  }
  StartCoroutine(StartUpdateProgress(target));
}

engine::Routine UITop::StartUpdateProgress(float target) {
  float from = progress;
  float elapsed = 0;
  for (;;) {
    elapsed += engine::Time::deltaTime();
    // A duration of 0 gives a full share, so the bar jumps to its goal without dividing by zero.
    float share = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
    progress = from + (target - from) * share;
    recalculateFillAmount();
    // Tested after the fill is updated, so the last step is drawn before the routine ends.
    if (share >= 1) break;
    co_await engine::NextFrame{};
  }
}

engine::Routine UITop::Star2Gold(engine::Ref<engine::Image> progressStar) {
  // Waits as long as the bar takes to move, so the star turns gold about when the fill arrives.
  co_await engine::WaitForSeconds{duration};
  if (progressStar) progressStar->sprite = PictureForTemplate(Configure::ProgressGoldStar());
}

// The one place where `progress` becomes visible; call it after every change to that field.
void UITop::recalculateFillAmount() {
  if (progressImage) progressImage->fillAmount = FillForProgress(progress, _offsetProgress);
}

}  // namespace game
