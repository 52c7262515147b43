// The forms of a level file the map editor writes: its older form (our shipped files), its
// current one (properties and tiles as lists), a tile set kept in a file of its own, and the
// ways of keeping cells the game does not read, which must be refused rather than misread.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/debug.h"
#include "engine/files.h"
#include "game/level_json.h"
#include "game/level_loader.h"
#include "game/level_tile_set.h"
#include "support/scratch_folder.h"

namespace game {
namespace {

using game::testing::LevelJson;
using nlohmann::json;

// A level with something in every layer and most optional properties.
LevelJson RichLevel() {
  // Five cells wide and four high. The refusal case that sets a layer's width to 6 relies on the
  // 5, as its expected message names both numbers.
  LevelJson level(5, 4);
  level.Piece(1, ITEM_TYPE::COOKIE_3).Piece(2, ITEM_TYPE::CHOCOLATE_2_LAYER).Piece(7, ITEM_TYPE::MARSHMALLOW);
  level.Piece(8, ITEM_TYPE::COOKIE_2_ROW_BREAKER).Waffle(3, 2).Waffle(12, 1).Caged(6).Floor(19, "");
  level.Property("gingerbread", "0,1,0,0,1,0").Property("gingerbread_weight", "0,4,0,0,6,0");
  level.Property("gingerbread_max_on_board", "2").Property("gingerbread_generate_marker", "1,3");
  level.Property("target_2", "3,4").Property("marshmallow_more_than_target", "1");
  level.Property("collectible_collect_marker", "0,4").Property("collectible_max_on_board", "0");
  return level;
}

// Every field the loader fills, in one value that tests can compare.
json Fields(const LevelLoader& level) {
  // The objectives are read through Target(slot) for slots 1 to 4, so an empty slot is compared
  // like a filled one.
  json targets = json::array();
  for (int32_t slot = 1; slot <= 4; ++slot) {
    LevelTarget target = level.Target(slot);
    targets.push_back({ToName(target.type), target.amount, target.color});
  }
  // Kinds are written by name, so a failed comparison shows readable words instead of numbers. The
  // lambda is generic because the layers and colour lists hold different enum types.
  auto names = [](const auto& kinds) {
    json list = json::array();
    for (auto kind : kinds) list.push_back(ToName(kind));
    return list;
  };
  // The warnings are part of the value, so a form that loads the same board but adds a complaint
  // still counts as different. A new loader field has to be added here, or the forms could
  // disagree about it unnoticed.
  return {{"size", {level.column, level.row}},
          {"layers",
           {names(level.tileLayerData), names(level.waffleLayerData), names(level.itemLayerData),
            names(level.cageLayerData)}},
          {"names", level.names},
          {"colours", {names(level.usingCookies), level.usingColors, level.cookieWeight}},
          {"gingerbread",
           {names(level.usingGingerbreads), level.gingerbreadWeight, level.gingerbreadMarkers,
            level.maxGingerbread}},
          {"moves", level.moves},
          {"targets", targets},
          {"stars", {level.score1Star, level.score2Star, level.score3Star, level.cake}},
          {"text", level.targetText},
          {"collectibles",
           {level.collectibleCollectColumnMarkers, level.collectibleCollectNodeMarkers,
            level.collectibleGenerateMarkers, level.collectibleMaxOnBoard}},
          {"marshmallows", level.marshmallowMoreThanTarget},
          {"warnings", level.warnings}};
}

// The property entry of the editor's current form named `name`.
json& EditorProperty(json& map, const std::string& name) {
  // Works on the current form only, where properties are a list of entries; the older form keeps
  // them as an object keyed by name. A name not in the list gets a new text entry, so a case can
  // also set a property the level lacks. The reference points into the list, so use it before
  // another property is added.
  for (json& entry : map["properties"]) {
    if (entry["name"] == name) return entry;
  }
  map["properties"].push_back({{"name", name}, {"type", "string"}, {"value", ""}});
  return map["properties"].back();
}

// The name must be that of an existing top-level layer, because any other name yields the first
// layer.
json& LayerOf(json& map, const std::string& name) {
  for (json& layer : map["layers"]) {
    if (layer["name"] == name) return layer;
  }
  return map["layers"][0];
}

// A tile set file with the shipped tile set, in the editor's current form.
std::string TileSetFileText() {
  // Taken from the level's own embedded tile set, so the file and the embedded form describe the
  // same tiles and their loaded fields can be compared.
  return RichLevel().EditorForm()["tilesets"][0].dump();
}

// Reads tile set files from memory: name -> text.
TileSetFileReader FilesFrom(std::map<std::string, std::string> files) {
  // The reader owns the map, so it stays usable after this function returns. Its keys are names
  // below the tile set folder: a source of ../tileset/crumblix.tsj is looked up as crumblix.tsj.
  // An unknown name gives nullopt, which the loader reports as a file that cannot be read.
  return [files = std::move(files)](const std::string& name) -> std::optional<std::string> {
    auto found = files.find(name);
    if (found == files.end()) return std::nullopt;
    return found->second;
  };
}

// The map with its first tile set replaced by a reference to a tile set file.
json WithTileSetFile(json map, const std::string& source) {
  // The map is taken by value, so the caller's copy keeps its embedded tile set. The reference
  // keeps firstgid at 1, since the loader refuses a first tile set that starts elsewhere.
  map["tilesets"][0] = {{"firstgid", 1}, {"source", source}};
  return map;
}

// The outcome of one load. Check ok before relying on fields, which are filled in after a refusal
// too.
struct Loaded {
  bool ok = false;
  std::string error;
  json fields;
};

// Without a reader of its own, a test gets one that knows only crumblix.tsj.
Loaded Load(const json& map,
            const TileSetFileReader& files = FilesFrom({{"crumblix.tsj", TileSetFileText()}})) {
  LevelLoader loader;
  Loaded result;
  engine::LogCapture quiet;
  // The map goes through its text, so every load includes the parsing a real level file would get.
  result.ok = loader.LoadFromText(map.dump(), "Levels/5.json", &result.error, files);
  result.fields = Fields(loader);
  return result;
}

TEST(LevelEditorFormsTest, EveryFormTheEditorWritesReadsAsTheShippedOne) {
  // The forms below capture this level by reference, so it has to live until the loop has run
  // them. Each form builds its own map from it, and no change carries over to the next.
  const LevelJson level = RichLevel();
  // The older form, with its tile set embedded, is the baseline for every other form.
  Loaded shipped = Load(level.map());
  ASSERT_TRUE(shipped.ok) << shipped.error;
  struct Form {
    const char* name;
    std::function<json()> map;
  } forms[] = {
      {"current form", [&] { return level.EditorForm(); }},
      {"whole numbers typed int",
       [&] {
         // The typed values must equal what the level already holds, here 20 moves and cake 1, or
         // the fields would differ for a reason that has nothing to do with the form. The same
         // goes for the two forms after this one.
         json map = level.EditorForm();
         EditorProperty(map, "moves") = {{"name", "moves"}, {"type", "int"}, {"value", 20}};
         EditorProperty(map, "cake") = {{"name", "cake"}, {"type", "int"}, {"value", 1}};
         // an int where a list is read stands for its decimal text: "0", an empty slot
         EditorProperty(map, "target_3") = {{"name", "target_3"}, {"type", "int"}, {"value", 0}};
         return map;
       }},
      {"a float without a fraction",
       [&] {
         // 20.0 is accepted because nothing is lost in reading it as 20; the refusal test below
         // covers 20.5.
         json map = level.EditorForm();
         EditorProperty(map, "moves") = {{"name", "moves"}, {"type", "float"}, {"value", 20.0}};
         return map;
       }},
      {"older form with types and numbers",
       [&] {
         // In the older form a property's type stands apart from its value, in propertytypes under
         // the same name.
         json map = level.map();
         map["properties"]["moves"] = 20;
         map["propertytypes"] = {{"moves", "int"}, {"cookies", "string"}};
         return map;
       }},
      {"tile set in a file of its own",
       [&] { return WithTileSetFile(level.EditorForm(), "../tileset/crumblix.tsj"); }},
      {"tile set file in the older form",
       [&] { return WithTileSetFile(level.map(), "../tileset/sets/old.json"); }},
      {"layers the game does not know, of every kind",
       [&] {
         // Layer kinds that are refused for a board layer must be ignored under a name the game
         // does not use. The same holds for the bool property: cake may not be a bool, but
         // designer is never read.
         json map = level.EditorForm();
         map["layers"].push_back({{"name", "notes"}, {"type", "objectgroup"}, {"objects", json::array()}});
         map["layers"].push_back({{"name", "art"}, {"type", "group"}, {"layers", json::array()}});
         map["layers"].push_back({{"name", "backdrop"}, {"type", "imagelayer"}, {"image", "sky.png"}});
         EditorProperty(map, "designer") = {{"name", "designer"}, {"type", "bool"}, {"value", true}};
         return map;
       }},
  };
  // The first file is in the current form and the second in the older one, in a subfolder, so both
  // the format and a nested name are covered.
  TileSetFileReader files = FilesFrom(
      {{"crumblix.tsj", TileSetFileText()}, {"sets/old.json", json(level.map()["tilesets"][0]).dump()}});
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    Loaded loaded = Load(form.map(), files);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // Equal fields include equal warnings, so the unknown layers and the extra property must pass
    // without a word.
    EXPECT_EQ(loaded.fields, shipped.fields);
  }
}

// Each case makes one change to a map that would otherwise load, so the refusal can only come from
// that change, and the message must name the place and the problem.
TEST(LevelEditorFormsTest, WhatTheBoardCannotReadIsRefusedWithWhatToChange) {
  struct Case {
    const char* name;
    std::function<void(json&)> change;
    // The part of the message that must appear. A flipped tile is reported with its flag bits
    // still in the number: 0x80000000 + 9 reads 2147483657 and 0x20000000 + 9 reads 536870921. The
    // second also fits a signed 32-bit integer, so a check for overflow alone would let it
    // through.
    const char* problem;
  } cases[] = {
      {"a float with a fraction",
       [](json& map) {
         EditorProperty(map, "moves") = {{"name", "moves"}, {"type", "float"}, {"value", 20.5}};
       },
       "property \"moves\" is a float with a fraction (20.5); the game reads it as a whole number"},
      {"a bool where a number is read",
       [](json& map) {
         EditorProperty(map, "cake") = {{"name", "cake"}, {"type", "bool"}, {"value", true}};
       },
       "property \"cake\" has the type \"bool\"; the game reads it as text or a whole number"},
      {"a colour where a list is read",
       [](json& map) {
         EditorProperty(map, "cookies") = {{"name", "cookies"}, {"type", "color"}, {"value", "#ff00ff00"}};
       },
       "property \"cookies\" has the type \"color\""},
      {"a property given twice",
       [](json& map) {
         // The level already has moves, so this makes a second entry; its different value, 9,
         // would leave the game to choose between two.
         map["properties"].push_back({{"name", "moves"}, {"type", "int"}, {"value", 9}});
       },
       "property \"moves\" is given twice"},
      {"a board layer kept as objects", [](json& map) { LayerOf(map, "item_layer")["type"] = "objectgroup"; },
       "layer \"item_layer\" is an object layer; the board's layers must be tile layers"},
      {"a board layer that is a group", [](json& map) { LayerOf(map, "cage_layer")["type"] = "group"; },
       "layer \"cage_layer\" is a group layer"},
      {"cells in base64",
       [](json& map) {
         LayerOf(map, "waffle_layer")["encoding"] = "base64";
         LayerOf(map, "waffle_layer")["data"] = "AAAAAAAAAAA=";
       },
       "layer \"waffle_layer\" keeps its cells in base64; save the map with the tile layer format CSV"},
      {"compressed cells",
       [](json& map) {
         // With both keys set, the message must be about the compression and not merely about
         // base64.
         LayerOf(map, "tile_layer")["encoding"] = "base64";
         LayerOf(map, "tile_layer")["compression"] = "zlib";
       },
       "layer \"tile_layer\" keeps its cells compressed"},
      {"a tile flipped horizontally (the top bit)",
       [](json& map) { LayerOf(map, "item_layer")["data"][3] = 0x80000000u + 9; },
       "layer \"item_layer\" value 3 (2147483657) is a flipped or turned tile"},
      {"a tile flipped on its diagonal (a bit inside the 32-bit range)",
       [](json& map) { LayerOf(map, "item_layer")["data"][4] = 0x20000000 + 9; },
       "layer \"item_layer\" value 4 (536870921) is a flipped or turned tile"},
      {"a layer of another size than the map", [](json& map) { LayerOf(map, "tile_layer")["width"] = 6; },
       "layer \"tile_layer\" is 6 cells in width, the map 5"},
      {"an infinite map", [](json& map) { map["infinite"] = true; }, "the map is infinite"},
      {"a tile set that starts past 1", [](json& map) { map["tilesets"][0]["firstgid"] = 2; },
       "the first tile set starts at \"firstgid\" 2; it must be 1"},
      {"a tile set cut from one picture",
       [](json& map) {
         // A set cut from one picture has an image of its own in place of the list of tiles, so
         // the list is removed as well.
         map["tilesets"][0].erase("tiles");
         map["tilesets"][0]["image"] = "sheet.png";
       },
       "the first tile set is cut from one picture"},
      {"a tile id given twice", [](json& map) { map["tilesets"][0]["tiles"][4]["id"] = 3; },
       "tile id 3 is given twice"},
      {"board layers inside a group",
       [](json& map) {
         // The layer is copied before the erase, which would leave a reference pointing at another
         // layer. Index 2 has to be item_layer: it is taken out of the top level and put back only
         // inside the group.
         json item = LayerOf(map, "item_layer");
         map["layers"].erase(2);
         map["layers"].push_back({{"name", "board"}, {"type", "group"}, {"layers", {item}}});
       },
       "layer \"item_layer\" is inside the group layer \"board\"; the board's layers must be at the top"},
      {"a tile set file in XML", [](json& map) { map = WithTileSetFile(map, "../tileset/crumblix.tsx"); },
       "the tile set file \"../tileset/crumblix.tsx\" is not a JSON tile set (.tsj or .json)"},
      {"a tile set file that is not there",
       [](json& map) { map = WithTileSetFile(map, "../tileset/other.tsj"); },
       "the tile set file \"../tileset/other.tsj\" cannot be read"},
      {"a tile set file outside the tile set folder",
       [](json& map) { map = WithTileSetFile(map, "../tileset/../Levels/1.json"); },
       "the tile set file \"../tileset/../Levels/1.json\" must lie in the levels' tile set folder"},
      {"a tile set file that is not JSON",
       [](json& map) { map = WithTileSetFile(map, "../tileset/broken.tsj"); },
       "the tile set file \"../tileset/broken.tsj\" is not valid JSON"},
  };
  // broken.tsj can be read but stops in the middle of its list, which sets it apart from
  // other.tsj, which the reader does not know. crumblix.tsx is not here either, yet its expected
  // message is about the format, so the name's ending has to be judged before the file is read.
  TileSetFileReader files = FilesFrom({{"crumblix.tsj", TileSetFileText()}, {"broken.tsj", "{\"tiles\": ["}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh map for each case, as change edits it in place.
    json map = RichLevel().EditorForm();
    c.change(map);
    Loaded loaded = Load(map, files);
    EXPECT_FALSE(loaded.ok);
    // Only a part is searched for, so the message may say more around it, such as which file it
    // concerns.
    EXPECT_NE(loaded.error.find(c.problem), std::string::npos) << loaded.error;
  }
}

// The path is written by whoever wrote the level file: only plain names below the folder.
TEST(LevelEditorFormsTest, TileSetFilesAreNamedOnlyInsideTheTileSetFolder) {
  // A name is expected only for a path that starts with ../tileset/ and goes on in plain parts.
  // sets/../crumblix.tsj would end up inside the folder and is refused all the same: any part that
  // is empty, a dot or two dots rules the path out, and so does a backslash, which some platforms
  // treat as a separator.
  const std::pair<const char*, std::optional<std::string>> paths[] = {
      {"../tileset/crumblix.tsj", "crumblix.tsj"},
      {"../tileset/sets/winter.tsj", "sets/winter.tsj"},
      {"crumblix.tsj", std::nullopt},
      {"/etc/crumblix.tsj", std::nullopt},
      {"../../tileset/crumblix.tsj", std::nullopt},
      {"../tileset/../../secret.tsj", std::nullopt},
      {"../tileset/sets/../crumblix.tsj", std::nullopt},
      {"../tileset/./crumblix.tsj", std::nullopt},
      {"../tileset//crumblix.tsj", std::nullopt},
      {"../tileset/", std::nullopt},
      {"../tileset/..\\crumblix.tsj", std::nullopt},
  };
  for (const auto& [path, name] : paths) {
    EXPECT_EQ(LevelTileSet::NameInTileSetFolder(path), name) << path;
  }
}

// The game's own loading reads a tile set file from the tile-set folder beside the level's.
TEST(LevelEditorFormsTest, ATileSetFileIsReadFromTheFolderBesideTheLevels) {
  // Uses real files in place of the in-memory reader, to cover finding the folder and reading from
  // it.
  crumblix_test::ScratchFolder scratch;
  ASSERT_TRUE(engine::files::WriteFileAtomically(scratch / "tileset" / "crumblix.tsj", TileSetFileText()));
  json map = WithTileSetFile(RichLevel().EditorForm(), "../tileset/crumblix.tsj");
  // Only the path of 5.json matters here: the test never writes that file, and FolderOf derives
  // the tileset folder beside Levels from it. The map itself is handed to Load directly.
  TileSetFileReader files = LevelTileSet::FilesIn(LevelTileSet::FolderOf(scratch / "Levels" / "5.json"));
  Loaded loaded = Load(map, files);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  // The comparison load has its tile set embedded, so equal fields show that the file on disk
  // supplied the same tiles.
  EXPECT_EQ(loaded.fields, Load(RichLevel().map()).fields);
}

}  // namespace
}  // namespace game
