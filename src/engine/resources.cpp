/*
 * Serves game assets by name from two stores: object factories kept in a process-wide map, and
 * files below one root folder. File lookups go through FindFile, which checks the name and then
 * tries the extensions in the order given; ListTexts applies the same check to a folder name.
 * Locate only answers a folder it found, so a caller has to hand that to SetRoot before lookups
 * use it.
 */
#include "engine/resources.h"

#include <algorithm>
#include <map>

#include "engine/debug.h"
#include "engine/files.h"
#include "engine/game_object.h"

namespace engine {

namespace {
// Built on the first call, so code that runs during static initialisation can already use it. The
// default is relative to the working directory.
std::filesystem::path& Root() {
  static std::filesystem::path root = "resources";
  return root;
}

std::map<std::string, Resources::Factory>& Templates() {
  static std::map<std::string, Resources::Factory> templates;
  return templates;
}

// The order is the priority: with both 1.json and 1.txt present, "Levels/1" gives the JSON file.
// The empty entry comes last and lets a full name such as "Levels/1.json" match as it stands.
const std::vector<std::string_view> kTextExtensions = {".json", ".txt", ".csv", ".bytes", ""};

// Resource names never climb out of the resources folder.
bool IsSafeName(std::string_view name) {
  // Joining an absolute path to the root would drop the root altogether.
  if (name.empty() || name.front() == '/') return false;
  std::filesystem::path path{std::string(name)};
  // Whole path parts are compared, so "a..b" passes while "a/../b" is refused.
  return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  Root() = std::move(root);
}
const std::filesystem::path& Resources::root() {
  return Root();
}

std::optional<std::filesystem::path> Resources::Locate(const std::filesystem::path& executable) {
  std::error_code error;
  std::filesystem::path binary = std::filesystem::weakly_canonical(executable, error);
  std::vector<std::filesystem::path> candidates;
  // Walks upwards from the folder of the binary, so the nearest match wins. If the path could not
  // be resolved, `binary` is empty and the loop does not run.
  for (auto dir = binary.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    candidates.push_back(dir / "resources");
    candidates.push_back(dir / "share" / "crumblix" / "resources");
    // The parent of a root folder is that folder itself; without this the loop would not end.
    if (dir == dir.root_path()) break;
  }
#ifdef CRUMBLIX_SOURCE_RESOURCES
  candidates.push_back(CRUMBLIX_SOURCE_RESOURCES);
#endif
  for (const auto& candidate : candidates) {
    // A folder counts only when it holds Levels or Configs, which passes over unrelated folders
    // named "resources".
    if (std::filesystem::is_directory(candidate / "Levels", error) ||
        std::filesystem::is_directory(candidate / "Configs", error))
      return candidate;
  }
  return std::nullopt;
}

void Resources::RegisterTemplate(const std::string& name, Factory factory) {
  Templates()[name] = std::move(factory);
}

bool Resources::HasTemplate(const std::string& name) {
  return Templates().count(name) > 0;
}

GameObject* Resources::Instantiate(const std::string& name, Transform* parent) {
  auto it = Templates().find(name);
  if (it == Templates().end()) {
    Debug::LogError("The resource '" + name + "' could not be found");
    return nullptr;
  }
  // Map iterators survive insertion, so a factory may register or build other templates while it
  // runs. It must not clear the templates, which would destroy the function being called.
  GameObject* object = it->second(parent);
  if (object) object->name += "(Clone)";
  return object;
}

void Resources::ClearTemplates() {
  Templates().clear();
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view name,
                                                         const std::vector<std::string_view>& extensions) {
  if (!IsSafeName(name)) return std::nullopt;
  std::error_code error;
  for (std::string_view extension : extensions) {
    std::filesystem::path candidate = Root() / (std::string(name) + std::string(extension));
    // Folders are passed over too, which matters for the empty extension: "Levels" alone names no
    // text.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  auto path = FindFile(name, kTextExtensions);
  if (!path) return std::nullopt;
  return files::ReadFile(*path);
}

std::vector<std::string> Resources::ListTexts(std::string_view folder) {
  std::vector<std::string> names;
  if (!IsSafeName(folder)) return names;
  std::error_code error;
  // A folder that cannot be opened gives an end iterator, hence an empty list.
  for (const auto& item : std::filesystem::directory_iterator(Root() / std::string(folder), error)) {
    if (!item.is_regular_file(error)) continue;
    std::string extension = item.path().extension().string();
    if (std::find(kTextExtensions.begin(), kTextExtensions.end(), extension) == kTextExtensions.end())
      continue;
    names.push_back(std::string(folder) + "/" + item.path().stem().string());
  }
  // Folder order is unspecified, so the names are sorted as text: "Levels/10" comes before
  // "Levels/2".
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::filesystem::path> Resources::PicturePath(std::string_view name) {
  return FindFile(name, {".svg", ".png"});
}

std::optional<std::filesystem::path> Resources::SoundPath(std::string_view name) {
  return FindFile(name, {".wav", ".ogg"});
}

}  // namespace engine
