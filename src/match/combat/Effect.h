#pragma once
// Binds an effect template, authored for team 0, to the fighter and team that fired it:
// layers, hit detectors, damage areas, effectors and colours. Other components of the
// effect read it for their owner, team and linked body.
#include <array>
#include <vector>

#include "match/combat/EFFECT_CLASS.h"

namespace eng {
class AreaEffector2D;
class PointEffector2D;
}  // namespace eng

namespace game {

class CollisionWeapon;
class ColisionAera;
class COLOR_WEAPON;

class Effect : public EFFECT_CLASS {
 public:
  std::vector<GameObject*> GameObjlayer;
  std::vector<CollisionWeapon*> colWeap;
  std::vector<ColisionAera*> colAera;
  std::vector<AreaEffector2D*> areaEff;
  std::vector<PointEffector2D*> PointEff;
  std::vector<COLOR_WEAPON*> colTeam;
  int teamEffect = 0;
  Ref<PlayerDirection> playDir;
  Ref<Rigidbody2D> rbLink;

  void Init(Rigidbody2D* rbLinked, PlayerDirection* playdirPl, int Team) override;
  /// The side rule for one kind of layer (L0..L3 of teams 0..3) applied to a collider mask.
  int MaskEffect(int maskCopie, int pl1, int pl2, int pl3, int pl4) const;

  /// The same rule for any team: "owner only" and "all but the owner" masks, written as for
  /// team 0, are turned to `team`; any other mask is left alone.
  static int MaskForTeam(int mask, int team, const std::array<int, 4>& layers);
  /// A layer of a team-0 template moved to `team`'s layer of the same kind.
  static int LayerForTeam(int layer, int team);
  /// The fighter that fired the effect `go` belongs to (its own or a parent's Effect), or null.
  static PlayerDirection* OwnerOf(const GameObject* go);
};

}  // namespace game
