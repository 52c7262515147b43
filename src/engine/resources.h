#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Templates registered in code under resource names ("Prefabs/Cookies/blue") and files
// loaded from the resources folder at the same path. A missing resource is an empty
// answer and a log line, never a crash.
class Resources {
 public:
  using Factory = std::function<GameObject*(Transform* parent)>;

  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& root();
  // Finds resources/ from the running binary: next to it, in the source tree it was built
  // from, or in the install prefix (share/crumblix/resources).
  static std::optional<std::filesystem::path> Locate(const std::filesystem::path& executable);

  static void RegisterTemplate(const std::string& name, Factory factory);
  static bool HasTemplate(const std::string& name);
  // Builds a copy of the template named `name` (its object name gets "(Clone)"), or null.
  static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
  static void ClearTemplates();

  // A text resource by name without extension ("Levels/1" finds Levels/1.json).
  static std::optional<std::string> LoadText(std::string_view name);
  // Every text resource directly inside a folder, by name without extension, sorted.
  static std::vector<std::string> ListTexts(std::string_view folder);
  // The file of a picture or sound by name without extension (.svg, .png; .wav, .ogg).
  static std::optional<std::filesystem::path> PicturePath(std::string_view name);
  static std::optional<std::filesystem::path> SoundPath(std::string_view name);
  static std::optional<std::filesystem::path> FindFile(std::string_view name,
                                                       const std::vector<std::string_view>& extensions);
};

}  // namespace engine
