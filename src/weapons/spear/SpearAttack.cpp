#include "weapons/spear/SpearAttack.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/spear/SpearCont.h"

namespace game {

void SpearAttack::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void SpearAttack::KeepRestAnchor() {
  if (spear && spear->hj) DefaultHinge = spear->hj->anchor();
}

Vec2 SpearAttack::Anchor() const { return spear && spear->hj ? spear->hj->anchor() : Vec2{}; }

void SpearAttack::SetAnchorY(float y) {
  // The connected anchor stays on the hand: moving this one slides the shaft through it.
  if (spear && spear->hj) spear->hj->SetAnchor(Vec2{0, y});
}

void SpearAttack::Push(float factor) {
  if (rbSpear) rbSpear->AddForce(PowerHit * (speedDash * factor * Time::fixedDeltaTime()));
}

void SpearAttack::StopHolder() {
  if (!playDir) return;
  if (playDir->rb2) playDir->rb2->SetVelocity({});
  if (playDir->AvanceCorps) playDir->AvanceCorps->SetVelocity({});
}

void SpearAttack::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int /*TeamAb*/) {
  const auto& k = kSpearAttack;
  playDir = playdirPl;
  time = timeAb;
  TotalTime = static_cast<float>(timeAb);
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  if (source && attack) source->PlayOneShot(attack);
  if (!FirstTime) {
    if (playDir && spear) {
      const bool firstHand = !playDir->mainsR.empty() && playDir->mainsR[0] == spear->rbAttached;
      const size_t arm = firstHand ? 0 : 1;
      if (arm < playDir->BrasR.size()) bras = playDir->BrasR[arm];
    }
    FirstTime = true;
  }
  avant = true;
  AvantArriere = false;
  StopHolder();
  holding_ = true;
  Push(k.startPush);
  SetAnchorY(Anchor().y + NewAnchorSpeed);
  Push(k.strokePush);
  AbilityMelee = numAbility == SpearThrust::kCharged;
  NewAnchorSpeed = NewAnchorSpeedReturn = AbilityMelee ? k.chargedStep : k.quickStep;
  Log::Debug(gameObject()->name, AbilityMelee ? ": charged thrust" : ": quick thrust");
  StopHolder();
}

void SpearAttack::FixedUpdate() {
  const auto& k = kSpearAttack;
  --time;
  if (time <= 0) SetEnabled(false);  // the rest of the step still runs
  const int T = static_cast<int>(TotalTime);
  if (time > T - k.aimSteps) Push(k.startPush);
  if (time == T - k.aimSteps) Freeze();
  // `holding_` only matters for a thrust cut short: its strokes stop with it.
  if (time > T - k.strokeSteps && holding_) {
    if (!AbilityMelee && time == T - k.quickSlowStep && playDir && playDir->rb2) {
      playDir->rb2->SetVelocity(playDir->rb2->velocity() * 0.5f);
      if (playDir->AvanceCorps) playDir->AvanceCorps->SetVelocity(playDir->rb2->velocity() * 0.5f);
    }
    if (AvantArriere) {
      SetAnchorY(Anchor().y - NewAnchorSpeedReturn / k.returnDivisor);
      avant = false;
    } else {
      SetAnchorY(Anchor().y + NewAnchorSpeed);
      Push(k.strokePush);
      if (!avant) {
        if (source && attack) source->PlayOneShot(attack);
        avant = true;
      }
    }
    const float y = Anchor().y;
    if (y > (AbilityMelee ? k.chargedReach : k.quickReach)) {
      AvantArriere = true;
      StopHolder();
    }
    if (y < k.backTurn) {
      AvantArriere = false;
      StopHolder();
    }
  }
  if (time == T - k.strokeSteps) Release();
  if (!AbilityMelee && time > T - k.strokeSteps && holding_) Push(k.strokePush);
}

void SpearAttack::Freeze() {
  // Only a freeze added here is lifted again; one that was there already stays.
  if (rbSpear && !rbSpear->freezeRotation()) {
    rbSpear->SetFreezeRotation(true);
    frozeSpear_ = true;
  }
  if (Rigidbody2D* arm = bras.get(); arm && !arm->freezeRotation()) {
    arm->SetFreezeRotation(true);
    frozeArm_ = true;
  }
}

void SpearAttack::Release() {
  if (!holding_) return;
  holding_ = false;
  if (spear && spear->hj) spear->hj->SetAnchor(DefaultHinge);
  if (frozeSpear_ && rbSpear) rbSpear->SetFreezeRotation(false);
  if (Rigidbody2D* arm = bras.get(); arm && frozeArm_) arm->SetFreezeRotation(false);
  frozeSpear_ = frozeArm_ = false;
}

void SpearAttack::OnDisable() {
  // A thrust cut short (a running time under the stroke steps, or the weapon going) must not
  // leave the arm frozen or the spear out.
  Release();
}

}  // namespace game
