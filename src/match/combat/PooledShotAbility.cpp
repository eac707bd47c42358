/*
 * Common base for abilities that fire from a fixed set of reusable projectiles. CommonStart
 * records the firing, enables stepping and, the first time, builds the pool; derived abilities
 * then choose a slot and launch it. An inactive projectile counts as free, so hiding one returns
 * it to the pool. FixedUpdate counts the ability down and disables it.
 */
#include "match/combat/PooledShotAbility.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void PooledShotAbility::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void PooledShotAbility::FixedUpdate() {
  // Runs before the count, so a time of 3 gives three active steps, and 0 still gives one.
  OnActiveStep();
  --time;
  if (time <= 0) {
    SetEnabled(false);
    // Called once stepping is off, so an override finds the ability already disabled.
    OnTimeUp();
  }
}

bool PooledShotAbility::PoolTemplateReady(int numAbility) const {
  const std::string name = gameObject() ? gameObject()->name : std::string("?");
  if (bullets.empty()) {
    Log::Error(name, ": shot pool has no slot");
    return false;
  }
  // Checks the one entry asked for and only logs; the pool is left untouched.
  const std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
  if (prefab.empty() || !PrefabExists(prefab)) {
    Log::Error(name, ": no projectile template at entry ", numAbility, " ('", prefab, "')");
    return false;
  }
  return true;
}

Rigidbody2D* PooledShotAbility::Bullet(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(bullets.size())) return nullptr;
  return bullets[static_cast<size_t>(slot)].get();
}

// An empty slot is not idle, so it is never picked for firing.
bool PooledShotAbility::IsIdle(const Rigidbody2D* b) { return b && !b->gameObject()->activeSelf(); }

int PooledShotAbility::FirstIdle() const {
  for (int i = 0; i < static_cast<int>(bullets.size()); ++i)
    if (IsIdle(Bullet(i))) return i;
  return -1;
}

void PooledShotAbility::CommonStart(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb,
                                    const AudioClip* clip, float volume, Transform* poolParent, bool switchOffBuilt) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playdirPl ? playdirPl->dirPower : Vec2{};
  SetEnabled(true);
  numAb = numAbility;
  TeamAbi = TeamAb;
  if (source && clip) source->PlayOneShot(clip, volume);
  // Comes last because the build reads numAb, playDir and TeamAbi. The projectiles are therefore
  // bound to the holder and team of the first activation.
  if (!FirstTime) BuildPool(poolParent, switchOffBuilt);
}

std::string PooledShotAbility::TemplateFor(int /*slot*/) const {
  return ListPrefabEffect ? ListPrefabEffect->At(numAb) : std::string();
}

void PooledShotAbility::BuildPool(Transform* parent, bool switchOffBuilt) {
  if (FirstTime) return;
  // Set before the loop, so a slot that fails to build stays empty and is not retried.
  FirstTime = true;  // later activations never rebuild, whatever their ability number
  Vec3 at = parent ? parent->position() : Vec3{};
  for (size_t i = 0; i < bullets.size(); ++i) {
    const std::string prefab = TemplateFor(static_cast<int>(i));
    if (prefab.empty()) {
      Log::Warn(gameObject()->name, ": no projectile template for slot ", i, " (entry ", numAb, "); it stays empty");
      continue;
    }
    GameObject* go = Instantiate(prefab, at, 0, parent);
    if (!go) continue;
    // Null when the projectile has no body; the object still exists and is bound below, but Bullet
    // returns null for its slot.
    bullets[i] = go->GetComponent<Rigidbody2D>();
    if (!bullets[i]) Log::Warn(gameObject()->name, ": projectile '", prefab, "' has no body");
    if (auto* e = go->GetComponent<EFFECT_CLASS>()) e->Init(rb.get(), playDir.get(), TeamAbi);
    if (passOwnWeapon) PassOwnWeapon(go, static_cast<int>(i));
    OnPoolObjectBuilt(go, static_cast<int>(i));
    // Hidden last, after binding and the build hook have run on it.
    if (switchOffBuilt) go->SetActive(false);
  }
}

void PooledShotAbility::PassOwnWeapon(GameObject* projectile, int slot) {
  Collider2D* own = projectile->GetComponent<Collider2D>();
  if (!own) return;
  if (Rigidbody2D* w = rb.get())
    for (Collider2D* c : w->gameObject()->GetComponents<Collider2D>()) Physics2D::IgnoreCollision(own, c);
  // Lower slots are already built, so pairing with them covers each pair once: slot 2 is paired
  // with 0 and 1.
  for (int i = 0; i < slot; ++i)
    if (Rigidbody2D* mate = Bullet(i))
      if (auto* c = mate->GetComponent<Collider2D>()) Physics2D::IgnoreCollision(own, c);
}

void PooledShotAbility::LaunchAlongAim(Rigidbody2D& b, const Transform& muzzle, Vec2 aim, float speed,
                                       const ShotAim& how, bool clearVelocity) {
  Transform* t = b.transform();
  const float rot = how.DirArme ? muzzle.eulerZ() + how.defaultRot : Mathf::Atan2Deg(aim.y, aim.x) + how.defaultRot;
  const Vec3 m = muzzle.position();
  // The offset turns with the shot. Aiming along (0, 1) with defaultRot 90 gives rot 180, so an
  // offset of (1, 0) lands at (-1, 0) from the muzzle.
  const Vec2 p = Vec2{m.x, m.y} + Vec2::Rotate(how.defaultpos, rot);
  t->SetPosition(p);
  t->SetEulerZ(rot);
  if (clearVelocity) b.SetVelocity({});
  b.gameObject()->SetActive(true);
  // The shot's own axes are taken from the pose just set: the body may not have synced yet.
  const Vec2 push = how.DirArme    ? Vec2::Rotate(Vec2{how.xRatioRel, how.yRatioRel} * speed, rot)
                    : how.alongAim ? aim * speed
                                   : aim * -speed;
  b.AddForce(push, ForceMode2D::Impulse);
}

void PooledShotAbility::RecoilMove(Vec2 dir, float perSecond) {
  // Moves by one step's share: 50 per second with a 0.02 s step and a unit direction is 1 unit.
  if (Rigidbody2D* r = rb.get()) r->MovePosition(r->position() + dir * (perSecond * Time::fixedDeltaTime()));
}

}  // namespace game
