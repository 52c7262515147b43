/*
 * Feeds pointer presses and releases to a button and checks which callbacks run and in what order.
 * Each event is queued in Input and handled by the world's next Step, after which the tests
 * compare the strings gathered in one list. Points are measured from the canvas centre, so the
 * button reaches from -50 to 50 on both axes: {-10, 5} lies on it and {200, 300} beside it, yet
 * still on the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/world.h"

using namespace engine;

namespace {

// A 540 x 960 screen with one canvas and a 100 x 100 button at the centre that notes what it hears.
struct ButtonPointerTest : ::testing::Test {
  ButtonPointerTest() {
    Screen::SetSize(540, 960);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    button = GameObject::Create("Button", &canvas->transform())->AddComponent<Button>();
    button->onPointerDown.push_back([this] { heard.push_back("down"); });
    button->onPointerUp.push_back([this] { heard.push_back("up"); });
    button->AddListener([this] { heard.push_back("click"); });
  }
  // Input is static and outlives the fixture, so it is reset to keep one test's pointer state out
  // of the next.
  ~ButtonPointerTest() override { Input::Reset(); }

  // One event and one frame per call, so a press and its release are never handled in the same
  // frame.
  void Press(Vector2 canvasPoint) {
    Input::Queue({PointerEventType::Down, CanvasToScreen(canvasPoint)});
    world.Step();
  }
  void Release(Vector2 canvasPoint) {
    Input::Queue({PointerEventType::Up, CanvasToScreen(canvasPoint)});
    world.Step();
  }

  World world;
  Button* button = nullptr;
  std::vector<std::string> heard;
};

TEST_F(ButtonPointerTest, DownIsToldAtThePressAndUpBeforeTheClick) {
  Press({10, 10});
  EXPECT_EQ(heard, (std::vector<std::string>{"down"}));
  EXPECT_TRUE(button->pressed);
  Release({-10, 5});
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_FALSE(button->pressed);
}

TEST_F(ButtonPointerTest, ReleaseAwayFromTheButtonEndsThePressWithoutAClick) {
  Press({0, 0});
  Release({200, 300});
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

// The release lands on the button, but without a press that began there it counts for nothing.
TEST_F(ButtonPointerTest, PressBesideTheButtonTellsNothing) {
  Press({200, 300});
  Release({0, 0});
  EXPECT_TRUE(heard.empty());
}

// The release point is inside the button's area, yet a hidden button gets its "up" without a
// click.
TEST_F(ButtonPointerTest, PressEndsEvenWhenTheButtonWasHiddenMeanwhile) {
  Press({0, 0});
  button->gameObject()->SetActive(false);
  Release({0, 0});
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonPointerTest, ButtonThatTakesNoInputHearsNoPress) {
  button->interactable = false;
  Press({0, 0});
  Release({0, 0});
  EXPECT_TRUE(heard.empty());
}

}  // namespace
