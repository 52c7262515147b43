// The game's scenes on the three device screens (9:16, 9:19.5 with a notch, 3:4 tablet),
// shot by crumblix-sim with the rectangles it drew: nothing a player must see or tap lies
// under a cut-out or off screen, and the board shows whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "e2e_paths.h"
#include "png_image.h"
#include "run_program.h"

namespace e2e {
namespace {

using nlohmann::json;

// The right and bottom edges lie one past the last pixel: a box at y 132 with a height of 2160 has
// its bottom at 2292.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;  // picture pixels, y down
  double right() const { return x + width; }
  double bottom() const { return y + height; }
};

// at() throws on a missing field, so a malformed layout cannot pass as a box of zeros.
Box BoxOf(const json& rect) {
  return {rect.at("x").get<double>(), rect.at("y").get<double>(), rect.at("width").get<double>(),
          rect.at("height").get<double>()};
}

constexpr double kSlack = 0.5;  // pixels of rounding

bool Inside(const Box& inner, const Box& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

// Leaves the left and right edges unchecked; used for texts outside the safe area's own branch,
// which are held only to its top and bottom.
bool InsideVertically(const Box& inner, const Box& outer) {
  return inner.y >= outer.y - kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

std::string Describe(const Box& b) {
  return "(" + std::to_string(b.x) + ", " + std::to_string(b.y) + ") " + std::to_string(b.width) + " x " +
         std::to_string(b.height);
}

// The name is what --shape receives; the size and the safe area are what the picture and the
// layout must then show.
struct Shape {
  const char* name;
  int width, height;
  Box safeArea;
};

// The expected figures are written out here, not read from the program, so a changed screen there
// must be changed here too. The notched phone loses 132 pixels at the top and 48 at the bottom,
// which leaves a safe height of 2160.
const Shape kShapes[] = {
    {"phone-9x16", 1080, 1920, {0, 0, 1080, 1920}},
    {"phone-9x19.5-notch", 1080, 2340, {0, 132, 1080, 2340 - 132 - 48}},
    {"tablet-3x4", 1536, 2048, {0, 0, 1536, 2048}},
};

// The arguments are added after those common to all shots, and the name becomes part of the output
// file names. hasBoard turns on the check that the board is reported and fully visible.
struct Scene {
  const char* name;
  std::vector<std::string> arguments;
  bool hasBoard;
};

const Scene kScenes[] = {
    {"splash", {"--scene", "splash", "--frames", "40"}, false},
    {"map", {"--scene", "MapScene"}, false},
    {"map settings", {"--scene", "MapScene", "--popup", "MapSettingsPopup"}, false},
    {"level popup", {"--scene", "MapScene", "--level", "1", "--popup", "LevelPopup"}, false},
    {"play", {"--scene", "PlayScene", "--level", "1", "--frames", "200"}, true},
    {"play settings",
     {"--scene", "PlayScene", "--level", "1", "--frames", "200", "--popup", "SettingsPopup"},
     true},
};

// What a player must see or reach: the controls and texts, and the fixed bars kept in the
// safe area. Full-screen covers (dimmed backgrounds, tutorial masks) and the scrolling map,
// which passes under the bars like any scrolling list, are left out.
bool MustStayClear(const json& element, const Shape& shape) {
  Box box = BoxOf(element.at("rect"));
  // Elements with no area cannot be seen or tapped, so their position does not matter.
  if (box.width <= 0 || box.height <= 0) return false;
  // Reaching the full size in one direction is enough to be left out: on a screen 1080 wide, a
  // strip of 1080 x 200 is skipped as a cover would be.
  if (box.width >= shape.width || box.height >= shape.height) return false;
  const std::string path = element.at("path");
  // The slashes on both sides match a whole object name within the path, so an object whose name
  // merely contains MapScene is still checked.
  return path.find("/MapScene/") == std::string::npos;
}

// Holds each element to the strictest rule that applies: controls and anything under SafeArea must
// lie within the safe area, other texts must keep to its vertical range, and the rest need only be
// on screen.
void CheckLayout(const json& layout, const Shape& shape, const Scene& scene) {
  Box safe = BoxOf(layout.at("safeArea"));
  // Two boxes that each lie inside the other are equal to within half a pixel on every edge.
  EXPECT_TRUE(Inside(safe, shape.safeArea) && Inside(shape.safeArea, safe)) << "safe area " << Describe(safe);
  Box screen{0, 0, static_cast<double>(shape.width), static_cast<double>(shape.height)};
  // Counts the elements actually judged. Without it, an empty list, or one filtered down to
  // nothing, would pass with no check made.
  int checked = 0;
  for (const json& element : layout.at("elements")) {
    if (!MustStayClear(element, shape)) continue;
    Box box = BoxOf(element.at("rect"));
    const std::string path = element.at("path");
    const std::string kind = element.at("kind");
    SCOPED_TRACE(path + " " + kind + " at " + Describe(box));
    ++checked;
    // This branch comes before the one for texts, so a text under SafeArea is checked on all four
    // sides and not just vertically.
    if (kind == "button" || path.find("/SafeArea/") != std::string::npos) {
      EXPECT_TRUE(Inside(box, safe)) << "reachable and clear of the cut-outs";
    } else if (kind == "text") {
      EXPECT_TRUE(InsideVertically(box, safe)) << "no text under the notch or the system bar";
    } else {
      EXPECT_TRUE(Inside(box, screen)) << "on screen";
    }
  }
  EXPECT_GT(checked, 5) << "the scene drew its interface";
  if (scene.hasBoard) {
    // A failed ASSERT leaves only this function, so the caller goes on to check the picture's
    // pixels.
    ASSERT_TRUE(layout.at("board").is_object()) << "the play scene has a board";
    Box board = BoxOf(layout.at("board"));
    EXPECT_TRUE(Inside(board, safe)) << "the whole board shows: " << Describe(board) << " leftmost "
                                     << layout["board"].value("leftmost", "") << ", rightmost "
                                     << layout["board"].value("rightmost", "");
  }
}

// Exact black, with alpha ignored; a very dark colour in the scene does not count.
bool IsBlack(const PngImage::Pixel& p) {
  return p.r == 0 && p.g == 0 && p.b == 0;
}

// Every shape is combined with every scene, 18 shots in all. A failed run or an unreadable file
// ends the whole test, while a misplaced element is recorded and the remaining shots still run.
TEST(SimScreenShapes, ScenesKeepClearOfCutOutsOnEveryShape) {
  ScratchFolder scratch("crumblix-e2e-shapes");
  for (const Shape& shape : kShapes) {
    for (const Scene& scene : kScenes) {
      std::string stem = std::string(shape.name) + " " + scene.name;
      SCOPED_TRACE(stem);
      std::string picture = scratch / (stem + ".png"), layoutFile = scratch / (stem + ".json");
      std::vector<std::string> arguments{"screenshot", "--shape",  shape.name,    "--out",   picture,
                                         "--layout",   layoutFile, "--resources", kResources};
      arguments.insert(arguments.end(), scene.arguments.begin(), scene.arguments.end());
      ProgramResult run = RunProgram(kSim, arguments);
      ASSERT_EQ(run.exitCode, 0) << run.err;
      std::string error;
      auto image = ReadPng(picture, &error);
      ASSERT_TRUE(image) << error;
      EXPECT_EQ(image->width, shape.width);
      EXPECT_EQ(image->height, shape.height);
      std::ifstream in(layoutFile);
      // With exceptions off, a missing or broken file gives a discarded value, which the next line
      // reports within the trace of this shape and scene.
      json layout = json::parse(in, nullptr, /*allow_exceptions=*/false);
      ASSERT_FALSE(layout.is_discarded()) << "the layout file is JSON";
      CheckLayout(layout, shape, scene);
      // The picture shows the cut-outs as the device would: black over the notch and bar.
      auto safeTop = static_cast<int>(shape.safeArea.y),
           safeBottom = static_cast<int>(shape.safeArea.bottom());
      if (safeTop > 0) {
        // On the notched phone this samples (540, 66), the middle of the 132-pixel band; shapes
        // whose safe area starts at 0 skip it.
        EXPECT_TRUE(IsBlack(image->At(shape.width / 2, safeTop / 2)));
      }
      if (safeBottom < shape.height) {
        // The second row from the bottom, y 2338 on the notched phone, whose safe area ends at
        // 2292.
        EXPECT_TRUE(IsBlack(image->At(shape.width / 2, shape.height - 2)));
      }
      EXPECT_FALSE(IsBlack(image->At(shape.width / 2, safeTop + 2))) << "the scene begins below the notch";
    }
  }
}

// Each bad option is added to an otherwise complete command, so exit code 2 and the message can be
// put down to that option.
TEST(SimScreenShapes, ScreenOptionsAreChecked) {
  ScratchFolder scratch("crumblix-e2e-shape-options");
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {"unknown shape", {"--shape", "phone-1x1"}, "phone-1x1"},
      {"safe area of three numbers", {"--safe-area", "1,2,3"}, "--safe-area"},
      {"safe area as large as the screen", {"--safe-area", "500,500,0,0"}, "safe area"},
      {"unknown orientation", {"--orientation", "sideways"}, "sideways"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments{"screenshot",      "--scene",     "splash",  "--out",
                                       scratch / "x.png", "--resources", kResources};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProgramResult run = RunProgram(kSim, arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// A notch given by hand on a short screen: the map's bars move below it, and a newer phone's
// model name makes the top margin larger still.
TEST(SimScreenShapes, HandGivenNotchAndModelMoveTheMapBars) {
  ScratchFolder scratch("crumblix-e2e-shape-notch");
  // Takes a shot of the map with the extra options and returns the top bar's y in picture pixels.
  // Each call overwrites the same two files, which works because the layout is read before the
  // next call.
  auto topBarY = [&](const std::vector<std::string>& extra) {
    std::string layoutFile = scratch / "layout.json";
    std::vector<std::string> arguments{"screenshot", "--scene",           "MapScene",
                                       "--out",      scratch / "map.png", "--layout",
                                       layoutFile,   "--resources",       kResources};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    ProgramResult run = RunProgram(kSim, arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(layoutFile);
    json layout = json::parse(in, nullptr, false);
    for (const json& element : layout["elements"]) {
      if (element.value("path", "") == "Canvas/SafeArea/Top/Top Bar/Face") return BoxOf(element["rect"]).y;
    }
    // ASSERT and FAIL need a function returning void, so the failure is recorded by hand and a y
    // that no real bar should have is returned.
    ADD_FAILURE() << "no top bar";
    return -1.0;
  };
  double plain = topBarY({});
  double notched = topBarY({"--safe-area", "60,0,0,0"});
  double newer = topBarY({"--safe-area", "60,0,0,0", "--model", "iPhone15,2"});
  // Both results are measured against the plain shot, so the bar's own offset cancels out. The
  // notch alone moves it by 60 pixels; with the model name added it is 60 x 1.25 = 75.
  EXPECT_NEAR(notched - plain, 60, 0.5);
  EXPECT_NEAR(newer - plain, 75, 0.5) << "a quarter more on newer phones";
}

}  // namespace
}  // namespace e2e
