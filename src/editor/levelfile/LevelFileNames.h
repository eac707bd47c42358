#pragma once
// The names written into level files and the place they are kept. Fixed for good: a renamed
// entry makes every stored level unreadable.

namespace game::LevelFileNames {

// The record's classes and members, in file order.
inline constexpr const char* kSaveDataClass = "SaveData";
inline constexpr const char* kTiles = "tiles";
inline constexpr const char* kTileDataClass = "TileData";
inline constexpr const char* kId = "id";
inline constexpr const char* kScale = "scale";
inline constexpr const char* kPosition = "position";
inline constexpr const char* kRotation = "rotation";
// The members of the serialised list of rows: items, count, change counter.
inline constexpr const char* kListItems = "_items";
inline constexpr const char* kListSize = "_size";
inline constexpr const char* kListVersion = "_version";
// The code library the classes live in, and the type names that carry it.
inline constexpr const char* kLibrary = "stickduel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kListClassPrefix = "System.Collections.Generic.List`1";
inline constexpr const char* kTileArrayType = "TileData[]";

// Where the files go: a folder of the data folder, one file per level.
inline constexpr const char* kFolder = "levels";
inline constexpr const char* kExtension = ".lvl";

}  // namespace game::LevelFileNames

namespace game {

/// `TileData.id`: the kind of a placed element, the index of its template.
namespace TileKind {
enum Value : int {
  kPlain = 0,
  kLooseBlock = 1,
  kSurface = 2,
  kBreakable = 3,
  kBlinking = 4,
  kShrinking = 5,
  kStill = 6,
  kLeavesGround = 7,
  kMovingPlatformA = 8,
  kMovingPlatformB = 9,
  kSwinging = 10,
  kStill2 = 11,
  kConnected = 12,
  kWheel = 13,
  kFixed = 14,
  kCommand = 15,
  kCommandDrivenA = 16,
  kCommandDrivenB = 17,
  kMove = 18,
  kRotateA = 19,
  kRotateB = 20,
  kStop = 21,
  kSpawnPoint = 22,
  kBlinkingOtherPhase = 23,
  kLooseGround = 24,
  kWaterChoice = 25,
  kSkyBottom = 26,
  kSkyTop = 27,
};
inline constexpr int kCount = 28;
}  // namespace TileKind

}  // namespace game
