#include "popups/save_lost_notice.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "popups/player_texts.h"
#include "popups/popup.h"
#include "popups/scene_names.h"

namespace popups {
namespace {

namespace fs = std::filesystem;

class SaveLostNoticeTest : public ::testing::Test {
 protected:
  SaveLostNoticeTest() {
    for (const char* scene : {"splash", kMapScene}) {
      engine::SceneManager::RegisterScene(
          scene, [] { engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>(); });
    }
    fs::create_directories(folder_);
    // This plain file takes the place of a folder in the path FailASave() writes to, which is what
    // makes the write fail.
    std::ofstream(folder_ / "file") << "x";
    // Called for its effect: the instance must exist before the first save fails.
    SaveLostNotice::instance();
  }
  // The body runs before the members are destroyed, so the scenes are cleared while the world
  // still exists.
  ~SaveLostNoticeTest() override {
    engine::SceneManager::Clear();
    fs::remove_all(folder_);
  }

  // A save below a plain file, which fails for every user.
  void FailASave() { EXPECT_FALSE(engine::files::WriteFileAtomically(folder_ / "file" / "cookie.dat", "x")); }
  engine::GameObject* Notice() { return engine::GameObject::Find(SaveLostNotice::kPopupName); }
  void Seconds(float seconds) { world_.StepFrames(static_cast<int64_t>(seconds * 60) + 1); }

  // Needs a notice on screen, since Notice() is dereferenced unchecked; assert that it exists
  // first.
  std::vector<std::string> Words() {
    std::vector<std::string> words;
    for (engine::Text* text : Notice()->GetComponentsInChildren<engine::Text>()) words.push_back(text->text);
    return words;
  }

  engine::World world_;
  // The process id keeps test processes running side by side out of each other's folder.
  fs::path folder_ = fs::temp_directory_path() / ("crumblix-save-lost-" + std::to_string(::getpid()));
};

TEST_F(SaveLostNoticeTest, AFailedSaveIsToldOnTheMapOnceAndAgainOnlyAfterTheNoticeIsClosed) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately("splash"));
  FailASave();
  Seconds(1);
  EXPECT_EQ(Notice(), nullptr) << "the splash goes on by itself; the message waits";

  ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(kMapScene));
  Seconds(1);
  // No save fails after the scene change, so this notice comes from the failure on the splash.
  ASSERT_NE(Notice(), nullptr);
  std::vector<std::string> words = Words();
  // Compares with PlayerText() and not with fixed words, so rewording a text does not break the
  // test.
  for (const char* key : {"txt_save_failed_title", "txt_save_failed", "txt_save_failed_hint", "txt_close"})
    EXPECT_NE(std::find(words.begin(), words.end(), PlayerText(key)), words.end()) << key;

  FailASave();  // while it is up: the same trouble, no second notice
  Seconds(1);
  auto* close = engine::GameObject::Find("SaveLostCloseButton")->GetComponent<engine::Button>();
  close->Click();
  Seconds(Popup::kRemoveAfterSeconds + 0.1f);
  // Also shows that the second failure was not queued up to appear after the close.
  EXPECT_EQ(Notice(), nullptr);

  FailASave();
  Seconds(1);
  EXPECT_NE(Notice(), nullptr) << "a save failing after the notice was closed is told again";
}

}  // namespace
}  // namespace popups
