/*
 * Fastens a weapon to a limb and then runs its cycle once per physics step. `InitWeapon` claims
 * the limb, poses and hinges the weapon and stores the holder; until then `FixedUpdate` only
 * lowers its counters and runs the cooldown hook. Afterwards pushing the stick far enough arms the
 * weapon, and letting go fires it through `activePower`, which reloads the cooldown counter that
 * holds back the next arming.
 */
#include "match/combat/StandardWeaponCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/health/CharHP.h"
#include "match/combat/CollisionWeapon.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void StandardWeaponCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                                    int NumTeam, int equipedPart) {
  PartEquipped = equipedPart;
  if (!playdirPl || !attachedMembre) {
    Log::Warn(gameObject()->name, ": no holder or limb to fasten to; weapon removed");
    Destroy(gameObject());
    return;
  }
  PlayerDirection& pd = *playdirPl;
  // Claimed before the weapon is posed, hinged or bound to the holder, so a refusal has none of
  // that to undo.
  if (!ClaimLimbSlot({pd.main1eq, pd.main2eq, pd.pied1eq, pd.pied2eq}, equipedPart, limbClaim)) {
    // The limb already holds a weapon: this one goes and touches nothing on the holder.
    Log::Info(gameObject()->name, ": limb slot ", equipedPart, " already taken; weapon removed");
    Destroy(gameObject());
    return;
  }
  numTeam = NumTeam;
  // Posed on the limb before the hinge is made, so the hinge keeps that pose as its rest.
  Vec3 limb = attachedMembre->transform()->position();
  transform()->SetPosition(Vec3{limb.x, limb.y, transform()->position().z});
  transform()->SetEulerZ(attachedMembre->rotation() + holdAngle);
  if (hj) hj->SetConnectedBody(attachedMembre);
  rbAttached = attachedMembre;
  playDir = playdirPl;
  BindHitDetectors(NumTeam, playdirPl);
  TypeWeapon = variance;
  int layer = WeaponLayerOf(NumTeam);
  // A team outside 0 to 3 gives -1, and the object then keeps the layer it has.
  if (layer >= 0) gameObject()->SetLayer(layer);
  gameObject()->SetActive(true);
  OnInitWeapon();
}

void StandardWeaponCont::BindHitDetectors(int team, PlayerDirection* holder) {
  for (CollisionWeapon* c : colWeap) {
    if (!c) continue;
    c->teamEffect = team;
    c->ChangeExplosMask(holder);
    c->PlayerBout2 = holder;
  }
}

void StandardWeaponCont::Start() {
  StartGame = kWeaponCycle.startDelay;
  if (powerCount > 1) AbilityActive = DrawPower();
  OnSceneStart();
}

void StandardWeaponCont::OnSceneStart() {
  if (SpriteRenderer* i = Indicator()) i->color = ReadyColor();
}

Color StandardWeaponCont::ReadyColor() const {
  if (powerCount > 1 && colSch) return colSch->At(AbilityActive, Color::white());
  return weapData ? weapData->colAt(AbilityActive) : Color::white();
}

int StandardWeaponCont::DrawPower() {
  int p = Random::Global().Range(0, powerCount);
  Log::Debug(gameObject()->name, ": power ", p, " drawn");
  return p;
}

ABILITY_CLASS* StandardWeaponCont::AbilityFor(int n) const {
  // A number outside the list or a null slot falls through to `DashAttack`, which may itself be
  // null, so callers check the result.
  if (n >= 0 && n < static_cast<int>(Abilities.size()) && Abilities[static_cast<size_t>(n)])
    return Abilities[static_cast<size_t>(n)];
  return DashAttack;
}

void StandardWeaponCont::OnCooldownStep() {
  // Tests for exactly 0 because the counter runs on below it; a looser test would draw again on
  // every idle step. The counter starts at 0 and is lowered before this call, so nothing is drawn
  // before the first firing.
  if (TimeAbilityActive != 0) return;
  if (powerCount > 1) AbilityActive = DrawPower();
  if (SpriteRenderer* i = Indicator()) i->color = ReadyColor();
}

void StandardWeaponCont::StickPush() {
  if (Rb && maniement != 0) Rb->AddForce(direction * (maniement * Time::fixedDeltaTime()));
}

void StandardWeaponCont::FixedUpdate() {
  --StartGame;
  --TimeAbilityActive;
  OnCooldownStep();
  if (!playDir) return;  // not fastened yet
  direction = playDir->direction;
  // Comes before the waiting check, so the stick still moves the weapon during the start delay and
  // the cooldown.
  StickPush();
  float s = direction.sqrMagnitude();
  // Both counters were lowered above, so a delay of 100 holds back 99 steps and the 100th can arm.
  bool waiting = TimeAbilityActive > 0 || StartGame > 0;
  if (waiting) return;
  // A squared length of 0.2 is a push of about 0.45. Once armed, a weaker push neither fires nor
  // disarms; firing waits for a stick at exactly zero with the touch ended.
  if (s >= kWeaponCycle.armSqrLength) AbilityEnabled = true;
  if (AbilityEnabled && s == 0 && !playDir->JoystickTouch) {
    activePower(ReleasePower(), numTeam);
    AbilityEnabled = false;
  }
}

void StandardWeaponCont::activePower(int numAbility, int /*NumTeam*/) {
  RefereeLink::countAbility(playDir);
  AbilityActive = numAbility;
  int d = DataIndexFor(numAbility);
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->CooldownAt(d) : 0;
  if (SpriteRenderer* i = Indicator()) i->color = cooldownColor;
  if (ABILITY_CLASS* ab = AbilityFor(numAbility))
    ab->activated(weapData ? weapData->ActiveDurationAt(d) : 0, playDir, AbilityNumberFor(numAbility), numTeam);
  else
    Log::Debug(gameObject()->name, ": no ability for power ", numAbility);
}

}  // namespace game
