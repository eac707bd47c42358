/*
 * Runs the fighter's per-step record: arm stun decay, extra fall force, stance changes, the ground
 * timer and stick-driven movement. Feet reload ColTime, and this step counts it down and derives
 * DirectionHaut from it. The fall force reads DirectionHaut before it is updated, so it acts on
 * the previous step's ground state. Stance changes go through setStanding, which keeps GoUp and
 * GoDown opposite.
 */
#include "match/fighter/PlayerDirection.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/fighter/Equilibre.h"
#include "match/state/GameManager.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/Pied.h"

namespace game {

void PlayerDirection::Awake() {
  if (GameObject* m = Find(GameManager::kObjectName)) SkinChoose = m->GetComponent<GameManager>();
  if (!SkinChoose) SkinChoose = GameManager::instance.get();
}

void PlayerDirection::Start() {
  PauseCherche = 1;
  ability = 1;
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
  if (AiMaster) AI = true;
}

// With no settings object, gravity is on and the energy shield is off.
bool PlayerDirection::GravityOn() const { return SkinChoose ? SkinChoose->Gravity : true; }
bool PlayerDirection::EnergyShieldOn() const { return SkinChoose ? SkinChoose->EnergyShield : false; }

void PlayerDirection::FixedUpdate() {
  const auto& k = kPlayerDirection;
  stunBras /= k.stunBrasDecay;
  --PowerWeapon;
  --Charge;

  // The longer the fighter stays off the ground, the harder it falls.
  if (DirectionHaut == 0 && GravityOn()) {
    // Growth starts from the 9.81 left by the ground timer: after 50 airborne steps the force is
    // 9.81 + 50 * 0.3 = 24.81.
    GravityForce += k.gravityStep;
    if (AvanceCorps) AvanceCorps->AddForce({0, -GravityForce});
  }

  if (!EnergyShieldOn()) {
    // Tests the raw stick, because direction has unit length even for a slight push. Dropping
    // needs a recent contact, while standing up again does not.
    if (directionJoy.y < k.dropStickY && GoUp && ColTime > k.dropColTime)
      setStanding(false);
    else if (directionJoy.y >= k.dropStickY && GoDown)
      setStanding(true);
  }

  if (ColTime >= 1) {
    DirectionHaut = 1;
    if (GravityOn()) GravityForce = k.groundGravity;
    --ColTime;
  } else {
    DirectionHaut = 0;
  }

  // A stunBras of 5 decays to 3.57, 2.55, 1.82, 1.30 and 0.93, so the stick moves the body again
  // on the fifth step.
  if (stunBras <= 1 && direction != Vec2{} && rb) {
    rb->MovePosition(rb->position() + direction * (speed * PauseCherche * Time::fixedDeltaTime()));
    if (AvanceCorps) rb->AddForce(AvanceCorps->velocity());
    ability = 1;
  }
}

void PlayerDirection::setStanding(bool standing) {
  const auto& k = kPlayerDirection;
  if (!corps.empty() && corps[0]) corps[0]->SetEnabled(standing);
  GoDown = !standing;
  GoUp = standing;
  // A disabled foot no longer counts its push down, so a haut left true would resume the push on
  // standing up.
  if (!standing)
    for (Pied* p : pieds)
      if (p) p->haut = false;
  // The bound is corps.size(), so feet and legs at higher indices are not switched.
  for (size_t i = 0; i < corps.size(); ++i) {
    if (i < pieds.size() && pieds[i]) pieds[i]->SetEnabled(standing);
    if (i < jambes.size() && jambes[i]) jambes[i]->SetEnabled(standing);
  }
  const float torso = standing ? k.torsoLimitStanding : k.torsoLimitDropped;
  const float hip = standing ? k.hipLimitStanding : k.hipLimitDropped;
  if (corp) corp->SetLimits({-torso, torso});
  if (jambesJ1) jambesJ1->SetLimits({-hip, hip});
  if (jambesJ2) jambesJ2->SetLimits({-hip, hip});

  // GoDownTime limits the push, not the stance: a second drop within 2 s still loosens the joints.
  if (!standing && !GoDownTime && ColTime > k.dropColTime) {
    if (tete) tete->AddForce(direction * k.dropPushHead, ForceMode2D::Impulse);
    if (corpsR) corpsR->AddForce(direction * k.dropPushTorso, ForceMode2D::Impulse);
    GoDownTime = true;
    Invoke("TimeRetriveGoDown", k.dropPushCooldown, [this] { TimeRetriveGoDown(); });
  }
}

void PlayerDirection::TimeRetriveGoDown() { GoDownTime = false; }

}  // namespace game
