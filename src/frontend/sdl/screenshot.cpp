/*
 * Runs session, target, drawing and saving in turn and returns the first error; the target is
 * declared after the session, so it is destroyed before SDL shuts down.
 */
#include "frontend/sdl/screenshot.h"

#include "frontend/sdl/offscreen_target.h"
#include "frontend/sdl/sdl_session.h"

namespace frontend::sdl {

std::optional<std::string> SaveScreenshot(const std::filesystem::path& file, int width, int height) {
  SdlSession session(VideoMode::Offscreen);
  if (!session.ok()) return session.error();
  OffscreenTarget target(width, height);
  if (!target.ok()) return target.error();
  target.Draw();
  target.DrawCutOuts();
  return target.SavePng(file);
}

}  // namespace frontend::sdl
