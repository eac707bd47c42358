/*
 * Turns damage, falls and timed effects into changes of a fighter's health, control and body. Hits
 * and the fall check both end in ApplyDamage, which settles the new health and, at zero or below,
 * hands over to the survival hook or to Die. Die cuts control at once and leaves the body's
 * removal to two delayed steps. Stun, growth and paralysis each change something now and schedule
 * the call that undoes it; the death and stun flags tell those later calls, and other components,
 * what has to stay off.
 */
#include "match/health/CharHP.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/TournateState.h"
#include "match/combat/WEAPON_CLASS.h"
#include "match/health/barre.h"
#include "match/health/congelation.h"

namespace game {

void CharHP::Start() {
  gManag = GameManager::instance;
  if (!gManag) gManag = FindObjectOfType<GameManager>();
  // Matches without health bars take no ordinary damage (a hazard above the kill line still kills).
  if (gManag && !gManag->HealthBar && !gManag->Survival) damRedu = 0;
  const bool editor = gManag && gManag->Mode == GameMode::kEditor;
  // The editor's fighter is not registered as a target, so the referee's count covers real matches
  // alone.
  if (!editor && playerData) RefereeLink::addTarget(playerData);
  gameObject()->GetComponentsInChildren(deathColliders_, true);
  gameObject()->GetComponentsInChildren(deathBodies_, true);
  gameObject()->GetComponentsInChildren(deathSprites_, true);
}

void CharHP::InitPlayer(int Team, int Type) {
  TeamP = Team;
  // Teams 0 to 3 index the layer tables. With another team the bodies go to layer 0 and bout keeps
  // the layer it had.
  if (Team >= 0 && Team <= 3) {
    const size_t t = static_cast<size_t>(Team);
    if (bout) bout->SetLayer(Layers::kWeapon[t]);
    for (Rigidbody2D* rb : allRb)
      if (rb) rb->gameObject()->SetLayer(Layers::kBody[t]);
  } else {
    for (Rigidbody2D* rb : allRb)
      if (rb) rb->gameObject()->SetLayer(0);
  }
  if (colWeap) WeaponLink::initOwnHitDetector(colWeap, TeamP, playerData);
  if (playerData) {
    playerData->Team = TeamP;
    playerData->Type = Type;
  }
}

void CharHP::FixedUpdate() {
  // The editor's try-out fighter never dies, so its fall would be 'ended' at every step.
  if (death || mapEditor || !corps || corps->position().y >= kCharHP.fallOutY) return;
  Log::Info("CharHP: ", gameObject()->name, " fell out of the arena");
  // Twice the kill damage is 30, above the limit of 15, so the fall kills even where damRedu is 0.
  ApplyDamage(kCharHP.killDamage * 2);
}

void CharHP::ApplyDamage(float damage) {
  // A NaN stored in Hp would fail every later comparison and stay there, so such damage is dropped
  // before it reaches the sum.
  if (!std::isfinite(damage)) {
    Log::Warn("CharHP: ignored a damage of ", damage, " on ", gameObject()->name);
    return;
  }
  // With Hp 1 and damRedu 0.8, a damage of 0.5 leaves 0.6. The limit is strict: exactly 15 is
  // still reduced like an ordinary hit, while anything above it gives -1 directly.
  float h = damage > kCharHP.killDamage ? -1.f : Hp - damRedu * damage;
  // This also catches the -1 of a killing blow, so with mapEditor set the death branches below are
  // not reached.
  if (h < kCharHP.editorHealFloor && mapEditor) h = 1.f;
  Hp = h;
  if (!bot && barreHp) barreHp->ChangeHP(h);
  // Healing past full ends here: Hp 0.9 with a damage of -0.3 gives 1.2, which is stored as 1.
  if (Hp > 1.f) {
    Hp = 1.f;
    return;
  }
  // Exactly 0 counts as dead. The death test keeps a second hit from counting the match and
  // scheduling the death steps again; a bot's health may reach zero without any death being run
  // here.
  if (Hp > 0.f || death || bot) return;
  if (Survival) {
    // Set before the hook runs, so that damage arriving during it stops at the check above.
    death = true;
    ModeLink::survivalDeath();
    return;
  }
  if (gManag && gManag->Mode == GameMode::kEditor) return;
  Die();
}

void CharHP::Die() {
  SetScriptsEnabled(false);
  death = true;
  // Survival deaths leave before the match count, the referee and the delayed steps.
  if (gManag && gManag->Survival) return;
  // Matches played: re-read so a count stored elsewhere in this run is not lost; it stays
  // within what the start-up reader accepts (0 up to the top of the int range).
  const int played = Mathf::AddSaturated(std::max(Prefs::GetInt(Keys::kMatchesPlayed, 0), 0), 1);
  if (gManag) gManag->nombreParty = played;
  Prefs::SetInt(Keys::kMatchesPlayed, played);
  Prefs::Save();
  int left = 0;
  // Without playerData the count stays 0, and the delayed steps below are not scheduled.
  if (playerData) left = RefereeLink::removeTarget(playerData);
  if (auto* weapon = gameObject()->GetComponentInChildren<WEAPON_CLASS>(true))
    weapon->SetEnabled(false);
  if (left >= 1) {
    // Both delays run from the death: colliders go after 3 s, physics and pictures after 6 s, so
    // the body lies without colliders for 3 s in between.
    Invoke("DeathStep1", kCharHP.deathStep1Delay, [this] { DeathStep1(); });
    Invoke("DeathStep2", kCharHP.deathStep2Delay, [this] { DeathStep2(); });
  }
}

void CharHP::SetScriptsEnabled(bool on) {
  for (Component* c : scriptRemove)
    if (c) c->SetEnabled(on);
}

void CharHP::stunAct(float time) {
  SetScriptsEnabled(false);
  Invoke("RemoveStun", time, [this] { RemoveStun(); });
  // While this flag is up, the end of a freeze and TakenOff leave the scriptRemove components off,
  // because RemoveStun gives them back.
  stun = true;
}

void CharHP::RemoveStun() {
  // A fighter that died meanwhile keeps its control off.
  if (Hp > 0 && !death) SetScriptsEnabled(true);
  stun = false;
}

void CharHP::StunTurnante(float time) {
  if (stunTurn) stunTurn->ActivStun(time);
}

void CharHP::congelat(int time) {
  if (congel) congel->ActivCongel(time);
}

void CharHP::ScaleBodies(float factor) {
  for (Rigidbody2D* rb : gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) {
    GameObject* go = rb->gameObject();
    // Weapons keep their size: only bodies without the weapon tag are scaled.
    if (go->CompareTag(Tags::kWeapon)) continue;
    Transform* t = go->transform();
    t->SetLocalScale(t->localScale() * factor);
  }
}

void CharHP::Bigger() {
  // The threshold leaves alone the 0 that Start sets in matches without health bars; raising it to
  // 0.8 would make the fighter vulnerable there.
  if (damRedu > 0.1f) damRedu = kCharHP.grownDamRedu;
  if (playerData) playerData->speed *= kCharHP.grownSpeedFactor;
  ScaleBodies(kCharHP.growScale);
}

void CharHP::BiggerReverse() {
  if (damRedu > 0.1f) damRedu = 1.f;
  if (playerData) playerData->speed /= kCharHP.grownSpeedFactor;
  // The inverse factor undoes the growth: 1.5 times 1/1.5 returns to the first size, apart from
  // rounding.
  ScaleBodies(1.f / kCharHP.growScale);
}

void CharHP::BiggerReverseTimer(float time) {
  // Each growth needs its own shrink: the calls are not counted, so none may replace another.
  Invoke("BiggerReverse", time, [this] { BiggerReverse(); });
}

void CharHP::ParalyseReverseTimer(float times, bool stopVel) {
  Invoke("ParalyseReverse", times, [this] { ParalyseReverse(); });
  for (Rigidbody2D* rb : gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) {
    // This locks rotation but not position, so limbs stop turning while the body can still fall or
    // be pushed; stopVel also cancels the motion it had.
    rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    if (stopVel) rb->SetVelocity({0, 0});
  }
}

void CharHP::ParalyseReverse() {
  for (Rigidbody2D* rb : gameObject()->GetComponentsInChildren<Rigidbody2D>(true))
    rb->SetConstraints(RigidbodyConstraints2D::None);
}

void CharHP::DeathStep1() {
  // Gathered again because the children may have changed since Start; the old list could miss a
  // new collider or point to one that is gone.
  gameObject()->GetComponentsInChildren(deathColliders_, true);
  for (Collider2D* c : deathColliders_) c->SetEnabled(false);
}

void CharHP::DeathStep2() {
  gameObject()->GetComponentsInChildren(deathBodies_, true);
  for (Rigidbody2D* rb : deathBodies_) rb->SetSimulated(false);
  gameObject()->GetComponentsInChildren(deathSprites_, true);
  for (SpriteRenderer* sr : deathSprites_) {
    // Body parts lose just their renderer and their objects stay active. Other pictures, such as
    // those of held items, are switched off with their whole object.
    if (Layers::IsBodyLayer(sr->gameObject()->layer()))
      sr->SetEnabled(false);
    else
      sr->gameObject()->SetActive(false);
  }
}

}  // namespace game
