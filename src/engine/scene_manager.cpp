/*
 * Keeps scene builders by name and switches scenes by emptying the world and running a builder.
 * LoadScene passes the work to the world for later, LoadSceneImmediately does it at once, and both
 * end in Load. They check the name first, because Load does not.
 */
#include "engine/scene_manager.h"

#include "engine/debug.h"
#include "engine/world.h"

namespace engine {

namespace {
struct SceneRegistry {
  std::map<std::string, SceneManager::Builder> builders;
  std::vector<std::pair<int, SceneManager::Listener>> listeners;
  std::string active;
  int nextToken = 1;
  int nextSceneHandle = 1;
};

SceneRegistry& Registry() {
  static SceneRegistry registry;
  return registry;
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  Registry().builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) {
  return Registry().builders.count(name) > 0;
}

std::vector<std::string> SceneManager::SceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Registry().builders) names.push_back(name);
  return names;
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  // The name is captured by value, since the caller's string may be gone when the world runs this.
  World::Current().RequestSceneLoad([name] { Load(name); });
  return true;
}

bool SceneManager::LoadSceneImmediately(const std::string& name) {
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  Load(name);
  return true;
}

void SceneManager::Load(const std::string& name) {
  World& world = World::Current();
  world.DestroyAllExceptKept();
  SceneRegistry& registry = Registry();
  world.SetActiveSceneHandle(++registry.nextSceneHandle);
  // Set before the builder runs, so builder and listeners already see the new scene as active. The
  // first load gets scene handle 2, as the counter starts at 1 and is raised first.
  registry.active = name;
  // A copy, so a builder may register its own name again without destroying itself while running.
  Builder builder = registry.builders[name];
  builder();
  // A listener removed during this round is still called from the copy; one added now waits for
  // the next load.
  auto listeners = registry.listeners;  // a listener may remove itself
  for (auto& [token, listener] : listeners) {
    if (listener) listener(name);
  }
}

const std::string& SceneManager::activeSceneName() {
  return Registry().active;
}

int SceneManager::AddSceneLoadedListener(Listener listener) {
  int token = Registry().nextToken++;
  Registry().listeners.emplace_back(token, std::move(listener));
  return token;
}

void SceneManager::RemoveSceneLoadedListener(int token) {
  std::erase_if(Registry().listeners, [token](const auto& pair) { return pair.first == token; });
}

void SceneManager::Clear() {
  // Tokens start from 1 again, so those given out earlier must no longer be used.
  Registry() = SceneRegistry{};
}

}  // namespace engine
