/*
 * Gives the fuzz programs their process-wide state and turns a broken expectation into an abort.
 * Setup does its work once and must come before the scratch helpers, since it gives the shared
 * scratch path its value. Written files and the engine's data folder then live below that path,
 * and the log sink fails through the same Require the programs call.
 */
#include "support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/resources_setup.h"
#include "engine/debug.h"
#include "engine/files.h"
#include "engine/resources.h"
#include "game/level_loader.h"

namespace fuzz {

namespace {

// Messages name outside values by type or by a short prefix; a line this long means one was
// printed whole.
constexpr size_t kLongestLogLine = 8192;

std::filesystem::path& Scratch() {
  static std::filesystem::path scratch;
  return scratch;
}

}  // namespace

void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  // Installed before the resources load, so their messages are measured too: a line of 8192 bytes
  // is dropped silently, one of 8193 aborts.
  engine::Debug::SetSink([](engine::LogLevel, std::string_view line) {
    if (line.size() <= kLongestLogLine) return;
    std::fprintf(stderr, "fuzz: a log line of %zu bytes begins: %.300s\n", line.size(),
                 std::string(line).c_str());
    Require(false, "a log line longer than 8 kB (an outside value printed whole?)");
  });
  if (auto problem = app::UseResources(std::nullopt, nullptr)) {
    std::fprintf(stderr, "fuzz: %s\n", problem->c_str());
    std::abort();
  }
  game::LevelLoader::SetResourcesRoot(engine::Resources::root());
  // The process id keeps parallel runs apart; leftovers of an earlier process with the same id are
  // removed next.
  Scratch() = std::filesystem::temp_directory_path() / ("crumblix-fuzz-" + std::to_string(::getpid()));
  std::filesystem::remove_all(Scratch());
  std::filesystem::create_directories(Scratch() / "data");
  engine::DataFolder::SetPath(Scratch() / "data");
  // Runs on a normal exit only: abort skips it, so a finding leaves its folder behind.
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(Scratch(), ignored);
  });
}

const std::filesystem::path& ScratchFolder() {
  return Scratch();
}

std::filesystem::path WriteScratchFile(const std::string& name, std::string_view bytes) {
  std::filesystem::path path = Scratch() / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

void ClearDataFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(Scratch() / "data", ignored);
  std::filesystem::create_directories(Scratch() / "data", ignored);
}

// The view borrows the caller's bytes and has no terminating zero.
std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

void Require(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
