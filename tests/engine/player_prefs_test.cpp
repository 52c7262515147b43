/*
 * Tests the preference store through its static calls and its JSON file on disk. Setters change
 * memory, Save writes the file and LoadFrom replaces what is in memory, so a save followed by a
 * reload shows what really reached the disk. The store is shared by the whole process, so the
 * fixture loads from its own folder before each test. Files that can't be accepted are moved aside
 * and the store starts empty, with an error in the log. Loading on first use is watched in a
 * separate process.
 */
#include "engine/player_prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/debug.h"
#include "engine/files.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using crumblix_test::ScratchFolder;
using nlohmann::json;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // The folder has no preferences file yet, so this load empties the store of whatever an earlier
  // test left in it.
  void SetUp() override { PlayerPrefs::LoadFrom(folder_.path()); }
  // Reads the file again, so the checks that follow see what is on disk rather than what was set
  // in memory.
  void Reload() { PlayerPrefs::LoadFrom(folder_.path()); }
  fs::path File() const { return folder_ / "prefs.json"; }

  ScratchFolder folder_;
};

// Floats compare by bits so NaN and the sign of zero count.
bool SameValue(const PlayerPrefs::Value& a, const PlayerPrefs::Value& b) {
  // Values of different types differ even when their numbers agree, such as 1 and 1.0f. This also
  // ensures that the std::get below finds a float instead of throwing.
  if (a.index() != b.index()) return false;
  if (const auto* x = std::get_if<float>(&a)) {
    float y = std::get<float>(b);
    // With plain ==, NaN would differ from itself and -0.0f would equal 0.0f. Any NaN matches any
    // other, so its payload bits need not survive.
    return std::isnan(*x) ? std::isnan(y) : std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(y);
  }
  return a == b;
}

TEST_F(PlayerPrefsTest, ValuesAreTypedAndMissingOrMistypedReadsGiveTheDefault) {
  PlayerPrefs::SetInt("lives", 3);
  PlayerPrefs::SetFloat("volume", 0.25f);
  PlayerPrefs::SetString("name", "Ada");

  EXPECT_EQ(PlayerPrefs::GetInt("lives"), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");

  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", -7), -7);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("missing", "dflt"), "dflt");

  // A stored number is not converted between types: "lives" holds the integer 3, yet reading it as
  // a float gives the default of -1.
  EXPECT_EQ(PlayerPrefs::GetFloat("lives", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("lives", "no"), "no");
  EXPECT_EQ(PlayerPrefs::GetInt("volume", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("name", 9), 9);

  // Setting another type replaces the value rather than keeping both.
  PlayerPrefs::SetString("lives", "many");
  EXPECT_EQ(PlayerPrefs::GetInt("lives", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("lives"), "many");
  // Three keys were set in all, so "lives" must count once after its change of type.
  EXPECT_EQ(PlayerPrefs::All().size(), 3u);
}

TEST_F(PlayerPrefsTest, DeletingKeysSurvivesSaveAndReload) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetInt("c", 3);
  PlayerPrefs::Save();
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));
  PlayerPrefs::DeleteKey("b");
  // Deleting a key that does not exist must pass quietly and leave the others alone.
  PlayerPrefs::DeleteKey("never-there");
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  // The first Save put "b" in the file. This one has to write the file without it, or the reload
  // would bring it back.
  PlayerPrefs::Save();
  Reload();
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));

  PlayerPrefs::DeleteAll();
  EXPECT_TRUE(PlayerPrefs::All().empty());
  PlayerPrefs::Save();
  Reload();
  EXPECT_TRUE(PlayerPrefs::All().empty());
}

