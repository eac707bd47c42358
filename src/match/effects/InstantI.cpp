/*
 * Start records the pose once and picks a layer from the owner's team; OnDisable restores that
 * pose, and does nothing before the first Start has recorded one.
 */
#include "match/effects/InstantI.h"

#include "match/combat/Effect.h"
#include "match/combat/StandardWeaponCont.h"

namespace game {

// An Effect takes precedence over a weapon when both are found.
int InstantI::OwnerTeam() const {
  if (auto* e = gameObject()->GetComponentInParent<Effect>()) return e->teamEffect;
  if (auto* w = gameObject()->GetComponentInParent<StandardWeaponCont>()) return w->numTeam;
  return -1;
}

void InstantI::Start() {
  if (!FirstApp) {
    InitPose = transform()->localPosition();
    InitRot = transform()->eulerZ();
    FirstApp = true;
  }
  // The owner's side, whichever team it is on.
  const int team = OwnerTeam();
  // The team indexes the layer tables, so only 0 to 3 may pass.
  if (team < 0 || team > 3) {
    Log::Debug(gameObject()->name, ": no owner team; layer ", gameObject()->layer(), " kept");
    return;
  }
  const auto t = static_cast<size_t>(team);
  gameObject()->SetLayer(weapon ? Layers::kWeapon[t] : Layers::kBody[t]);
}

void InstantI::OnDisable() {
  if (!FirstApp) return;
  transform()->SetLocalPosition(InitPose);
  transform()->SetEulerZ(InitRot);
}

}  // namespace game
