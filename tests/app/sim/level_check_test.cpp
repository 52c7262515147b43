// The level files check-levels visits, and the level number each plays as.
#include "app/sim/level_check.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scratch_folder.h"

namespace app {
namespace {

// Checks the order in which LevelFilesIn returns a scratch folder's files and the level number
// LevelOfFile gives a path.
TEST(LevelCheck, VisitsNumberedFilesByNumberThenTheOthersByName) {
  crumblix_test::ScratchFolder folder;
  for (const char* name : {"10.json", "b.json", "2.json", "a.json", "notes.txt", "02.json"})
    std::ofstream(folder / name) << "{}";
  // A folder is passed over even when its name looks like a level file.
  std::filesystem::create_directory(folder / "3.json");
  std::vector<std::string> names;
  for (const auto& file : LevelFilesIn(folder.path())) names.push_back(file.filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"2.json", "10.json", "02.json", "a.json", "b.json"}));
}

TEST(LevelCheck, AFilePlaysAsItsNumberOrElseAsTheUntutoredLevel) {
  // A leading zero or a minus sign makes a name an ordinary one, so 012 and -3 give 99, not 12 or
  // -3.
  const struct {
    const char* file;
    int32_t number;
  } cases[] = {{"Levels/12.json", 12}, {"x/012.json", 99}, {"x/-3.json", 99}, {"x/good.json", 99}};
  for (const auto& c : cases) EXPECT_EQ(LevelOfFile(c.file).number, c.number) << c.file;
}

}  // namespace
}  // namespace app
