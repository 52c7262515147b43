#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "game/ui/star_progress.h"

namespace game {

class Board;

// The top bar of the play scene: the level, the score counting up, the moves left, and the star
// bar with its three stars and the cake that grows with each star reached.
class UITop : public engine::Component {
 public:
  engine::Ref<Board> board;
  engine::Ref<engine::Text> levelText, scoreText, movesText;
  engine::Ref<engine::Image> progressImage;  // the bar, a horizontally filled image
  engine::Ref<engine::Image> cake;
  engine::Ref<engine::Image> progressStar1, progressStar2, progressStar3;
  float progress = 0;  // the bar's position, 0 ... 1
  // Bar positions of the three stars, set on the scene object.
  float progress1 = 0.3f;
  float progress2 = 0.6f;
  float progress3 = 0.9f;
  int32_t star1 = 0, star2 = 0, star3 = 0;                       // score thresholds
  bool greeting1 = false, greeting2 = false, greeting3 = false;  // star already reached
  float duration = 0.5f;          // seconds of a score count-up and of a bar refresh
  int32_t start = 0;              // the score shown before the current count-up
  int32_t moves = 0;              // the moves shown
  float _offsetProgress = 0.04f;  // empty margin at each end of the bar picture

  void Start() override;

  void UpdateScoreAmount(int32_t score);
  engine::Routine StartUpdateScore(int32_t target);
  // One move fewer (never below 0); with `effect` a ring plays at the moves.
  void DecreaseMoves(bool effect);
  // The moves shown become 5 (continuing after the last move).
  void Set5Moves();
  void UpdateProgressBar(int32_t score);
  engine::Routine StartUpdateProgress(float target);
  engine::Routine Star2Gold(engine::Ref<engine::Image> progressStar);
  void recalculateFillAmount();

  // The picture of the level's cake at stage 1 ... 4 (one stage more for each star).
  static std::string CakePicture(int32_t cake, int32_t stage);

 private:
  StarAnchors Anchors() const;
  void PlaceStarAnchors();
  void ShowMoves();
  void PlayMovesRing();
  // The first time the score reaches star `reached` (1 ... 3).
  void Greet(int32_t reached, engine::Ref<engine::Image> progressStar);

  engine::Tween cakePunch_;
};

// The board's top bar, when it has one.
UITop* TopBarOf(const Board& board);

}  // namespace game
