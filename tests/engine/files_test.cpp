/*
 * Runs the file helpers and the data folder lookup against real files. Most tests build a scratch
 * folder, plant files with WritePlain, call a helper, then compare the folder's names and the
 * bytes read back, so a stray temporary shows up as an extra name. Failed writes and moves are
 * also checked through a captured log. The data folder tests change environment variables and a
 * chosen path that belong to the whole process, so their fixture puts these back after each test.
 */
#include "engine/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/debug.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using crumblix_test::ScratchFolder;

// Lists one level only, so a file inside a subfolder does not show. The set makes comparisons
// independent of the order in which the directory is read.
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Bypasses the helpers under test, so planting a file does not depend on them. The parent folder
// must already exist. The unnamed stream closes at the end of the statement, so the bytes can be
// read right after.
void WritePlain(const fs::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

TEST(WriteFileAtomically, RoundTripsAnyContentsAndReplacesOldOnes) {
  ScratchFolder folder;
  fs::path file = folder / "data.bin";
  std::string large(1 << 20, '\0');
  // Gives bytes 0 to 250 in a mixed order: i = 1 gives 131, i = 2 gives 262 % 251 = 11. The
  // pattern repeats every 251 bytes, which does not line up with power-of-two blocks, so a lost or
  // swapped block would change the contents.
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 131 % 251);
  // Written one after another, so a shorter write after a longer one must not keep a stale tail.
  const std::string cases[] = {large, "short", "", std::string("nul\0inside", 10), "{\"json\": true}\n"};
  // The case with a nul is built with an explicit length of 10, since a plain literal would end at
  // the nul and leave only three bytes.
  for (const auto& contents : cases) {
    SCOPED_TRACE(contents.size());
    ASSERT_TRUE(files::WriteFileAtomically(file, contents));
    EXPECT_EQ(files::ReadFile(file), contents);
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"data.bin"}) << "temporary file left behind";
  }
}

TEST(WriteFileAtomically, CreatesMissingParentFolders) {
  ScratchFolder folder;
  fs::path file = folder / "a" / "b" / "c" / "prefs.json";
  ASSERT_TRUE(files::WriteFileAtomically(file, "x"));
  EXPECT_EQ(files::ReadFile(file), "x");
}

TEST(WriteFileAtomically, WorksWithABareFileName) {
  ScratchFolder folder;
  fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  // A bare name has no parent part, so the write has to work without a folder to create and land
  // in the current one.
  bool written = files::WriteFileAtomically("bare.txt", "here");
  // Put back before the ASSERT, which returns from the test on failure and would leave later tests
  // running in this folder.
  fs::current_path(previous);
  ASSERT_TRUE(written);
  EXPECT_EQ(files::ReadFile(folder / "bare.txt"), "here");
}

// Limits file size for the current process so writes fail part-way, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // SIGXFSZ ends the process by default. With it ignored, a write past the limit fails with
    // EFBIG instead, which the code under test can report.
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is lifted before the signal handler returns, so the default action is never active
  // while the small limit applies.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t previousHandler_;
};

TEST(WriteFileAtomically, FailureReportsAndLeavesTheOldFileAlone) {
  struct Case {
    const char* name;
    // Prepares the folder and returns the path to write to.
    std::function<fs::path(const fs::path&)> setUp;
    std::string contents;
    // Part of the expected log line. Several of these are the system's own error wording, so they
    // rely on its English messages.
    const char* reason;
    bool needsNonRoot = false;
  };
  const Case cases[] = {
      {"target is a folder",
       [](const fs::path& root) {
         fs::create_directory(root / "target");
         WritePlain(root / "target" / "inside", "old");
         return root / "target";
       },
       "new", "Is a directory"},
      {"parent is a file",
       [](const fs::path& root) {
         WritePlain(root / "plain", "old");
         return root / "plain" / "target";
       },
       "new", "create the folder"},
      {"name too long", [](const fs::path& root) { return root / std::string(300, 'n'); }, "new",
       "File name too long"},
      {"disk full part-way",
       [](const fs::path& root) {
         WritePlain(root / "target", "old");
         return root / "target";
       },
       std::string(64 * 1024, 'z'), "File too large"},
      {"parent not writable",
       [](const fs::path& root) {
         fs::create_directory(root / "locked");
         WritePlain(root / "locked" / "target", "old");
         // Mode 0500 still allows listing and entering, so the old target can be read afterwards,
         // but no new entry can be created beside it.
         chmod((root / "locked").c_str(), 0500);
         return root / "locked" / "target";
       },
       "new", "Permission denied", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsNonRoot && geteuid() == 0) continue;  // root writes anywhere
    ScratchFolder folder;
    fs::path target = c.setUp(folder.path());
    // Taken after setUp, so the planted entries count as already there and only additions or
    // losses by the write make a difference.
    auto before = NamesIn(folder.path());
    LogCapture log;
    bool written;
    {
      // Only the 64 KiB case is over 1024 bytes, so the other cases fail for their own reasons.
      // The block ends right after the write, which lifts the limit before anything else is
      // checked.
      std::optional<FileSizeLimit> limit;
      if (c.contents.size() > 1024) limit.emplace(1024);
      written = files::WriteFileAtomically(target, c.contents);
    }
    EXPECT_FALSE(written);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains(target.string())) << log.lines()[0].text;
    EXPECT_TRUE(log.Contains(c.reason)) << log.lines()[0].text;
    EXPECT_EQ(NamesIn(folder.path()), before) << "temporary file left behind";
    // Goes through each path that some case plants. The is_regular_file test skips those this case
    // did not create, and the target that is itself a folder.
    for (const auto& old :
         {folder / "target", folder / "plain", folder / "target" / "inside", folder / "locked" / "target"}) {
      if (fs::is_regular_file(old)) {
        EXPECT_EQ(files::ReadFile(old), "old") << old;
      }
    }
  }
}

