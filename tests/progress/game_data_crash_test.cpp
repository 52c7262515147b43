// A process saving progress is killed at random moments; the file it leaves must always
// be a complete progress it wrote, never a torn or empty one.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/debug.h"
#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/world.h"
#include "progress/game_data.h"
#include "progress/nrbf_string_file.h"
#include "progress/player_progress.h"
#include "support/kill_while_writing.h"
#include "support/scratch_folder.h"

namespace progress {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 20;
constexpr int32_t kBaseRecords = 150;

// Version n of the progress: n coins and kBaseRecords + n level records, so every version
// has its own size and a torn or stale mix of two versions cannot pass for either.
LevelStatistic RecordFor(int32_t i) {
  return {i + 1, (i + 1) * 37, (i + 1) % 4};
}

// Runs in the child: loads what is on disk and saves version after version, reporting each
// finished save through the pipe, until it is killed.
[[noreturn]] void SaveUntilKilled(int reports) {
  engine::Debug::SetSink(nullptr);
  engine::World world;
  GameData* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
  world.Step();
  for (int32_t n = data->GetPlayerCoin() + 1;; ++n) {
    while (static_cast<int32_t>(data->levelStatistics.size()) < kBaseRecords + n) {
      data->levelStatistics.push_back(RecordFor(static_cast<int32_t>(data->levelStatistics.size())));
    }
    data->SavePlayerCoin(n);
    crumblix_test::ReportVersion(reports, n);
  }
}

// The version on disk (0 when there is none yet); fails the test when it is not complete.
int32_t VersionOnDisk(const fs::path& file) {
  std::optional<std::string> bytes = engine::files::ReadFile(file);
  if (!bytes) return 0;
  NrbfStringFile::Decoded decoded = NrbfStringFile::Decode(*bytes);
  EXPECT_TRUE(decoded) << "torn file: " << decoded.error;
  if (!decoded) return -1;
  ParsedProgress parsed = ParseProgressJson(*decoded.text);
  EXPECT_TRUE(parsed) << parsed.error;
  if (!parsed) return -1;
  const PlayerProgress& progress = *parsed.progress;
  int32_t n = progress.playerCoin;
  if (n == 0) {
    EXPECT_TRUE(progress.levelStatistics.empty()) << "the initial file holds no records";
    return 0;
  }
  EXPECT_EQ(progress.levelStatistics.size(), static_cast<size_t>(kBaseRecords + n)) << "version " << n;
  for (size_t i = 0; i < progress.levelStatistics.size(); ++i) {
    if (progress.levelStatistics[i] != RecordFor(static_cast<int32_t>(i))) {
      ADD_FAILURE() << "version " << n << ": record " << i << " differs";
      break;
    }
  }
  return n;
}

TEST(GameDataCrash, AKilledSaverLeavesACompleteProgress) {
  crumblix_test::ScratchFolder folder;
  engine::DataFolder::SetPath(folder.path());
  const fs::path file = folder / "cookie.dat";
  engine::Random delays(7340027);
  int32_t onDisk = 0;
  for (int run = 0; run < kRuns; ++run) {
    unsigned delay = static_cast<unsigned>(delays.Range(0, 30000));
    SCOPED_TRACE(fmt::format("run {} killed after {} us", run, delay));
    int32_t reported = crumblix_test::RunUntilKilled(SaveUntilKilled, delay, onDisk);

    // A kill between the rename and the report leaves one version more than reported.
    int32_t found = VersionOnDisk(file);
    ASSERT_TRUE(found == reported || found == reported + 1)
        << "on disk " << found << ", last reported " << reported;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      EXPECT_EQ(entry.path().string().find(".damaged-"), std::string::npos) << "a loader found damage";
    }
    onDisk = found;
  }
  EXPECT_GT(onDisk, 0) << "the saver never got to save";
  engine::DataFolder::SetPath({});
}

}  // namespace
}  // namespace progress
