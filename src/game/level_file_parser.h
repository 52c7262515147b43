#pragma once

// Turns the text of one level file (a tile map exported as JSON) into the loader's fields.

#include <string>
#include <string_view>

namespace game {

class LevelLoader;

class LevelFileParser {
 public:
  // Fills `level`, which must be freshly cleared, from the file's text. With `rotate` every
  // layer is turned by 180 degrees (and the column and cell markers with it). On failure returns
  // false and describes the first problem in `problem`; `level` is then partly filled.
  static bool Parse(std::string_view json, bool rotate, LevelLoader& level, std::string* problem);
};

}  // namespace game
