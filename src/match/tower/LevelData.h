#pragma once
// Level records of the tower mode: a short text packing an opponent at fixed positions.
#include <string>
#include <vector>

namespace game {

/// A list of level records (the tower's list holds one per stage).
struct LevelData {
  std::vector<std::string> levels;
};

/// One decoded level record.
struct LevelRecord {
  std::string colour;  // 11 colour-code characters
  int weaponHand = 0;  // weapon numbers, 0 none
  int weaponSecond = 0;
  int weaponFoot = 0;
  int accessory = 0;
  float size = 0;
  int botLevel = 0;  // read, not applied
  int map = 0;       // read, then replaced by a random arena
  std::string name;
};

/// Digit character as a number: '1'..'9' give 1..9, anything else (also '0') 0; times ratio.
int charToInt(char c, int ratio = 1);
/// Size letter: H 2, M 3, g 0.75, h 1.5, l 0.5, m 2.5, n 1, o 1.25; any other 0.
float charToFloat(char c);
/// Decodes a record. A short record reads its missing characters as absent (0, size 0).
LevelRecord DecodeLevelRecord(const std::string& data);

/// The tower's records, stages 0 to 204.
const LevelData& TowerLevels();

}  // namespace game
