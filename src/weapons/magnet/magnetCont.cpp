#include "weapons/magnet/magnetCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

magnetCont::magnetCont() { powerCount = 3; }

void magnetCont::OnInitWeapon() {
  AbilityActive = DrawPower();
  if (sp) sp->color = ReadyColor();
  if (spWeap && colTeam) spWeap->color = colTeam->At(numTeam, spWeap->color);
}

// The power was drawn at set-up; the scene start only sets the delay.
void magnetCont::Start() { StartGame = kWeaponCycle.startDelay; }

void magnetCont::StickPush() {
  if (hj && hj->enabled()) StandardWeaponCont::StickPush();
}

void magnetCont::FixedUpdate() {
  StandardWeaponCont::FixedUpdate();
  // Straight up or down keeps the last side.
  if (direction.x == 0) return;
  const bool left = direction.x < 0;
  if (sp) sp->flipY = left;
  if (spWeap) spWeap->flipY = left;
}

void magnetCont::activePower(int numAbility, int NumTeam) {
  Log::Debug(gameObject()->name, ": power ", numAbility, " fired");
  StandardWeaponCont::activePower(numAbility, NumTeam);
}

}  // namespace game
