#include "game/level_plausibility.h"

#include <cstdint>
#include <string>

#include "game/level_loader.h"

namespace game {

namespace {

// A player makes a move every few seconds: a thousand moves would be an hour on one level.
constexpr int32_t kMostPlausibleMoves = 999;
// Pieces and obstacles an objective may ask for; the shipped levels ask for a few dozen.
constexpr int32_t kMostPlausibleAmount = 9999;
// Scores an objective or a star may ask for; the shipped levels' top out in the tens of thousands.
constexpr int32_t kMostPlausibleScore = 99999999;

std::string ReadAsItIs(const std::string& what, int32_t value, int32_t most, const std::string& unit) {
  return what + " is " + std::to_string(value) + ", more than the " + std::to_string(most) + " " + unit +
         "; it is read as it is";
}

void CheckMost(LevelLoader& level, const char* key, int32_t value, int32_t most, const std::string& unit) {
  if (value > most)
    level.warnings.push_back(ReadAsItIs(std::string("property \"") + key + "\"", value, most, unit));
}

void CheckObjectives(LevelLoader& level) {
  for (int32_t slot = 1; slot <= 4; ++slot) {
    LevelTarget target = level.Target(slot);
    if (target.type == TARGET_TYPE::NONE) continue;
    bool score = target.type == TARGET_TYPE::SCORE;
    int32_t most = score ? kMostPlausibleScore : kMostPlausibleAmount;
    if (target.amount <= most) continue;
    std::string what =
        "the amount of objective " + std::to_string(slot) + " (" + std::string(ToName(target.type)) + ")";
    level.warnings.push_back(ReadAsItIs(
        what, target.amount, most, score ? "points a level could ask for" : "an objective could ask for"));
  }
}

}  // namespace

void LevelPlausibility::AddWarnings(LevelLoader& level) {
  CheckMost(level, "moves", level.moves, kMostPlausibleMoves, "moves a level could use");
  CheckObjectives(level);
  CheckMost(level, "score_3_star", level.score3Star, kMostPlausibleScore, "points a level could ask for");
  int32_t cells = level.row * level.column;
  std::string onBoard = "cells of the board";
  CheckMost(level, "gingerbread_max_on_board", level.maxGingerbread, cells, onBoard);
  CheckMost(level, "collectible_max_on_board", level.collectibleMaxOnBoard, cells, onBoard);
  CheckMost(level, "marshmallow_more_than_target", level.marshmallowMoreThanTarget, cells, onBoard);
}

}  // namespace game
