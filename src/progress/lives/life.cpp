/*
 * Drives the shared life values from a component: each update counts the time passed, then
 * rewrites both texts from Configure. The component keeps no life count of its own.
 */
#include "progress/lives/life.h"

#include <string>

#include "engine/render.h"
#include "engine/wall_clock.h"
#include "game/configure.h"
#include "progress/lives/lives.h"

namespace progress {

void Life::AddLife(int32_t lives) {
  // Qualified because the plain name would find this member and call itself.
  progress::AddLife(lives);
  ShowValues();
}

void Life::ReduceLife() {
  progress::ReduceLife();
  ShowValues();
}

bool Life::CheckRecoveryTime() {
  game::Configure& configure = game::Configure::instance();
  // Configure is changed in place, so the old count is kept to tell a regained life from a timer
  // that merely ticked, which is not worth a write.
  int32_t before = configure.life;
  runTimer = progress::CheckRecoveryTime(configure, engine::WallClock::Current().UtcNow());
  // A life that came back is stored with the instant it came back at.
  if (configure.life != before) SaveLifeInfo();
  return runTimer;
}

void Life::CalculateTimer(float elapsed) {
  progress::CalculateTimer(game::Configure::instance(), elapsed);
  ShowValues();
}

void Life::Start() {
  oneLifeRecoveryTime = static_cast<float>(OneLifeRecoveryTime(game::Configure::instance()));
  CheckRecoveryTime();
  ShowValues();
}

void Life::Update() {
  CheckRecoveryTime();
  ShowValues();
}

void Life::ShowValues() {
  const game::Configure& configure = game::Configure::instance();
  if (engine::Text* text = lifeText.get()) text->text = std::to_string(configure.life);
  if (engine::Text* text = timerText.get()) text->text = LifeTimerText(configure);
}

}  // namespace progress
