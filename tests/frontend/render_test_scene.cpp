/*
 * Lets tests draw a small world through SDL without a window and read the result back pixel by
 * pixel. Once per suite it writes tiny SVGs to a scratch folder and starts the session; before
 * each test it points the engine at that folder and builds a fresh world with a camera. A test
 * then adds sprites, images or text, calls Draw, and only after that reads pixels, because the
 * target does not exist before the first Draw.
 */
#include "render_test_scene.h"

#include <cmath>
#include <fstream>

#include <unistd.h>

#include <fmt/format.h>

#include "engine/resources.h"

namespace frontend_test {

namespace {
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// The view box equals the pixel size, so one drawing unit is one pixel at the picture's own size.
std::string Svg(int width, int height, const std::string& body) {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" width="{0}" height="{1}">{2}</svg>)",
      width, height, body);
}

std::string Checker() {
  std::string squares;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      // An even x + y is black, so the top left square (0, 0) is black and its neighbour (1, 0) is
      // white.
      squares += fmt::format(R"(<rect x="{}" y="{}" width="1" height="1" fill="{}"/>)", x, y,
                             (x + y) % 2 ? "#ffffff" : "#000000");
    }
  }
  return Svg(10, 10, squares);
}
}  // namespace

// A static local is made on first use and shared by every suite built on this fixture.
std::filesystem::path& RenderTest::resources() {
  static std::filesystem::path folder;
  return folder;
}

std::unique_ptr<frontend::sdl::SdlSession>& RenderTest::session() {
  static std::unique_ptr<frontend::sdl::SdlSession> started;
  return started;
}

void RenderTest::SetUpTestSuite() {
  // The process id keeps test processes that run at the same time out of each other's folders.
  resources() = std::filesystem::temp_directory_path() / fmt::format("crumblix-frontend-{}", ::getpid());
  auto pictures = resources() / "Pictures" / "Test";
  WriteFile(pictures / "red.svg", Svg(10, 10, R"(<rect width="10" height="10" fill="#ff0000"/>)"));
  WriteFile(pictures / "white.svg", Svg(10, 10, R"(<rect width="10" height="10" fill="#ffffff"/>)"));
  // SVG's y grows downwards and a missing x or y means 0, so the rectangles run top left, top
  // right, bottom left, bottom right.
  WriteFile(pictures / "quarters.svg", Svg(20, 20,
                                           R"(<rect width="10" height="10" fill="#ff0000"/>)"
                                           R"(<rect x="10" width="10" height="10" fill="#00ff00"/>)"
                                           R"(<rect y="10" width="10" height="10" fill="#0000ff"/>)"
                                           R"(<rect x="10" y="10" width="10" height="10" fill="#ffffff"/>)"));
  WriteFile(pictures / "checker.svg", Checker());
  WriteFile(pictures / "broken.svg", "this is not a picture");
  session() = std::make_unique<frontend::sdl::SdlSession>(frontend::sdl::VideoMode::Offscreen);
  ASSERT_TRUE(session()->ok()) << session()->error();
}

void RenderTest::TearDownTestSuite() {
  // Ends the session here rather than when static objects are destroyed at process exit.
  session().reset();
  std::error_code error;
  // With an error_code, a failed removal is reported there instead of thrown, so leftovers do not
  // fail the suite.
  std::filesystem::remove_all(resources(), error);
}

void RenderTest::SetUp() {
  engine::Resources::SetRoot(resources());
  world_ = std::make_unique<engine::World>();
  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  object->tag = "MainCamera";
  camera_ = object->AddComponent<engine::Camera>();
  camera_->backgroundColor = kBlack;
}

void RenderTest::TearDown() {
  target_.reset();
  world_.reset();
  // The screen size is static and outlives the world; putting it back keeps one test's size from
  // reaching the next.
  engine::Screen::SetSize(540, 960);
}

void RenderTest::Draw(int width, int height) {
  // Repeated draws at one size share a target; only a new size, such as 1080 x 1920 after 540 x
  // 960, makes another.
  if (!target_ || target_->width() != width || target_->height() != height)
    target_ = std::make_unique<frontend::sdl::OffscreenTarget>(width, height);
  ASSERT_TRUE(target_->ok()) << target_->error();
  target_->Draw();
}

// Rounds down to the pixel that contains the point: 308.4 reads column 308, and -0.5 gives -1
// rather than 0.
engine::Color RenderTest::Pixel(float x, float y) const {
  return target_->PixelAt(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

std::vector<std::pair<int, int>> RenderTest::LitPixels(int x0, int y0, int x1, int y1) const {
  std::vector<std::pair<int, int>> lit;
  for (int y = std::max(0, y0); y < std::min(y1, target_->height()); ++y) {
    for (int x = std::max(0, x0); x < std::min(x1, target_->width()); ++x) {
      engine::Color c = target_->PixelAt(x, y);
      // Relies on the black background from SetUp. A faint edge pixel of (0.04, 0.04, 0.04) sums
      // to 0.12 and counts as unlit.
      if (c.r + c.g + c.b > 0.15f) lit.emplace_back(x, y);
    }
  }
  return lit;
}

engine::SpriteRenderer* RenderTest::AddSprite(const std::string& picture, engine::Vector3 position,
                                              engine::Vector2 size) {
  engine::GameObject* object = engine::GameObject::Create("Sprite");
  object->transform().localPosition = position;
  auto* sprite = object->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = picture;
  sprite->size = size;
  return sprite;
}

engine::Canvas* RenderTest::AddCanvas(int sortingOrder) {
  auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

// Positions are relative to the canvas centre with y up: on a 540 x 960 target (0, 200) lands at
// pixel (270, 280).
engine::Image* RenderTest::AddImage(engine::Canvas& canvas, engine::Vector2 position, engine::Vector2 size,
                                    engine::Color color) {
  engine::GameObject* object = engine::GameObject::Create("Image", &canvas.transform());
  object->transform().localPosition = {position.x, position.y, 0};
  auto* image = object->AddComponent<engine::Image>();
  image->size = size;
  image->color = color;
  return image;
}

engine::Text* RenderTest::AddText(engine::Canvas& canvas, const std::string& words, engine::Vector2 size,
                                  float fontSize) {
  engine::GameObject* object = engine::GameObject::Create("Text", &canvas.transform());
  auto* text = object->AddComponent<engine::Text>();
  text->text = words;
  text->size = size;
  text->fontSize = fontSize;
  return text;
}

::testing::AssertionResult ColorNear(engine::Color actual, engine::Color expected, float tolerance) {
  // Alpha is left out of the comparison, and a difference of exactly the tolerance still matches.
  bool near = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
              std::abs(actual.b - expected.b) <= tolerance;
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << fmt::format("colour ({:.2f}, {:.2f}, {:.2f}), expected ({:.2f}, {:.2f}, {:.2f})", actual.r,
                        actual.g, actual.b, expected.r, expected.g, expected.b);
}

}  // namespace frontend_test
