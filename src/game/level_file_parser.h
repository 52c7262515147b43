#pragma once

// Turns the text of one level file (a tile map exported as JSON) into the loader's fields.

#include <string>
#include <string_view>

#include "game/level_tile_set.h"

namespace game {

class LevelLoader;

class LevelFileParser {
 public:
  // Fills `level`, which must be freshly cleared, from the file's text. With `rotate` every
  // layer is turned by 180 degrees (and the markers' columns mirrored with it). A tile set kept
  // in a file of its own is read through `tileSets`. What it reads
  // leniently or leaves out goes to `level.warnings`. On failure (data the game could not play
  // without crashing or hanging) returns false and describes the first problem in `problem`;
  // `level` is then partly filled.
  static bool Parse(std::string_view json, bool rotate, const TileSetFileReader& tileSets, LevelLoader& level,
                    std::string* problem);
};

}  // namespace game
