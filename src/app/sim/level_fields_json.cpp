/*
 * Copies what the level loader holds into one JSON object, turning enumeration values into names
 * on the way. The ordered JSON type keeps keys in the order written here, so the output of two
 * levels can be compared as text.
 */
#include "app/sim/level_fields_json.h"

namespace app {

namespace {

using nlohmann::ordered_json;

// Starts from an explicit array so that an empty list is written as [] and not as null. Without
// ToName the library would write an enumeration value as its number.
template <typename E>
ordered_json Names(const std::vector<E>& kinds) {
  ordered_json names = ordered_json::array();
  for (E kind : kinds) names.push_back(ToName(kind));
  return names;
}

// Slots are counted from 1 in the loader but from 0 in the array, so slot 1 is at index 0 and slot
// 4 at index 3.
ordered_json Targets(const game::LevelLoader& level) {
  ordered_json targets = ordered_json::array();
  for (int32_t slot = 1; slot <= 4; ++slot) {
    game::LevelTarget target = level.Target(slot);
    targets.push_back({{"type", ToName(target.type)}, {"amount", target.amount}, {"color", target.color}});
  }
  return targets;
}

ordered_json Layers(const game::LevelLoader& level) {
  return {{"tile", Names(level.tileLayerData)},
          {"waffle", Names(level.waffleLayerData)},
          {"item", Names(level.itemLayerData)},
          {"cage", Names(level.cageLayerData)}};
}

}  // namespace

// Moving a key here changes the text of each line built from it.
ordered_json LevelFieldsJson(const game::LevelLoader& level) {
  return {{"column", level.column},
          {"row", level.row},
          {"layers", Layers(level)},
          {"names", level.names},
          {"usingCookies", Names(level.usingCookies)},
          {"usingColors", level.usingColors},
          {"cookieWeight", level.cookieWeight},
          {"usingGingerbreads", Names(level.usingGingerbreads)},
          {"gingerbreadWeight", level.gingerbreadWeight},
          {"gingerbreadMarkers", level.gingerbreadMarkers},
          {"maxGingerbread", level.maxGingerbread},
          {"moves", level.moves},
          {"targets", Targets(level)},
          {"stars", {level.score1Star, level.score2Star, level.score3Star}},
          {"cake", level.cake},
          {"targetText", level.targetText},
          {"collectibleCollectColumnMarkers", level.collectibleCollectColumnMarkers},
          {"collectibleCollectNodeMarkers", level.collectibleCollectNodeMarkers},
          {"collectibleGenerateMarkers", level.collectibleGenerateMarkers},
          {"collectibleMaxOnBoard", level.collectibleMaxOnBoard},
          {"marshmallowMoreThanTarget", level.marshmallowMoreThanTarget},
          {"warnings", level.warnings}};
}

}  // namespace app
