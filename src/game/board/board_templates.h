#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The touch circle shown where a swap starts and ends (a pooled effect).
inline constexpr std::string_view kCircleEffectTemplate = "Prefabs/Effects/Circle";

// Registers a template for every resource name the board instantiates: pieces, tiles and their
// edges, waffles, cages, exit boxes, nodes, masks and the touch circle. Registering again
// replaces them with identical ones.
void RegisterBoardTemplates();

// Every template name RegisterBoardTemplates registers.
std::vector<std::string> BoardTemplateNames();

// The picture a template shows: the template's name under "Pictures/" instead of "Prefabs/"
// (the play scene's own folder dropped): "Prefabs/Cookies/blue" -> "Pictures/Cookies/blue",
// "Prefabs/PlayScene/TileLayer/LightTile" -> "Pictures/TileLayer/LightTile".
std::string PictureForTemplate(std::string_view templateName);

}  // namespace game
