#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/debug.h"
#include "engine/files.h"
#include "engine/player_prefs.h"
#include "support/scratch_folder.h"
#include "engine/world.h"

namespace kit_test {

// A world, a fresh preference store and data folder, and every log line, per test.
class KitTest : public ::testing::Test {
 protected:
  KitTest() {
    engine::PlayerPrefs::LoadFrom(data_.path());
    engine::DataFolder::SetPath(data_.path());
  }
  ~KitTest() override { engine::DataFolder::SetPath({}); }

  // Lines of the log, in order, whatever their level.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& line : log_.lines()) lines.push_back(line.text);
    return lines;
  }
  size_t CountLines(std::string_view text) const {
    return static_cast<size_t>(std::count_if(log_.lines().begin(), log_.lines().end(),
                                             [&](const auto& line) { return line.text == text; }));
  }

  crumblix_test::ScratchFolder data_;
  engine::LogCapture log_;
  engine::World world_;
};

}  // namespace kit_test
