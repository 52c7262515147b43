#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Named scenes built by registered functions. Loading a scene happens at the end of the
// frame: every object not kept across loads is destroyed, the builder runs, then the
// scene-loaded listeners are told.
class SceneManager {
 public:
  using Builder = std::function<void()>;
  using Listener = std::function<void(const std::string& sceneName)>;

  static void RegisterScene(const std::string& name, Builder builder);
  static bool HasScene(const std::string& name);
  static std::vector<std::string> SceneNames();
  // Requests the load; returns false (and logs) for an unknown scene.
  static bool LoadScene(const std::string& name);
  // Loads now, outside the frame (used at start-up and by tests).
  static bool LoadSceneImmediately(const std::string& name);
  static const std::string& activeSceneName();
  static int AddSceneLoadedListener(Listener listener);
  static void RemoveSceneLoadedListener(int token);
  static void Clear();

 private:
  static void Load(const std::string& name);
};

}  // namespace engine
