/*
 * Sets up two fighters with health, teams and optional weapons in a headless world, and lets a
 * test land a hit by handing a detector a hand-built contact. Strike calls the collision handler
 * directly, so the bodies need not touch and no physics step runs.
 */
#include "support/WeaponDuel.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/ImpactBurst.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"

namespace testsupport {

using namespace game;

FighterWorldOptions WeaponDuel::Options(float spacing) {
  FighterWorldOptions o;
  o.fighters = 2;
  o.spacing = spacing;
  return o;
}

WeaponDuel::WeaponDuel(WeaponDuelOptions o) : world(Options(o.spacing)), team(o.teams) {
  // The manager exists because Options leaves gameManager at its default of true.
  world.manager()->HealthBar = true;  // health counts in this match
  for (int i = 0; i < 2; ++i) {
    PlayerDirection* p = world.fighter(i);
    if (!p->ImpactDedic) p->ImpactDedic = Instantiate(kImpactBurstPrefab);
    hp[static_cast<size_t>(i)] = p->GetComponent<CharHP>();
    if (hp[static_cast<size_t>(i)]) hp[static_cast<size_t>(i)]->InitPlayer(team[static_cast<size_t>(i)], 1);
    const std::string& prefab = o.prefabs[static_cast<size_t>(i)];
    // An empty prefab name gives that fighter no weapon.
    if (!prefab.empty())
      weapon[static_cast<size_t>(i)] = WeaponKit::Give(prefab, p, team[static_cast<size_t>(i)], o.slot);
  }
}

Collision2D WeaponDuel::ContactWith(Rigidbody2D* part, Vec2 point) {
  Collision2D c;
  // The struck part supplies collider, body and object alike, so the contact names that exact
  // limb.
  c.collider = part->GetComponent<Collider2D>();
  c.rigidbody = part;
  c.gameObject = part->gameObject();
  c.contacts.push_back({point, {0, 1}, 0});
  return c;
}

void WeaponDuel::Strike(CollisionWeapon* detector, Rigidbody2D* part, Vec2 point) {
  detector->OnCollisionEnter2D(ContactWith(part, point));
}

}  // namespace testsupport
