#include "weapons/shield/ShieldGrow.h"

#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void ShieldGrow::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int /*TeamAb*/) {
  Begin(timeAb, playdirPl, grow);
  Rigidbody2D* hand = Hand();
  Bras.reset();
  if (playdirPl && hand) {
    const auto& hands = playdirPl->mainsR;
    const size_t side = !hands.empty() && hands[0] == hand ? 0 : 1;
    if (side < playdirPl->BrasR.size()) Bras = playdirPl->BrasR[side];
  }
  // Fired again while swollen it only starts its time again: one growth, one shrink.
  if (!grown_) Swell();
}

void ShieldGrow::Swell() {
  grown_ = true;
  transform()->SetLocalScale(transform()->localScale() * ExpandRatio);
  if (rbshield) {
    restDrag_ = rbshield->drag();
    rbshield->SetDrag(kShieldGrow.grownDrag);
  }
  // Only the rotation is frozen, and only where it was free: whatever else holds these bodies
  // (a stun, the fighter's own locks) is theirs to keep and to release.
  locked_.clear();
  Rigidbody2D* body = playDir ? playDir->AvanceCorps : nullptr;
  for (Rigidbody2D* rb : {rbshield, Hand(), Bras.get(), body}) {
    if (!rb || rb->freezeRotation()) continue;
    rb->SetFreezeRotation(true);
    locked_.emplace_back(rb);
  }
}

void ShieldGrow::Shrink() {
  grown_ = false;
  if (rbshield) rbshield->SetDrag(restDrag_);
  if (ExpandRatio != 0) transform()->SetLocalScale(transform()->localScale() / ExpandRatio);
  for (auto& r : locked_)
    if (Rigidbody2D* rb = r.get()) rb->SetFreezeRotation(false);
  locked_.clear();
}

void ShieldGrow::FixedUpdate() {
  --time;
  if (time <= 0) {
    SetEnabled(false);
    if (grown_) Shrink();
  }
  // The charge also runs on the last step of a growth shorter than it.
  if (rbshield && static_cast<float>(time) > TotalTime - static_cast<float>(kShieldGrow.chargeSteps))
    rbshield->MovePosition(rbshield->position() + PowerHit * (speedDash * Time::fixedDeltaTime()));
}

}  // namespace game
