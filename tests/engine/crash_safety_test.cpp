// A writer process is killed at random moments while saving; whatever it leaves behind must
// be a complete version it wrote, never a torn one.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/debug.h"
#include "engine/files.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "support/kill_while_writing.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using crumblix_test::ScratchFolder;

constexpr int kRuns = 20;

// Grows with every version so a torn write cannot pass for an older complete one.
std::string Payload(uint32_t version) {
  std::string text(256 + version * 61, ' ');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + (i * 7 + version) % 26);
  return text;
}

int32_t Checksum(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<int32_t>(hash & 0x7fffffffu);
}

struct Writer {
  // Runs in the child: writes version `n` completely.
  std::function<void(uint32_t n)> write;
  // Runs in the parent: the version on disk (0 when absent); fails the test when damaged.
  std::function<uint32_t()> read;
};

size_t CountTemporaries(const fs::path& file) {
  size_t count = 0;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    count += files::IsTemporaryFor(file, entry.path()) ? 1 : 0;
  }
  return count;
}

// Writes versions after `onDisk` in a child killed after `delayMicros`; returns the last
// version it reported as written, or `onDisk` if none.
uint32_t WriteUntilKilled(const Writer& writer, uint32_t onDisk, unsigned delayMicros) {
  auto writeVersions = [&](int reports) {
    for (uint32_t n = onDisk + 1;; ++n) {
      writer.write(n);
      crumblix_test::ReportVersion(reports, static_cast<int32_t>(n));
    }
  };
  return static_cast<uint32_t>(
      crumblix_test::RunUntilKilled(writeVersions, delayMicros, static_cast<int32_t>(onDisk)));
}

void KillWhileWriting(const Writer& writer, const fs::path& file) {
  Random delays(20240531);
  uint32_t onDisk = 0;
  for (int run = 0; run < kRuns; ++run) {
    unsigned delay = static_cast<unsigned>(delays.Range(0, 25000));
    SCOPED_TRACE(fmt::format("run {} killed after {} us", run, delay));
    uint32_t reported = WriteUntilKilled(writer, onDisk, delay);
    // A kill between the rename and the report leaves one version more than reported.
    uint32_t found = writer.read();
    ASSERT_TRUE(found == reported || found == reported + 1)
        << "on disk " << found << ", last reported " << reported;
    // Each killed writer leaves at most the one temporary it was filling.
    EXPECT_LE(CountTemporaries(file), static_cast<size_t>(run) + 1);
    onDisk = found;
  }
  EXPECT_GT(onDisk, 0u) << "the writer never got to write";
}

TEST(CrashSafety, WriteFileAtomicallySurvivesKills) {
  ScratchFolder folder;
  fs::path file = folder / "save.txt";
  auto contents = [](uint32_t n) {
    std::string payload = Payload(n);
    return fmt::format("version {}\n{}\nchecksum {}\n", n, payload, Checksum(payload));
  };
  Writer writer{[&](uint32_t n) {
                  if (!files::WriteFileAtomically(file, contents(n))) _exit(3);
                },
                [&]() -> uint32_t {
                  std::optional<std::string> text = files::ReadFile(file);
                  if (!text) return 0;
                  uint32_t n = 0;
                  sscanf(text->c_str(), "version %u", &n);
                  EXPECT_EQ(*text, contents(n)) << "torn file";
                  // Stale temporaries pile up here on purpose; they are cleaned at the end.
                  return n;
                }};
  KillWhileWriting(writer, file);
  files::RemoveLeftoverTemporaries(file);
  EXPECT_EQ(CountTemporaries(file), 0u);
}

TEST(CrashSafety, PlayerPrefsSurviveKills) {
  ScratchFolder folder;
  PlayerPrefs::LoadFrom(folder.path());
  fs::path file = PlayerPrefs::FilePath();
  Writer writer{[&](uint32_t n) {
                  std::string payload = Payload(n);
                  PlayerPrefs::SetInt("version", static_cast<int32_t>(n));
                  PlayerPrefs::SetString("payload", payload);
                  PlayerPrefs::SetFloat("ratio", static_cast<float>(n) / 7.0f);
                  PlayerPrefs::SetInt("checksum", Checksum(payload));
                  PlayerPrefs::Save();
                },
                [&]() -> uint32_t {
                  bool existed = fs::exists(file);
                  LogCapture log;
                  PlayerPrefs::LoadFrom(folder.path());
                  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
                  EXPECT_EQ(CountTemporaries(file), 0u) << "loading should clear a killed writer's leftovers";
                  if (!existed) return 0;
                  auto n = static_cast<uint32_t>(PlayerPrefs::GetInt("version"));
                  std::string payload = PlayerPrefs::GetString("payload");
                  EXPECT_EQ(payload, Payload(n));
                  EXPECT_EQ(PlayerPrefs::GetInt("checksum"), Checksum(payload));
                  EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), static_cast<float>(n) / 7.0f);
                  return n;
                }};
  KillWhileWriting(writer, file);
}

}  // namespace
}  // namespace engine