// Nothing here means nullopt, which differs from an empty file: that one reads as an empty string.
TEST(ReadFile, GivesNothingForMissingFilesAndFolders) {
  ScratchFolder folder;
  EXPECT_EQ(files::ReadFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(files::ReadFile(folder.path()), std::nullopt);
}

// Numbers 1 and 3 are taken, so the first call fills the gap at 2, the second skips 3 and takes 4,
// and the third takes 5.
TEST(KeepAside, MovesToTheFirstFreeNumberAndKeepsTheBytes) {
  ScratchFolder folder;
  fs::path file = folder / "prefs.json";
  WritePlain(folder / "prefs.json.damaged-1", "earlier");
  WritePlain(folder / "prefs.json.damaged-3", "later");
  const char* expected[] = {"prefs.json.damaged-2", "prefs.json.damaged-4", "prefs.json.damaged-5"};
  for (const char* name : expected) {
    // The contents are the expected new name, so reading them back shows that this very file was
    // moved there.
    WritePlain(file, name);
    EXPECT_EQ(files::KeepAside(file), folder / name);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(files::ReadFile(folder / name), name);
  }
  EXPECT_EQ(files::ReadFile(folder / "prefs.json.damaged-1"), "earlier");
}

TEST(KeepAside, MissingFileFailsWithALoggedError) {
  ScratchFolder folder;
  LogCapture log;
  EXPECT_EQ(files::KeepAside(folder / "gone.json"), std::nullopt);
  EXPECT_TRUE(log.Contains("gone.json"));
}

// Returns the id of a child that has ended, for use as a writer that is gone. The child leaves
// through _exit so it runs none of the parent's exit handlers. Without waitpid it would stay a
// zombie whose id still counts as existing.
pid_t DeadProcessId() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A temporary is named after its file, followed by ".tmp-", a process id, a dash and a number.
// Names that only come close, such as one without the last number or with a letter after it, must
// neither match nor be deleted.
TEST(Temporaries, OnlyThoseOfFinishedWritersAreRemoved) {
  ScratchFolder folder;
  fs::path file = folder / "prefs.json";
  std::string dead = std::to_string(DeadProcessId());
  std::string self = std::to_string(getpid());
  struct Case {
    std::string name;
    bool isTemporary;
    bool removed;
  };
  const Case cases[] = {
      {"prefs.json.tmp-" + dead + "-0", true, true},
      {"prefs.json.tmp-" + dead + "-17", true, true},
      {"prefs.json.tmp-" + self + "-3", true, false},  // may be a write in progress
      {"prefs.json.tmp-1-0", true, false},             // pid 1 is always running
      {"prefs.json", false, false},
      {"prefs.json.damaged-1", false, false},
      {"prefs.json.tmp-", false, false},
      {"prefs.json.tmp-" + dead, false, false},
      {"prefs.json.tmp-" + dead + "-", false, false},
      {"prefs.json.tmp-abc-1", false, false},
      {"prefs.json.tmp-" + dead + "-1x", false, false},
      {"other.json.tmp-" + dead + "-0", false, false},
      {"xprefs.json.tmp-" + dead + "-0", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files::IsTemporaryFor(file, folder / c.name), c.isTemporary) << c.name;
    WritePlain(folder / c.name, "x");
  }
  // Only the two full names with the ended process's id go. All files exist before this call, so
  // one pass has to tell them apart.
  EXPECT_EQ(files::RemoveLeftoverTemporaries(file), 2);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // The value is copied because setenv may invalidate the pointer from getenv. An unset
      // variable is kept as nullopt, not as empty text, so TearDown can unset it again.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) Set(name, value);
    DataFolder::SetPath({});
  }
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// XDG_DATA_HOME counts only when it holds an absolute path; unset, empty and relative values fall
// back to .local/share under HOME. Path() must follow each change, so it may not keep an earlier
// default.
TEST_F(DataFolderTest, DefaultFollowsTheEnvironment) {
  struct Case {
    std::optional<std::string> dataHome;
    std::string home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/home/p", "/xdg/data/crumblix"},
      {std::nullopt, "/home/p", "/home/p/.local/share/crumblix"},
      {"", "/home/p", "/home/p/.local/share/crumblix"},
      {"relative/data", "/home/p", "/home/p/.local/share/crumblix"},
  };
  for (const auto& c : cases) {
    Set("XDG_DATA_HOME", c.dataHome);
    Set("HOME", c.home);
    EXPECT_EQ(DataFolder::DefaultPath(), c.expected) << c.dataHome.value_or("(unset)");
    EXPECT_EQ(DataFolder::Path(), c.expected);
  }
}

TEST_F(DataFolderTest, ChosenPathWinsUntilCleared) {
  Set("XDG_DATA_HOME", "/xdg");
  DataFolder::SetPath("/chosen/folder");
  EXPECT_EQ(DataFolder::Path(), "/chosen/folder");
  DataFolder::SetPath({});
  EXPECT_EQ(DataFolder::Path(), "/xdg/crumblix");
}

}  // namespace
}  // namespace engine
