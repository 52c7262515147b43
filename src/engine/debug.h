#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's information and error log. By default lines go to standard error;
// tests and tools install a sink to capture them.
class Debug {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  // Replaces the sink and returns the previous one.
  static Sink SetSink(Sink sink);
  // Lines below this level are dropped (the sim keeps standard error quiet with Error).
  static void SetMinimumLevel(LogLevel level);
};

// Collects every line while alive; restores the previous sink on destruction.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogLevel level;
    std::string text;
  };
  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  Debug::Sink previous_;
};

}  // namespace engine
