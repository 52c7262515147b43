#pragma once

#include <string>

namespace frontend::sdl {

enum class VideoMode {
  Window,     // a real display
  Offscreen,  // no display: drawing goes to memory surfaces only
};

// Starts SDL with its image and font libraries for as long as it lives. Only one at a time.
class SdlSession {
 public:
  explicit SdlSession(VideoMode mode);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  bool ok() const { return error_.empty(); }
  // Why start-up failed; empty when it worked.
  const std::string& error() const { return error_; }

 private:
  std::string error_;
  bool sdlStarted_ = false;
  bool fontsStarted_ = false;
};

}  // namespace frontend::sdl
