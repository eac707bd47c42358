#pragma once
// Turns the four fighters the match scene holds into this match's fighters: team and type,
// empty places removed, person or bot control, and each fighter's weapon made and fastened.
#include <array>
#include <string>
#include <vector>

#include "match/common/GameCommon.h"
#include "match/state/StoreKeys.h"

namespace eng {
class TextMesh;
class Rigidbody2D;
}

namespace game {

class GameManager;
class PlayerDirection;
class CharHP;
class BotAi;
class zert1;

struct WeaponChooseTuning {
  Vec3 labelOffset{0, 2, 0};         // score label above the head
  Vec3 labelOffsetPlace2{-2, -5, 0};  // place 2's label, added to the above
  Vec3 miniGameLabel0{-13.64f, 7.54f, 0};
  Vec3 miniGameLabel1{18.78f, 7.54f, 0};
  std::array<Color, 4> teamColors{Color{0, 0.8f, 1}, Color{1, 0.8f, 0}, Color{0.3f, 1, 0.3f}, Color{1, 0.3f, 1}};
};
inline constexpr WeaponChooseTuning kWeaponChoose{};

class weaponChoose : public Component {
 public:
  GameManager* gManag = nullptr;
  /// Weapon templates (prefab names): weapon number n uses entry n - 1. Defaults to the table.
  std::vector<std::string> weapon;
  std::array<GameObject*, 4> player{};
  std::array<PlayerDirection*, 4> playDir{};
  std::array<CharHP*, 4> PlayersChar{};
  std::array<TextMesh*, 4> score{}, scoreOutline{};
  /// Person control of each place (disabled in the scene).
  std::array<Component*, 4> humanCont{};
  std::array<BotAi*, 4> BotCont{};
  int numPlayer = 0;
  GameObject* JoystickCanvas = nullptr;
  std::vector<bool> weaponLocks;
  std::vector<bool> weapRandom;
  std::vector<int> weaponAvailable;
  int unlockedWeapon = 0;
  zert1* tower = nullptr;
  /// Template index chosen for each place, -1 none (read by the bots).
  int Choose1 = -1, Choose2 = -1, Choose3 = -1, Choose4 = -1;
  /// The weapons made, by place (main weapon first); for tests and the match.
  std::array<std::vector<GameObject*>, 4> made;

  weaponChoose();
  void Start() override;

  /// Builds the random pool from the stored flags.
  void InitWeapon();
  /// Template index for a chosen weapon number, or -1 for none.
  int weapSel(int SelectWeap);
  /// Makes weapon template `index` under place `place` and fastens it to `limb`.
  GameObject* MakeWeapon(int place, int index, Rigidbody2D* limb, int equipedPart);

 private:
  bool IndexUsable(int index) const;
  /// A tower extra weapon by its number (1-based); skipped with a log line when unusable.
  void MakeExtra(int place, int number, Rigidbody2D* limb, int equipedPart);
};

}  // namespace game
