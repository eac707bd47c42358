#pragma once
// What every weapon's prefab and set-up are made of: the weapon root and its hinge to the limb,
// shape sprites, hit detectors from one definition, and one call that hands a weapon to a fighter.
#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "match/combat/WeaponData.h"
#include "match/common/GameCommon.h"

namespace eng {
class CircleCollider2D;
class HingeJoint2D;
class Rigidbody2D;
}  // namespace eng

namespace game {

class CollisionWeapon;
class InstanteProjectil;
class PlayerDirection;
class WEAPON_CLASS;
struct ArmeObject;

/// The limb slot a weapon is held in (the numbers `InitWeapon` takes as `equipedPart`).
enum class WeaponSlot : int {
  FirstHand = 0,
  SecondHand = 1,
  FirstFoot = 2,
  SecondFoot = 3,
  BothHands = 4,
  BothFeet = 5,
};

/// The weapon's own body; every template is authored for team 0.
struct WeaponRootDef {
  const char* name = "Weapon";
  float mass = 1.f;         // kg
  float angularDrag = 1.f;  // 1/s
  float linearDrag = 0.f;   // 1/s
  float gravityScale = 1.f;
};

/// The hinge that fastens the weapon to its limb; `InitWeapon` connects it.
struct LimbHingeDef {
  Vec2 anchor{};           // on the weapon, local units
  Vec2 connectedAnchor{};  // on the limb, local units
  bool useLimits = true;
  float limit = 30.f;      // degrees either way of the rest pose
};

/// A hit detector: damage, knock-back powers by kind of part struck, sounds.
struct HitDetectorDef {
  float damage = 0.f;  // health per hit before the part factor
  float chocWeapon = 0.f, chocHead = 0.f, chocLimb = 0.f, chocSmallLimb = 0.f;
  float reHitDelay = 30.f;  // physics steps before the same body can be hit again
  bool attackOnlyEnemy = false;
  std::shared_ptr<const ArmeObject> sounds;
};

/// A round projectile of a shooting weapon's pool.
struct ShotDef {
  const char* name = "Shot";
  float mass = 0.05f;    // kg
  float radius = 0.07f;  // units
  float gravityScale = 0.f;
  float damage = 0.f;  // health per hit before the part factor
  float choc = 0.f;    // knock-back power on every kind of part
  int layer = Layers::kWeapon[0];
};

/// What `MakeShot` built.
struct ShotParts {
  GameObject* go = nullptr;
  Rigidbody2D* rb = nullptr;
  CircleCollider2D* collider = nullptr;
  CollisionWeapon* hit = nullptr;
};

/// A plain pooled shot (an automatic fire): its projectiles, pool length, push and recoil.
struct PooledShotDef {
  ParticleConteneurRef shots;  // entry 0 the projectile
  int pool = 0;
  float speed = 0;   // impulse of a shot
  float recoil = 0;  // units/s of the recoil move on the weapon body; 0 for none
  const char* clip = "shot";
  float volume = 1.f;
};

/// A part of a weapon drawn for a stick pointing right, and its local x there.
struct MirroredPart {
  Transform* t = nullptr;
  float restX = 0;
};

namespace WeaponKit {

/// The root object: weapon tag and team-0 weapon layer, with a dynamic body.
GameObject* MakeRoot(Scene& s, const WeaponRootDef& def);
/// A hinge on `root`, connected to no limb yet.
HingeJoint2D* AddLimbHinge(GameObject* root, const LimbHingeDef& def);
/// A child object under `parent` drawing `shape` in `color` at `order`, at local `pos`; it
/// carries the weapon tag and layer so team recolouring and layer moves reach it.
SpriteRenderer* AddSprite(Scene& s, Transform* parent, const char* name, Sprite shape, Color color, int order,
                          Vec2 pos = {}, float eulerZ = 0.f);
/// A hit detector on `go` striking with body `member`.
CollisionWeapon* AddHitDetector(GameObject* go, Rigidbody2D* member, const HitDetectorDef& def);
/// A projectile template written for team 0: weapon tag, a fast (continuously checked) body, a
/// circle collider and a hit detector that strikes every other side's bodies only.
ShotParts MakeShot(Scene& s, const ShotDef& def);
/// An `InstanteProjectil` on `root` firing from `muzzle` and recoiling `body`, switched off
/// until it fires; the template's pool is checked.
InstanteProjectil* AddPooledShot(GameObject* root, Rigidbody2D* body, Transform* muzzle, const PooledShotDef& def);
/// Turns a weapon drawn for a stick pointing right to the side of stick x `x`: the hinge's
/// anchor x (`hingeX` at rest) and each part's local x take the sign of `x`. At exactly 0
/// nothing changes and it returns false.
bool MirrorToStick(float x, HingeJoint2D* hj, float hingeX, std::initializer_list<MirroredPart> parts);
/// Moves `weapon` so that its hinge's anchor, rather than its centre, sits on the limb.
void PlaceAnchorOnLimb(Transform* weapon, const HingeJoint2D* hj, const Rigidbody2D* limb);
/// For a weapon held by a handle that carries the hinge: brings the handle's grip onto the
/// limb's hold, then moves the handle (the hinge's object) out of the weapon to the weapon's
/// parent, so that it hangs from the hand rather than from the weapon it carries.
void HoldByHandle(Transform* weapon, HingeJoint2D* hj, const Rigidbody2D* limb);
/// A second piece of a two-piece weapon (one per hand): a child of `root` with the weapon tag,
/// the team-0 weapon layer and its own body of `mass` kg.
GameObject* AddSecondPiece(Scene& s, GameObject* root, const char* name, float mass, float angularDrag);
/// Fastens a two-piece weapon, piece i to hand i of `holder`: piece 1 leaves the weapon for its
/// parent (each piece then moves on its own) on the weapon's layer; each piece turns to its
/// hand and its grip goes onto the hand's hold before its hinge is connected. A missing hand
/// leaves that piece's hinge off. Returns the hands (null where missing).
std::array<Rigidbody2D*, 2> HoldOnePerHand(Transform* weapon, const PlayerDirection& holder,
                                           const std::array<Rigidbody2D*, 2>& pieces,
                                           const std::array<HingeJoint2D*, 2>& hinges);
/// The clips of the usual blade: one clash, three hits (synthesised on first use).
std::shared_ptr<const ArmeObject> BladeSounds();
/// The hit values of a weapon's own tuning (its `damage` and four `choc*` fields), with the
/// blade sounds: what most hand weapons' hit detectors take.
template <class Tuning>
HitDetectorDef BladeHits(const Tuning& k) {
  return {.damage = k.damage,
          .chocWeapon = k.chocWeapon,
          .chocHead = k.chocHead,
          .chocLimb = k.chocLimb,
          .chocSmallLimb = k.chocSmallLimb,
          .sounds = BladeSounds()};
}
/// The burst push of `hit` (its holder's, taken at set-up): `force` N over `radius` units.
void SetKnockBack(CollisionWeapon* hit, float force, float radius);
/// Shows indicator object `n` alone; any other number hides them all.
void ShowOnly(std::span<GameObject* const> indicators, int n);

/// `limbs[i]`, or null past the end (a fighter without that limb).
Rigidbody2D* LimbAt(const std::vector<Rigidbody2D*>& limbs, size_t i);
/// `t`'s position at depth `z` (a null transform is the origin).
inline Vec3 AtDepth(const Transform* t, float z) {
  const Vec3 p = t ? t->position() : Vec3{};
  return Vec3{p.x, p.y, z};
}
/// The set-up shared by weapons held in one hand and drawn with the other (bow, crossbow): the
/// drawing hand's arm and forearms, the weld to the holding hand, the indicator's rest x and its
/// power colour, and the holding hand's hinge kept within ±`holdLimit` for the rest of the match.
template <class DrawnBow>
void SetUpDrawnBow(DrawnBow& w, float holdLimit) {
  w.BrasCorrection = w.rbAttached;
  const auto& pd = *w.playDir;
  const size_t draw = w.PartEquipped == 0 ? 1 : 0;  // the hand the weapon is not held in
  w.Bras = LimbAt(pd.mainsR, draw);
  w.AvantBras = LimbAt(pd.BrasR, draw);
  w.AvantBras2 = LimbAt(pd.BrasR, 1 - draw);
  if (auto* j = w.fj.get()) j->SetConnectedBody(w.rbAttached);
  if (w.spIndic) {
    w.posspIndic = w.spIndic->transform()->localPosition().x;
    if (w.weapData) w.spIndic->color = w.weapData->colAt(w.AbilityActive);
  }
  if (auto* h = w.rbAttached->template GetComponent<HingeJoint2D>()) {
    h->SetLimits({-holdLimit, holdLimit});
    h->SetUseLimits(true);
  }
}
/// The holder's limb for `slot` (the first of a pair for the two-limb slots), or null.
Rigidbody2D* SlotLimb(const PlayerDirection* holder, WeaponSlot slot);
/// Makes weapon `prefab` and fastens it to `limb` of `holder` for `team` in limb slot
/// `equipedPart`. Null when the prefab has no controller or the limb slot refused it.
WEAPON_CLASS* Fasten(const std::string& prefab, PlayerDirection* holder, int team, Rigidbody2D* limb,
                     int equipedPart);
/// The same, with the limb read from the slot.
WEAPON_CLASS* Give(const std::string& prefab, PlayerDirection* holder, int team,
                   WeaponSlot slot = WeaponSlot::FirstHand);
template <typename T>
T* Give(const std::string& prefab, PlayerDirection* holder, int team, WeaponSlot slot = WeaponSlot::FirstHand) {
  return dynamic_cast<T*>(Give(prefab, holder, team, slot));
}

}  // namespace WeaponKit

}  // namespace game
