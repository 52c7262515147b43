#pragma once

// On the very first launch a remote switch ("level_1_autostart") may skip the map and start
// level 1 at once, without spending a life. The opener covers the screen from the start of
// such a launch until it has decided, and lives only until then (or, when it starts level 1,
// until the map scene has led there).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "kit/singleton_mono.h"

namespace popups {
class Transition;
}

namespace progress {

class LevelAutoOpener : public SingletonMono<LevelAutoOpener> {
 public:
  static constexpr const char* kName = "LevelAutoOpener";
  static constexpr std::string_view AUTO_OPEN_KEY = "level_1_autostart";
  // The remote configuration has this long to update on a first launch; then the stored or
  // default switch decides, so that a failing fetch cannot keep the cover up for good.
  static constexpr float kLongestWaitSeconds = 4;
  static constexpr float kMapWaitSeconds = 1;
  static constexpr float kPlayWaitSeconds = 0.1f;
  static constexpr float kFadeSeconds = 0.01f;
  // What must hold before the opener leaves the splash (consent, set by the start-up); unset,
  // nothing is waited for.
  static inline std::function<bool()> mayLeaveSplash;

  bool _isAutoOpen = false;
  bool _isFirstLaunch = false;
  engine::Ref<popups::Transition> _transition;
  engine::Color c = engine::Color::FromHex(0xffb0b4);

  // The switch has been read (on the automatic path the opener lives on until level 1 is open).
  bool decided() const { return decided_; }
  // Level 1 is on its way instead of the map.
  bool opensLevel() const { return decided_ && _isFirstLaunch && _isAutoOpen; }

  // The opener alive now, without making one.
  static LevelAutoOpener* Live();

  // The opened level the stored progress file holds; 0 when there is none.
  static int32_t StoredOpenedLevel();

  void Start() override;
  void OnDestroy() override;

 protected:
  void AwakeSingleton() override;

 private:
  void OnUpdated();
  engine::Routine BoundTheWait();
  void OnSceneLoaded(const std::string& name);
  engine::Routine LoadMapNextFrame();
  void LoadGame(const std::string& name, float waiting);
  void LiftCover();
  void Unsubscribe();

  bool decided_ = false;
  uint64_t updatedToken_ = 0;
  int sceneListener_ = 0;
};

}  // namespace progress
