/*
 * Checks the tutorial's overlays in a test world by reading back their names, texts, rectangles
 * and positions, without judging pictures. Template names are turned into object names, and those
 * names in turn look up the texts, so the naming rule ties the tests together. Tests that create
 * overlays or a map "Help" themselves register the templates first; the others get board, bars and
 * "Help" from StartLevel, which starts a fresh world. A frame is stepped after a "Help" is added
 * by hand, before its state is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/debug.h"
#include "engine/world.h"
#include "game/boosters/booster_bar.h"
#include "game/configure.h"
#include "game/tutorial/help.h"
#include "game/tutorial/help_popup.h"
#include "game/tutorial/help_steps.h"
#include "game/tutorial/help_templates.h"
#include "game/tutorial/help_texts.h"
#include "game/tutorial/tutorial_fixture.h"

namespace game::testing {
namespace {

using GameHelp::OverlayObjectName;

// The folder part is dropped and digits of one number stay together: "Level10BeginStep1" becomes
// "Level 10 Begin Step 1". The last case shows that a name without a folder works too.
TEST(OverlayNames, PutSpacesBetweenWordsAndNumbers) {
  struct Case {
    const char* templateName;
    const char* objectName;
  };
  for (const Case& c : {Case{"Prefabs/PlayScene/Help/Level1Step1", "Level 1 Step 1"},
                        Case{"Prefabs/PlayScene/Help/Level10BeginStep1", "Level 10 Begin Step 1"},
                        Case{"Level76Step1", "Level 76 Step 1"}}) {
    EXPECT_EQ(OverlayObjectName(c.templateName), c.objectName);
  }
}

// A list kept by hand: an overlay added to Configure is covered by the test below once it is
// listed here as well.
std::vector<std::string> EveryOverlayTemplate() {
  using C = Configure;
  return {
      C::Level1Step1(),       C::Level1Step2(),       C::Level1Step3(),  C::Level2Step1(),  C::Level2Step2(),
      C::Level2Step3(),       C::Level3Step1(),       C::Level3Step2(),  C::Level3Step3(),  C::Level3Step4(),
      C::Level3Step5(),       C::Level4Step1(),       C::Level4Step2(),  C::Level4Step3(),  C::Level5Step1(),
      C::Level5Step2(),       C::Level6Step1(),       C::Level7Step1(),  C::Level7Step2(),  C::Level9Step1(),
      C::Level10BeginStep1(), C::Level12Step1(),      C::Level12Step2(), C::Level13Step1(), C::Level13Step2(),
      C::Level15Step1(),      C::Level15Step2(),      C::Level16Step1(), C::Level18Step1(), C::Level18Step2(),
      C::Level20BeginStep1(), C::Level23BeginStep1(), C::Level25Step1(), C::Level25Step2(), C::Level31Step1(),
      C::Level61Step1(),      C::Level76Step1()};
}

// Every overlay the tutorial can ask for exists, has its shipped text, a "Skip" button, and a
// "Next" button exactly where "next" leads on.
TEST_F(TutorialTest, EveryOverlayTemplateBuildsAFinishedOverlay) {
  GameHelp::RegisterHelpTemplates();
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  for (const std::string& name : EveryOverlayTemplate()) {
    SCOPED_TRACE(name);
    engine::GameObject* overlay = GameHelp::CreateOverlay(name, &parent->transform());
    ASSERT_NE(overlay, nullptr);
    // The object name doubles as the key of the text, so a wrong name would also leave the panel
    // without its words.
    std::string objectName = OverlayObjectName(name);
    EXPECT_EQ(overlay->name, objectName);
    EXPECT_NE(GameHelp::TutorialText(objectName), "");
    EXPECT_NE(GameHelp::OverlayControl(*overlay, "skip"), nullptr);
    EXPECT_NE(GameHelp::OverlayControl(*overlay, "mask"), nullptr);
    // Compared in both directions: a missing "next" fails on these two steps, and a stray one
    // fails on every other step.
    bool leadsOn = name == Configure::Level1Step1() || name == Configure::Level13Step1();
    EXPECT_EQ(GameHelp::OverlayControl(*overlay, "next") != nullptr, leadsOn);
  }
  // Looked at after the loop, so one complaint from any of the overlays fails the test.
  EXPECT_FALSE(log_.Contains("Tutorial:"));
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a.x 0,
// a.width 10 and b.x 10, the test 10 < 10 is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The object must carry an Image. All rectangles compared below come from CanvasRect, so they are
// in the same space.
engine::Rect RectOf(engine::GameObject& object) {
  return object.GetComponent<engine::Image>()->CanvasRect();
}

// A tutorial panel lies away from what its step shows and leaves the level's header (name,
// moves, objectives) visible; a step about the objectives leaves them undimmed. A tip after
// which the player just plays calls its skip button the way on.
TEST_F(TutorialTest, PanelsKeepClearOfWhatTheirStepShows) {
  GameHelp::RegisterHelpTemplates();
  const struct {
    int32_t level;
    std::string overlay;
    // When true, the pieces of the mask must stay off the header as well as the panel.
    bool headerUndimmed;
    BOOSTER_TYPE shownBooster;  // NONE: none
    std::string_view skipLabel;
  } cases[] = {
      {1, Configure::Level1Step1(), true, BOOSTER_TYPE::NONE, "Skip"},
      {1, Configure::Level1Step3(), false, BOOSTER_TYPE::NONE, GameHelp::kGoOnLabel},
      {12, Configure::Level12Step1(), false, BOOSTER_TYPE::ROW_BREAKER, "Skip"},
      {25, Configure::Level25Step1(), false, BOOSTER_TYPE::OVEN_BREAKER, "Skip"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.overlay);
    Board& board = StartLevel(c.level);
    // Built after StartLevel because it needs that level's board and the canvas of its bars.
    Booster* bar = BuildBoosterBar(board, *hud_.canvas);
    Step();
    engine::GameObject* overlay = GameHelp::CreateOverlay(c.overlay, &hud_.canvas->transform());
    ASSERT_NE(overlay, nullptr);
    engine::Rect panel = RectOf(*overlay->transform().Find("Panel")->gameObject());
    engine::Rect header[] = {RectOf(*engine::GameObject::Find("Top Bar")),
                             RectOf(*engine::GameObject::Find("Target Bar"))};
    // Levels 12 and 25 are checked here, and Level 1 Step 1 through its flag below; for Level 1
    // Step 3 just the skip label is compared.
    if (c.level >= 7) {
      for (const engine::Rect& part : header) EXPECT_FALSE(Overlap(panel, part));
    }
    if (c.shownBooster != BOOSTER_TYPE::NONE) {
      EXPECT_FALSE(Overlap(panel, bar->ButtonOf(c.shownBooster)->CanvasRect()));
    }
    // The mask is made of several pieces around what stays bright, so each child is tested against
    // both header bars.
    if (c.headerUndimmed) {
      for (const engine::Rect& part : header) EXPECT_FALSE(Overlap(panel, part));
      for (engine::Transform* piece : overlay->transform().Find("Mask")->children())
        for (const engine::Rect& part : header) EXPECT_FALSE(Overlap(RectOf(*piece->gameObject()), part));
    }
    engine::Button* skip = GameHelp::OverlayControl(*overlay, "skip");
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->gameObject()->GetComponentInChildren<engine::Text>()->text, c.skipLabel);
  }
}

// Covers a good entry, a missing key, a value that is not a string, text that is not JSON, and no
// file at all. The four failures give an empty text instead of stopping the game.
TEST(TutorialTexts, MissingFileOrKeyGivesAnEmptyTextAndALogLine) {
  struct Case {
    std::optional<std::string> file;
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {R"({"Level 1 Step 1": "Swap!"})", "Level 1 Step 1", "Swap!"},
      {R"({"Level 1 Step 1": "Swap!"})", "Level 2 Step 1", ""},
      {R"({"Level 1 Step 1": 3})", "Level 1 Step 1", ""},
      {"not json", "Level 1 Step 1", ""},
      {std::nullopt, "Level 1 Step 1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.value_or("(no file)") + " / " + c.key);
    // A new capture for each case, so a line logged by an earlier case cannot count for this one.
    engine::LogCapture log;
    EXPECT_EQ(GameHelp::TutorialTextIn(c.file ? &*c.file : nullptr, c.key), c.text);
    // Holds both ways: a found text must log nothing, and an empty one must log at least one line.
    EXPECT_EQ(log.lines().empty(), std::string(c.text) != "");
  }
}

// The map's tutorial: the chosen level's start-of-level booster step, once, and only while the
// tutorial is shown always or the level is not yet passed.
TEST_F(TutorialTest, MapShowsTheStartBoosterStepOfItsLevels) {
  struct Case {
    int32_t chosen;
    bool showAlways;
    // The level saved as opened. With showAlways off, chosen 10 with opened 10 is not yet passed
    // and shows its step, while opened 11 means 10 is passed and shows nothing.
    int32_t opened;
    const char* shown;
  };
  const Case cases[] = {
      {10, true, 30, "Level 10 Begin Step 1"},  {20, true, 30, "Level 20 Begin Step 1"},
      {23, true, 30, "Level 23 Begin Step 1"},  {11, true, 30, ""},
      {10, false, 10, "Level 10 Begin Step 1"}, {10, false, 11, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    NewWorld();
    TheGameData().SaveOpendedLevel(c.opened);
    GameHelp::RegisterHelpTemplates();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* help = engine::GameObject::Create("Help", &canvas->transform())->AddComponent<GameHelp::Help>();
    help->onMap = true;
    // Created after "Help", which therefore starts behind it; the sibling index checked below
    // shows that ShowOnMap moved "Help" to the front.
    engine::GameObject::Create("Level Popup", &canvas->transform());
    Step();
    // The flag is static and the fifth case leaves it false, yet the sixth expects true again, so
    // it is set anew in between. That is why the case's own value is written after the step.
    EXPECT_TRUE(GameHelp::Help::isShowAlways);
    EXPECT_TRUE(help->gameObject()->activeSelf());
    GameHelp::Help::isShowAlways = c.showAlways;
    help->help = true;
    help->ShowOnMap(c.chosen);
    engine::GameObject* shown = help->ShownOverlay();
    EXPECT_EQ(shown ? shown->name : "", c.shown);
    if (!shown) continue;
    EXPECT_EQ(help->step, 1);
    // In front of the popup, and shown once only.
    EXPECT_EQ(help->transform().GetSiblingIndex(), 1);
    // A second call for the same level must not add another overlay under "Help".
    help->ShowOnMap(c.chosen);
    EXPECT_EQ(help->transform().children().size(), 1U);
  }
}

// StartLevel has already made the first "Help". After the step the instance and the lookup by name
// must both still lead to it, and the second pointer is not dereferenced again.
TEST_F(TutorialTest, SecondHelpInTheSceneRemovesItself) {
  StartLevel(1);
  auto* second = engine::GameObject::Create("Help")->AddComponent<GameHelp::Help>();
  Step();
  EXPECT_EQ(GameHelp::Help::instance, help_);
  EXPECT_EQ(engine::GameObject::Find("Help"), help_->gameObject());
  (void)second;
}

TEST_F(TutorialTest, ArrowBobsDownOneWorldUnitAndStartsOver) {
  StartLevel(1);
  // Leads from Level 1 Step 1 to Step 2, the overlay whose arrow is watched.
  Press("next");
  engine::GameObject* overlay = Help().ShownOverlay();
  ASSERT_NE(overlay, nullptr);
  auto* popup = overlay->GetComponent<GameHelp::HelpPopup>();
  ASSERT_TRUE(popup->arrow);
  float start = popup->arrow->transform().localPosition.y;
  float lowest = start;
  for (int frame = 0; frame < 120; ++frame) {  // two seconds: one loop and part of the next
    Step();
    lowest = std::min(lowest, popup->arrow->transform().localPosition.y);
  }
  // The lowest point is sampled once a frame, so it may miss the exact bottom; two units of slack
  // allow for that.
  EXPECT_NEAR(lowest, start - GameHelp::ArrowTravel(), 2.0f);
  // Ending clearly above the bottom shows that the arrow started over rather than stopping there.
  EXPECT_GT(popup->arrow->transform().localPosition.y, start - GameHelp::ArrowTravel() + 2.0f);
}

}  // namespace
}  // namespace game::testing
