/*
 * Builds one scene in a simulated world, runs it for a set number of frames, optionally opens a
 * popup and runs on, then hands the picture to the host's save function. Configure binds the
 * options to members and keeps the command, which Run needs later, so it must be called first. Run
 * depends on its order: level, data folder, preferences and screen are settled before the scene is
 * loaded, because the scene is built from them. Bad arguments and failures end it early with
 * different exit codes.
 */
#include "app/sim/screenshot_command.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "ads/ad_stand_ins.h"
#include "ads/social_login_sheet.h"
#include "app/exit_codes.h"
#include "app/kept_objects.h"
#include "app/language_option.h"
#include "app/play/play_level.h"
#include "app/rate_us_wiring.h"
#include "app/scene_names.h"
#include "app/scenes.h"
#include "app/sim/consent_dialog_sample.h"
#include "app/sim/screen_layout_json.h"
#include "app/sim/temporary_data_folder.h"
#include "engine/camera.h"
#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "game/board/board.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "kit/scene_search.h"
#include "popups/popup_opener.h"
#include "progress/map/map_popups.h"
#include "progress/map/ui_level.h"

namespace app {

void ScreenshotCommand::Configure(CLI::App& command) {
  command.add_option("--scene", scene_, "Scene to show")->required();
  command.add_option("--out", out_, "PNG file to write")->required();
  command.add_option("--frames", frames_, "Frames to run before the picture (at the world's step rate)")
      ->check(CLI::Range(0, 1'000'000))
      ->capture_default_str();
  command.add_option("--width", width_, "Picture width in pixels")
      ->check(CLI::Range(1, 8192))
      ->capture_default_str();
  command.add_option("--height", height_, "Picture height in pixels")
      ->check(CLI::Range(1, 8192))
      ->capture_default_str();
  command.add_option("--level", level_, "Level the play scene shows (the debug level when omitted)")
      ->check(CLI::Range(1, 999999));
  command.add_option("--popup", popup_,
                     "Popup to open after the frames (LevelPopup, LifePopup, WinPopup, ...)");
  command.add_option("--popup-frames", popupFrames_, "Frames to run once the popup is open")
      ->check(CLI::Range(0, 1'000'000))
      ->capture_default_str();
  command.add_option("--stars", stars_, "Stars the played board has earned (for the win popup)")
      ->check(CLI::Range(0, 3));
  command.add_option("--lives", lives_, "The player's lives")->check(CLI::Range(0, 99));
  command.add_option("--layout", layout_, "JSON file to write the shown rectangles to");
  screen_.Add(command);
  // Kept for Run, where the screen options ask which sizes were typed; the command must still
  // exist by then.
  command_ = &command;
}

int ScreenshotCommand::Run(const SimHost& host) {
  // Registration has to come before the lookup, which would otherwise not find the scene.
  RegisterScenes();
  if (!engine::SceneManager::HasScene(scene_)) {
    std::fprintf(stderr, "crumblix-sim screenshot: %s\n", UnknownSceneMessage(scene_).c_str());
    return kExitBadArguments;
  }
  // Checked before any world is built, so a host that cannot draw fails at once.
  if (!host.saveScreenshot) {
    std::fprintf(stderr, "crumblix-sim screenshot: this build cannot draw\n");
    return kExitFailure;
  }
  // The level is loaded before the scene, so that the play scene finds it when it is built.
  if (level_) {
    if (auto problem = LoadPlayLevel(*level_)) {
      std::fprintf(stderr, "crumblix-sim screenshot: level %d cannot be played: %s\n", *level_,
                   problem->c_str());
      return kExitBadArguments;
    }
  }
  // A picture never writes into the player's own data folder.
  TemporaryDataFolder scratch;
  // The scratch folder is used only when the data folder is still the default; a folder the user
  // chose is read as it is. The object is declared outside this block so that it lasts until Run
  // returns.
  if (engine::DataFolder::Path() == engine::DataFolder::DefaultPath()) {
    if (auto problem = scratch.Create()) {
      std::fprintf(stderr, "crumblix-sim screenshot: %s\n", problem->c_str());
      return kExitFailure;
    }
  }
  // Comes after the choice of folder, since the preferences are read from whichever one is
  // current.
  engine::PlayerPrefs::LoadFrom(engine::DataFolder::Path());
  StartLocalization(LanguageUse::Choose);
  engine::World world;
  // Width and height are passed by reference, so a shape's size also reaches the screenshot call
  // at the end.
  if (auto problem = screen_.Apply(*command_, width_, height_)) {
    std::fprintf(stderr, "crumblix-sim screenshot: %s\n", problem->c_str());
    return kExitBadArguments;
  }
  CreateKeptObjects();
  // Capped at the configured maximum: with a maxLife of 5, asking for 9 lives gives 5. It is set
  // before the scene loads, so the scene starts with this count.
  if (lives_) game::Configure::instance().life = std::min(*lives_, game::Configure::instance().maxLife);
  engine::SceneManager::LoadSceneImmediately(scene_);
  world.StepFrames(frames_);
  // The consent dialogs are no templates: they are made the way the consent flow shows them.
  if (ShowConsentDialogSample(popup_) || AdNetworks::ShowAdStandInSample(popup_) ||
      AdNetworks::ShowSocialLoginSheetSample(popup_)) {
    world.StepFrames(popupFrames_);
    // A sample is already on screen, so clearing the name skips the template popups below.
    popup_.clear();
  }
  if (!popup_.empty()) {
    game::Board* board = NimboKit::FindActiveComponent<game::Board>();
    if (board && stars_) {
      const game::LevelLoader& level = game::LevelLoader::instance();
      // Indexed by the star count, which the option's range check keeps within 0 to 3.
      const int32_t thresholds[] = {0, level.score1Star, level.score2Star, level.score3Star};
      board->star = *stars_;
      // The score is raised to match the stars but not lowered: with a one-star threshold of 1000,
      // a score of 200 becomes 1000 and a score of 1500 stays.
      board->score = std::max(board->score, thresholds[*stars_]);
    }
    if (popup_ == kNativePopupSample) {
      ShowSampleNativePopup();
    } else if (!engine::Resources::HasTemplate(popup_)) {
      std::fprintf(stderr, "crumblix-sim screenshot: the scene %s has no popup '%s'\n", scene_.c_str(),
                   popup_.c_str());
      return kExitBadArguments;
    }
    // A level's popup opens through its button on the map, with the map tutorial it brings.
    engine::GameObject* button =
        level_ ? engine::GameObject::Find("Level" + std::to_string(*level_)) : nullptr;
    // Stays null when no level was given, the scene has no such button or the button has no
    // UILevel; the popup then opens through the generic opener.
    auto* entry = button ? button->GetComponent<progress::UILevel>() : nullptr;
    if (entry && popup_ == progress::kLevelPopup) {
      entry->LevelClick();
    } else if (popup_ != kNativePopupSample) {
      // The opener is a component, so it needs an object of its own in the scene to live on.
      auto* opener = engine::GameObject::Create("Screenshot Opener")->AddComponent<popups::PopupOpener>();
      opener->popupPrefab = popup_;
      opener->OpenPopup();
    }
    // Gives the popup time to open before the picture is taken.
    world.StepFrames(popupFrames_);
  }

  std::filesystem::path file(out_);
  std::error_code error;
  // A bare file name has no parent and needs no folder. This overload does not throw; the save
  // that follows is the step that reports a failure.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (auto failure = host.saveScreenshot(file, width_, height_)) {
    std::fprintf(stderr, "crumblix-sim screenshot: %s\n", failure->c_str());
    return kExitFailure;
  }
  // Written only after the picture succeeded and without stepping the world in between, so the
  // rectangles belong to the same frame as the picture.
  if (!layout_.empty()) {
    if (!engine::files::WriteFileAtomically(layout_, ScreenLayoutJson().dump(1) + "\n")) {
      std::fprintf(stderr, "crumblix-sim screenshot: could not write %s\n", layout_.c_str());
      return kExitFailure;
    }
  }
  return kExitOk;
}

}  // namespace app
