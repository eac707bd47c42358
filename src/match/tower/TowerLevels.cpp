// The tower's 205 stages, 41 groups of 5. Each group ends with a bigger opponent; later
// groups add a second-hand weapon and then a foot weapon. Written out by rule so that every
// stage differs and the list is easy to retune.
#include <cstdio>

#include "match/tower/LevelData.h"

namespace game {

namespace {
struct TowerTuning {
  int stages = 205;
  int weaponCount = 45;              // weapon numbers 1..45
  int secondHandFromGroup = 3;       // stages 3 and 4 of these groups get a second-hand weapon
  int footFromGroup = 6;             // the last stage of these groups gets a foot weapon
  int bigBossFromGroup = 20;         // last stage size 'H' (2) from here on, 'h' (1.5) before
  int groupsPerBotLevel = 8;         // bot level digit grows every so many groups, at most 2
  const char* palette = "0123456789ABCDEFabcdef";  // the 22 colour codes
};
constexpr TowerTuning kTower{};

std::string MakeRecord(int b) {
  const int g = b / 5, s = b % 5;
  const int n = 22;
  char primary = kTower.palette[(g * 5 + 3) % n];
  char secondary = kTower.palette[(g * 7 + s * 3 + 11) % n];
  std::string colour = {primary, primary, secondary, secondary, primary, primary,
                        secondary, secondary, primary, secondary, 'F'};
  int hand = 1 + (b * 13) % kTower.weaponCount;
  int second = (s >= 3 && g >= kTower.secondHandFromGroup) ? 1 + (b * 7 + 5) % kTower.weaponCount : 0;
  int foot = (s == 4 && g >= kTower.footFromGroup) ? 1 + (b * 11 + 9) % kTower.weaponCount : 0;
  int accessory = s == 4 ? 2 + g % 20 : 1;
  char size = s == 4 ? (g >= kTower.bigBossFromGroup ? 'H' : 'h') : (s == 3 ? 'o' : (s == 0 ? 'g' : 'n'));
  int level = g / kTower.groupsPerBotLevel < 2 ? g / kTower.groupsPerBotLevel : 2;
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s-%02d-%02d-%02d-%02d-1-%c-%d-%02dTower %d-%d", colour.c_str(), hand, second,
                foot, accessory, size, level, b % 41, g + 1, s + 1);
  return buf;
}
}  // namespace

const LevelData& TowerLevels() {
  static const LevelData data = [] {
    LevelData d;
    for (int b = 0; b < kTower.stages; ++b) d.levels.push_back(MakeRecord(b));
    return d;
  }();
  return data;
}

}  // namespace game