TEST_F(PlayerPrefsTest, EveryValueAndKeyRoundTripsExactly) {
  using Float = std::numeric_limits<float>;
  // Picks values at the edges of each type and awkward keys. JSON has no number for NaN or the
  // infinities, so these need another form in the file. The float 16777216 is 2^24, past which not
  // every integer fits a float. The keys "values" and "version" are also the names of the file's
  // own top-level fields and must not clash with them.
  const std::pair<std::string, PlayerPrefs::Value> cases[] = {
      {"int.min", std::numeric_limits<int32_t>::min()},
      {"int.max", std::numeric_limits<int32_t>::max()},
      {"int.zero", 0},
      {"float.tenth", 0.1f},
      {"float.third", 1.0f / 3.0f},
      {"float.pi", 3.14159274f},
      {"float.max", Float::max()},
      {"float.lowest", Float::lowest()},
      {"float.smallest-normal", Float::min()},
      {"float.denormal", Float::denorm_min()},
      {"float.big-integer", 16777216.0f},
      {"float.negative-zero", -0.0f},
      {"float.nan", Float::quiet_NaN()},
      {"float.inf", Float::infinity()},
      {"float.-inf", -Float::infinity()},
      {"string.empty", std::string()},
      {"string.unicode", std::string("h\u00e9llo \U0001F36A \u65E5\u672C \u0645\u0631\u062D\u0628\u0627")},
      {"string.escapes", std::string("quote\" back\\slash /slash\nnew\ttab \x01\x1f")},
      {"string.nul", std::string("a\0b", 3)},
      {"", std::string("empty key")},
      {"key \"with\" quotes", 1},
      {"key/with/slashes\\and\\backslashes", 2},
      {"k\u00e9y \U0001F36A", 3},
      {"values", 4},
      {"version", 5},
  };
  for (const auto& [key, value] : cases) {
    // std::visit passes the value in its stored type, and the matching branch calls that type's
    // setter, so nothing is converted on the way in.
    std::visit(
        [&key](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int32_t>) PlayerPrefs::SetInt(key, v);
          if constexpr (std::is_same_v<T, float>) PlayerPrefs::SetFloat(key, v);
          if constexpr (std::is_same_v<T, std::string>) PlayerPrefs::SetString(key, v);
        },
        value);
  }
  PlayerPrefs::Save();
  // The capture starts after Save, so it holds only what the reload logs; a clean file must log
  // nothing.
  LogCapture log;
  Reload();
  EXPECT_TRUE(log.lines().empty());
  // Two keys that became one in the file would show up here as a smaller count.
  ASSERT_EQ(PlayerPrefs::All().size(), std::size(cases));
  for (const auto& [key, value] : cases) {
    auto found = PlayerPrefs::All().find(key);
    ASSERT_NE(found, PlayerPrefs::All().end()) << key;
    EXPECT_TRUE(SameValue(found->second, value)) << key;
  }
}

// Each value sits in an object whose one key names its type, which is how a reload knows 2 as a
// float from 2 as an integer.
TEST_F(PlayerPrefsTest, FileKeepsTheTypedLayout) {
  PlayerPrefs::SetInt("i", 5);
  PlayerPrefs::SetFloat("f", 1.5f);
  PlayerPrefs::SetString("s", "x");
  PlayerPrefs::Save();
  json expected = {{"version", 1},
                   {"values", {{"i", {{"int", 5}}}, {"f", {{"float", 1.5}}}, {"s", {{"string", "x"}}}}}};
  // Compared as parsed JSON, so spacing and the order of keys may change, but not the structure,
  // the type names or the version.
  EXPECT_EQ(json::parse(files::ReadFile(File()).value()), expected);
}

// The bytes FF and FE never occur in UTF-8, and a lone C3 is the first half of a two-byte letter.
// The JSON library throws on such text by default, which would stop the save and lose the good
// values too.
TEST_F(PlayerPrefsTest, InvalidUtf8IsSavedReplacedWithoutLosingOtherValues) {
  PlayerPrefs::SetString("broken", "ok\xff\xfe");
  PlayerPrefs::SetInt("\xc3", 7);
  PlayerPrefs::SetInt("good", 3);
  ASSERT_NO_THROW(PlayerPrefs::Save());
  Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("broken").substr(0, 2), "ok");
  // The entry with the broken key must still be there, though its key may have changed; only the
  // count is checked.
  EXPECT_EQ(PlayerPrefs::All().size(), 3u);
}

