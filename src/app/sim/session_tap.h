#pragma once

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace app {

// The active object at a scene path ("MapScene/Levels/Level12": a root object's name, then
// child names) or, for a single name, the first active object of that name; null when none.
engine::GameObject* FindSessionObject(const std::string& pathOrName);

// Taps the centre of the object as a finger would, through the pointer input: queued for the
// next frames. Refused (nothing queued, the reason answered) when no player could tap it: it is
// missing, hidden or inactive, a disabled button, off the screen, or covered by something that
// takes the tap instead.
std::optional<std::string> QueueSessionTap(const std::string& pathOrName);

}  // namespace app
