// Every sound cue the game's code names must be one the audio manager knows, or it would play
// nothing. The sources are read at test time, so a new cue is checked the day it is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "popups/audio/audio_manager.h"

namespace popups {
namespace {

namespace fs = std::filesystem;

fs::path SourceRoot() {
  return fs::path(CRUMBLIX_TEST_RESOURCES).parent_path() / "src";
}

// Cue names as the code writes them: a literal that is the whole argument of PlaySound or
// PlayCue, and any text literal that ends in "Audio" (cues chosen by a condition).
std::set<std::string> CuesNamedIn(const fs::path& file) {
  static const std::regex call(R"re((?:PlaySound|PlayCue)\("(\w+)"\))re");
  static const std::regex audioLiteral(R"re("(\w+Audio)")re");
  std::set<std::string> cues;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    bool mayNameACue = line.find("PlaySound(") != std::string::npos ||
                       line.find("PlayCue(") != std::string::npos ||
                       line.find("Audio\"") != std::string::npos;
    if (!mayNameACue) continue;  // the patterns are slow; most lines cannot match
    for (const std::regex* pattern : {&call, &audioLiteral}) {
      for (std::sregex_iterator it(line.begin(), line.end(), *pattern), end; it != end; ++it)
        cues.insert((*it)[1].str());
    }
  }
  return cues;
}

TEST(CueCoverageTest, EveryCueTheGamePlaysIsMapped) {
  const fs::path ownFolder = SourceRoot() / "popups" / "audio";
  std::set<std::string> cues;
  for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
    if (path.parent_path() == ownFolder) continue;  // the mapping itself
    for (const std::string& cue : CuesNamedIn(path)) {
      cues.insert(cue);
      EXPECT_TRUE(AudioManager::IsKnownCue(cue)) << "'" << cue << "' in " << path;
    }
  }
  // The scan did read the board and the boosters.
  EXPECT_TRUE(cues.contains("SwapAudio"));
  EXPECT_TRUE(cues.contains("singleBooster"));
}

TEST(CueCoverageTest, CuesTheCodeBuildsAtRunTimeAreMapped) {
  // The win popup's stars ("Star" + n + "Audio") and the praise clips drawn from a table.
  for (const char* cue : {"Star1Audio", "Star2Audio", "Star3Audio", "amazing", "exellent", "great"})
    EXPECT_TRUE(AudioManager::IsKnownCue(cue)) << cue;
  EXPECT_FALSE(AudioManager::IsKnownCue("Star4Audio"));
  EXPECT_FALSE(AudioManager::IsKnownCue(""));
}

}  // namespace
}  // namespace popups
