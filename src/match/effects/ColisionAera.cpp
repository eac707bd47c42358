/*
 * Turns trigger and collision contacts into damage on the CharHP found on the touched part's
 * parent. Both contact handlers filter by side and then go through Hit, which plays a sound,
 * applies the damage and starts a pause by setting time and enabling the component. While time is
 * above zero further contacts are ignored. FixedUpdate counts it down, then disables the component
 * and brings the collider back.
 */
#include "match/effects/ColisionAera.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/Effect.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"

namespace game {

float ColisionAera::PartFactor(const GameObject* part) {
  if (!part) return 0;
  if (part->CompareTag(Tags::kSmallLimb)) return kColisionAera.smallLimbFactor;
  if (part->CompareTag(Tags::kLimb)) return kColisionAera.limbFactor;
  if (part->CompareTag(Tags::kHead)) return kColisionAera.headFactor;
  return 0;
}

AudioSource* ColisionAera::SharedSource() {
  GameObject* go = Find(kSharedSoundObject);
  return go ? go->GetComponent<AudioSource>() : nullptr;
}

float ColisionAera::DamageMult(const GameManager* gm) { return gm ? gm->damageMult : 1.f; }

void ColisionAera::Awake() { collidObj = GetComponent<Collider2D>(); }

void ColisionAera::LookUpState(GameManager* gm) {
  GameManag = gm;
  // Set even when gm is null, so OnEnable and Hit do not repeat a search that found nothing.
  getData = true;
  SideSwapForSurvival();
}

void ColisionAera::SideSwapForSurvival() {
  // Two persons in survival play on one side: the trap's blue hits become red ones.
  if (GameManag && GameManag->Survival && GameManag->TwoPlayerSurvival && ContactBlue) {
    ContactBlue = false;
    ContactRed = true;
  }
}

void ColisionAera::Start() {
  LookUpState(FindObjectOfType<GameManager>());
  if (Sound && !source) source = SharedSource();
}

void ColisionAera::OnEnable() {
  if (!getData) {
    GameObject* m = Find(GameManager::kObjectName);
    LookUpState(m ? m->GetComponent<GameManager>() : nullptr);
  }
  if (Sound && !source) source = SharedSource();
}

void ColisionAera::FixedUpdate() {
  // With time at 30, thirty steps bring it to 0 and the thirty-first ends the pause.
  if (time <= 0)
    enabscript();
  else
    time -= 1;
}

void ColisionAera::enabscript() {
  SetEnabled(false);
  if (collidObj) collidObj->SetEnabled(true);
}

bool ColisionAera::SidePasses(int layer) const {
  return (layer == Layers::kBody[0] && ContactBlue) || (layer == Layers::kBody[1] && ContactRed) ||
         (layer == Layers::kBody[2] && ContactGreen) || (layer == Layers::kBody[3] && ContactPurple);
}

bool ColisionAera::Hit(GameObject* part) {
  if (Sound && source) {
    const int r = Random::Global().Range(0, 3);
    source->PlayOneShot(r == 0 ? ColSound1 : (r == 1 ? ColSound2 : ColSound3), kColisionAera.soundVolume);
  }
  if (!getData) {
    GameObject* m = Find(GameManager::kObjectName);
    LookUpState(m ? m->GetComponent<GameManager>() : nullptr);
  }
  Transform* parent = part->transform()->parent();
  CharHP* hp = parent ? parent->gameObject()->GetComponent<CharHP>() : nullptr;
  if (!hp) return false;
  const float f = PartFactor(part);
  // A part without a known tag takes no damage, yet it still starts the pause and counts as a hit.
  if (f > 0) {
    // A DAMAGE of 0.2 on a limb with a multiplier of 1 gives 0.2 * 0.5 * 1 = 0.1.
    const float damage = DAMAGE * f * DamageMult(GameManag);
    RefereeLink::countDamage(Effect::OwnerOf(gameObject()), hp, damage);
    hp->ApplyDamage(damage);
  }
  time = DefaultTime;
  SetEnabled(true);
  return true;
}

void ColisionAera::OnTriggerEnter2D(Collider2D* c) {
  if (time > 0 || !c) return;
  GameObject* part = c->gameObject();
  const bool anyFlag = ContactBlue || ContactRed || ContactGreen || ContactPurple;
  const bool passing = part->layer() == Layers::kNothing || part->layer() == Layers::kPassing;
  // With no side flag set, a trigger accepts a part on any layer; the collision handler below then
  // still asks for a body layer.
  if (anyFlag && !SidePasses(part->layer()) && !(perceInvicible && passing)) return;
  // RemoveCollider set to true keeps the collider on after a hit, and only time holds back the
  // next one.
  if (Hit(part) && !RemoveCollider && collidObj) collidObj->SetEnabled(false);
}

void ColisionAera::OnCollisionEnter2D(const Collision2D& col) {
  if (time > 0 || !col.collider) return;
  GameObject* part = col.collider->gameObject();
  const bool anyFlag = ContactBlue || ContactRed || ContactGreen || ContactPurple;
  if (anyFlag ? !SidePasses(part->layer()) : !Layers::IsBodyLayer(part->layer())) return;
  Hit(part);
}

}  // namespace game
