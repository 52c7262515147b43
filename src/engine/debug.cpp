/*
 * Passes log lines to one replaceable sink, standard error at first. The three log calls meet in
 * Write, which filters by level and then runs the sink under a lock. LogCapture installs itself as
 * the sink and puts the earlier one back, so nested captures must end in reverse order of
 * creation.
 */
#include "engine/debug.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

void WriteToStandardError(LogLevel level, std::string_view message) {
  const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(message.size()), message.data());
}

Debug::Sink& CurrentSink() {
  static Debug::Sink sink = WriteToStandardError;
  return sink;
}

LogLevel& MinimumLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}

// Worker threads log too (key generation, HTTP); one line at a time.
std::recursive_mutex& SinkLock() {
  // Recursive, so a sink that itself logs can enter Write again on the same thread without
  // deadlocking.
  static std::recursive_mutex lock;
  return lock;
}

void Write(LogLevel level, std::string_view message) {
  // Relies on the enumerators' order: with the minimum at Warning (1), Info (0) is dropped and
  // Error (2) passes.
  if (static_cast<int>(level) < static_cast<int>(MinimumLevel())) return;
  std::lock_guard guard(SinkLock());
  if (CurrentSink()) CurrentSink()(level, message);
}

}  // namespace

void Debug::Log(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
  Write(LogLevel::Error, message);
}

Debug::Sink Debug::SetSink(Sink sink) {
  std::lock_guard guard(SinkLock());
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Debug::SetMinimumLevel(LogLevel level) {
  MinimumLevel() = level;
}

LogCapture::LogCapture() {
  previous_ = Debug::SetSink([this](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() {
  Debug::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& line : lines_) {
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