TEST_F(PlayerPrefsTest, FailedSaveIsRetriedByTheNextSave) {
  PlayerPrefs::SetInt("score", 10);
  fs::create_directory(File());  // a folder in the way makes the write fail
  {
    LogCapture log;
    PlayerPrefs::Save();
    EXPECT_TRUE(log.Contains(File().string()));
  }
  fs::remove(File());
  // Nothing was set since the failed save, so this one writes the score only if that failure did
  // not mark the store as saved.
  PlayerPrefs::Save();
  Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("score"), 10);
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  // One bad entry is enough to refuse the whole file. 2147483648 and -2147483649 lie just outside
  // the 32-bit integer range, 1e300 is beyond the largest float of about 3.4e38, and an entry that
  // names two types is refused as well.
  const std::string cases[] = {
      "",
      "{",
      "not json at all",
      std::string("\0\0\0\0", 4),
      "[]",
      R"({"version":1})",
      R"({"values":{}})",
      R"({"version":2,"values":{}})",
      R"({"version":1,"values":[]})",
      R"({"version":1,"values":{"k":5}})",
      R"({"version":1,"values":{"k":{"int":"5"}}})",
      R"({"version":1,"values":{"k":{"int":1.5}}})",
      R"({"version":1,"values":{"k":{"int":2147483648}}})",
      R"({"version":1,"values":{"k":{"int":-2147483649}}})",
      R"({"version":1,"values":{"k":{"float":"fast"}}})",
      R"({"version":1,"values":{"k":{"float":1e300}}})",
      R"({"version":1,"values":{"k":{"string":5}}})",
      R"({"version":1,"values":{"k":{"bool":true}}})",
      R"({"version":1,"values":{"k":{"int":1,"float":2}}})",
      "{\"version\":1,\"values\":{\"k\":{\"string\":\"\xff\"}}}",
      R"({"version":1,"values":{}} trailing)",
      // Nested far deeper than any stored value: refused when read, never printed whole.
      R"({"version":)" + std::string(50000, '[') + std::string(50000, ']') + R"(,"values":{}})",
  };
  for (const auto& contents : cases) {
    SCOPED_TRACE(contents);
    // A folder for each case means the file kept aside always gets number 1.
    ScratchFolder folder;
    fs::path file = folder / "prefs.json";
    ASSERT_TRUE(files::WriteFileAtomically(file, contents));
    LogCapture log;
    PlayerPrefs::LoadFrom(folder.path());
    EXPECT_TRUE(PlayerPrefs::All().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains(file.string())) << log.lines()[0].text;
    EXPECT_TRUE(log.Contains("damaged")) << log.lines()[0].text;
    EXPECT_FALSE(fs::exists(file));
    // The bytes are kept exactly as they were, so the damaged contents can still be looked at by
    // hand.
    EXPECT_EQ(files::ReadFile(folder / "prefs.json.damaged-1"), contents);

    // The store stays usable after the damage: a new save creates a good file under the old name,
    // and that file loads.
    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Save();
    PlayerPrefs::LoadFrom(folder.path());
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
  }
}

TEST_F(PlayerPrefsTest, WhatIsNoRegularFileIsKeptAsideWithoutWaitingOnIt) {
  // Both kinds occupy the file's name without giving contents to read. Opening the dangling link
  // reports a missing file, though the name is taken.
  for (bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a dangling link");
    ScratchFolder folder;
    fs::path file = folder / "prefs.json";
    if (fifo)
      ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    else
      fs::create_symlink(file.string() + ".gone", file);
    LogCapture log;
    PlayerPrefs::LoadFrom(folder.path());  // a plain blocking open would wait here for a writer
    EXPECT_TRUE(PlayerPrefs::All().empty());
    EXPECT_TRUE(log.Contains("damaged")) << (log.lines().empty() ? "" : log.lines()[0].text);
    // Uses files::Present because fs::exists follows links and would call a dangling link absent.
    EXPECT_TRUE(files::Present(folder / "prefs.json.damaged-1"));
    EXPECT_FALSE(files::Present(file));
  }
}

TEST_F(PlayerPrefsTest, WellFormedHandWrittenFileLoads) {
  ASSERT_TRUE(files::WriteFileAtomically(File(), R"({"version": 1, "values": {
      "a": {"int": -2147483648}, "b": {"float": 2}, "c": {"float": "nan"}, "d": {"string": "\u00e9"}}})"));
  LogCapture log;
  Reload();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(PlayerPrefs::GetInt("a"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(PlayerPrefs::GetFloat("b"), 2.0f);
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("c")));
  EXPECT_EQ(PlayerPrefs::GetString("d"), "\u00e9");
}

// The death-test machinery re-runs this test in a fresh process, where the store has never
// been loaded, which is the only way to observe the first-use load.
TEST(PlayerPrefsDeathTest, LoadsLazilyFromTheDataFolder) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ScratchFolder folder;
  ASSERT_TRUE(files::WriteFileAtomically(folder / "prefs.json", R"({"version":1,"values":{"k":{"int":7}}})"));
  // The new process runs the test from the top, so it has its own folder and file. It removes that
  // folder itself, because std::exit skips the destructors of locals. The exit code carries the
  // result: 0 only if "k" was read as 7 and was still in the file after the save.
  EXPECT_EXIT(
      {
        DataFolder::SetPath(folder.path());
        // A write before the first read must not make the file's values disappear.
        PlayerPrefs::SetInt("other", 1);
        bool loaded = PlayerPrefs::GetInt("k") == 7 && PlayerPrefs::FilePath() == folder / "prefs.json";
        PlayerPrefs::Save();
        bool kept = files::ReadFile(folder / "prefs.json").value_or("").find("\"k\"") != std::string::npos;
        fs::remove_all(folder.path());
        std::exit(loaded && kept ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
