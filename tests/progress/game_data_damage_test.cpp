// A damaged progress file is kept aside and logged, and the game goes on from the default
// progress; the damaged original is never overwritten before it has been kept.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/debug.h"
#include "engine/files.h"
#include "game_data_fixture.h"
#include "progress/game_data.h"
#include "progress/nrbf_string_file.h"
#include "progress/player_progress.h"

namespace progress {
namespace {

namespace fs = std::filesystem;
using engine::LogCapture;

// Uses values unlike the defaults, so a test can tell progress that was read from progress that
// was reset.
std::string SampleFile() {
  PlayerProgress progress;
  progress.playerCoin = 120;
  progress.openedLevel = 3;
  progress.levelStatistics = {{1, 4200, 3}, {2, 1800, 1}};
  return NrbfStringFile::Encode(WriteProgressJson(progress));
}

// Changes the first match only. The text must contain `from`: otherwise find() gives npos and
// replace() throws, which stops a case from silently testing an undamaged file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Writes one kind of damage at a time and checks the copy kept aside, the progress in memory, the
// new file and the log.
TEST_F(GameDataTest, DamagedFilesAreKeptAsideAndTheGameStartsFromDefaults) {
  const std::string good = SampleFile();
  // Decoding and writing again gives the exact JSON text in the file, which the cases below edit
  // by searching for fragments.
  const std::string json = WriteProgressJson(*ParseProgressJson(*NrbfStringFile::Decode(good).text).progress);
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;  // a fragment of the logged reason
  };
  // Each case spoils the good file in one way, either in the outer bytes or in the JSON, which is
  // then encoded again so that the container itself stays valid. Records are counted from 0 in the
  // messages, so the one with score 1800, the second, is reported as level record 1.
  const std::vector<Case> cases = {
      {"empty file", "", "the file is empty"},
      {"cut in the header", good.substr(0, 11), "truncated"},
      {"cut in the text", good.substr(0, good.size() / 2), "goes beyond the end"},
      {"wrong record type", Replaced(good, std::string("\x06\x01", 2), std::string("\x09\x01", 2)),
       "wrong record type"},
      {"trailing bytes", good + "junk", "4 trailing bytes"},
      {"bad UTF-8", NrbfStringFile::Encode(Replaced(json, "player", "pl\xFFyer")), "not valid UTF-8"},
      {"bad JSON", NrbfStringFile::Encode(json.substr(0, json.size() - 1)), "not valid JSON"},
      {"missing member", NrbfStringFile::Encode(Replaced(json, "\"row_breaker\":0,", "")),
       "\"row_breaker\" is missing"},
      {"non-number",
       NrbfStringFile::Encode(Replaced(json, "\"player_coin\":120", "\"player_coin\":\"lots\"")),
       "\"player_coin\" is not an integer"},
      {"deeply nested",
       NrbfStringFile::Encode(
           Replaced(json, "\"player_coin\":120",
                    "\"player_coin\":" + std::string(50000, '[') + std::string(50000, ']'))),
       "nested deeper than"},
      {"broken level record", NrbfStringFile::Encode(Replaced(json, "\"level_score\":1800,", "")),
       "\"level_score\" of level record 1 is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty folder frees the first name for damaged files, so each case can expect the ending
    // 1.
    for (const auto& entry : fs::directory_iterator(folder().path())) fs::remove_all(entry.path());
    Restart();
    WriteFile(c.bytes);
    // Capturing starts after the file is written and before loading, so the first line must be
    // about the damage.
    LogCapture log;
    // The 50 coins are a starting value: finding them afterwards shows that the defaults came from
    // this object and not from the 120 in the sample.
    GameData* data = StartGameData([](GameData& d) { d.playerCoin = 50; });

    EXPECT_EQ(engine::files::ReadFile(folder() / "cookie.dat.damaged-1"), c.bytes) << "original not kept";
    PlayerProgress defaults;
    defaults.playerCoin = 50;
    EXPECT_EQ(static_cast<PlayerProgress&>(*data), defaults);
    // The file in the old place must already hold the defaults, without any further save.
    EXPECT_EQ(StoredProgress(), defaults);
    ASSERT_FALSE(log.lines().empty());
    const engine::LogCapture::Line& line = log.lines().front();
    EXPECT_EQ(line.level, engine::LogLevel::Error);
    EXPECT_NE(line.text.find("is damaged"), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(c.reason), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("cookie.dat.damaged-1"), std::string::npos) << line.text;
  }
}

// Whatever lies in the file's place and is no regular file is damaged: kept aside, never
// followed or waited on (a FIFO would block a plain open for ever).
TEST_F(GameDataTest, AnUnreadableFileIsKeptAsideToo) {
  // `make` puts something other than a regular file at the path it is given.
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
      {"a FIFO", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
      {"a dangling link", [](const fs::path& path) { fs::create_symlink(path.string() + ".gone", path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(folder().path())) fs::remove_all(entry.path());
    Restart();
    c.make(FilePath());
    LogCapture log;
    GameData* data = StartGameData();
    // Present() is asked instead of reading the content, as none of these has bytes to compare.
    EXPECT_TRUE(engine::files::Present(folder() / "cookie.dat.damaged-1"));
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_EQ(data->GetPlayerCoin(), 0);
    // symlink_status() looks at the entry itself, where status() would follow a link.
    EXPECT_EQ(fs::symlink_status(FilePath()).type(), fs::file_type::regular) << "a fresh file, not the link";
  }
}

TEST_F(GameDataTest, ADamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
  // Every name KeepAside may choose is taken, so moving the file aside fails.
  for (int n = 1; n <= 10000; ++n) {
    // The unnamed stream creates an empty file and closes it at once.
    std::ofstream(folder() / fmt::format("cookie.dat.damaged-{}", n));
  }
  // The first 40 bytes alone make a file that breaks off early.
  const std::string damaged = SampleFile().substr(0, 40);
  WriteFile(damaged);
  LogCapture log;
  GameData* data = StartGameData();
  EXPECT_TRUE(log.Contains("could not be moved aside"));
  // Both saves change the progress in memory, but neither may reach the file while the original
  // has no other place to go.
  data->SavePlayerCoin(5);
  data->SaveLevelStatistics(1, 10, 1);
  EXPECT_EQ(engine::files::ReadFile(FilePath()), damaged);
  EXPECT_TRUE(log.Contains("not saving over the damaged progress file"));

  // Once a name is free the next save keeps the original first, then writes.
  fs::remove(folder() / "cookie.dat.damaged-77");
  data->SavePlayerCoin(6);
  EXPECT_EQ(engine::files::ReadFile(folder() / "cookie.dat.damaged-77"), damaged);
  PlayerProgress expected;
  expected.playerCoin = 6;
  // The record comes from the save that was refused earlier: it stayed in memory and is written
  // now, while the 5 coins were replaced by 6.
  expected.levelStatistics = {{1, 10, 1}};
  EXPECT_EQ(StoredProgress(), expected);
}

}  // namespace
}  // namespace progress
