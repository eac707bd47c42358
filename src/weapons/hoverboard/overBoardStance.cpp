/*
 * Runs one switch at a time as an enabled component: activated flips the stance and prepares the
 * joints, FixedUpdate pulls the board step by step, and CompleteMount or finishBoardReturn
 * disables the component again. That enabled flag is what overBoardCont checks before it holds or
 * rides, so each way out has to clear it. What a mount changes (ankle limits, leg scripts,
 * balance, mass, layer, hit values) is undone partly when the return starts and partly when the
 * board arrives. A switch that takes too long is forced through the same finishing step.
 */
#include "weapons/hoverboard/overBoardStance.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "weapons/hoverboard/overBoardCont.h"

namespace game {

void overBoardStance::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

Vec2 overBoardStance::unitDirection(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  // Coinciding points have no direction, so a fixed one is returned. The result has length 1 at
  // any distance, which makes the pull forces constant.
  if (d.sqrMagnitude() == 0) return {1, 0};
  return Vec2::Rotate({1, 0}, Vec2::SignedAngle({1, 0}, d));
}

Rigidbody2D* overBoardStance::FirstHand() const {
  return playDir ? WeaponKit::LimbAt(playDir->mainsR, 0) : nullptr;
}

Vec2 overBoardStance::MountTarget() const {
  if (!playDir || !playDir->rb2 || !playDir->AvanceCorps) return overC && overC->rbBoard ? overC->rbBoard->position() : Vec2{};
  const Vec2 p = playDir->rb2->position();
  const Vec2 q = playDir->AvanceCorps->position();
  // With the torso at (0, 2) and the pelvis at (0, 1.5), the target is (0, -0.5): five times the
  // torso-to-pelvis step, so it follows the body's tilt.
  return p + (q - p) * kStanceSwitch.targetReach;
}

bool overBoardStance::LegsInPlace() const {
  if (!playDir || !playDir->AvanceCorps) return false;
  const float pelvis = playDir->AvanceCorps->rotation();
  // Wrapped: -179 and 179 are 2 degrees apart, and so are 10 and 370.
  auto near = [&](const Rigidbody2D* b) {
    // A missing limb counts as in place, so it cannot hold up the mount.
    return !b || std::fabs(Mathf::DeltaAngle(b->rotation(), pelvis)) < kStanceSwitch.mountAngle;
  };
  for (size_t i = 0; i < 2; ++i)
    if (!near(WeaponKit::LimbAt(playDir->PiedsR, i)) || !near(WeaponKit::LimbAt(playDir->JambesR, i))) return false;
  return true;
}

void overBoardStance::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int /*TeamAb*/) {
  if (!overC || !playdirPl) return;
  playDir = playdirPl;
  time = timeAb;
  TotalTime = static_cast<float>(timeAb);
  PowerHit = playDir->dirPower;
  SetEnabled(true);
  elapsed_ = 0;
  if (!FirstTime) {
    // The foot hinges are looked up on the first use and kept, so the switch stays tied to that
    // holder's feet.
    for (size_t i = 0; i < 2; ++i) {
      Rigidbody2D* foot = WeaponKit::LimbAt(playDir->PiedsR, i);
      hj[i] = foot ? foot->GetComponent<HingeJoint2D>() : nullptr;
    }
    FirstTime = true;
  }
  overC->stance = !overC->stance;
  timeLaunch = 0;
  megaLauch = false;
  if (overC->stance)
    StartMount();
  else
    StartReturn();
  // Goes off again in CompleteMount, StepReturn or TimeOut; finishBoardReturn leaves that to its
  // callers.
  if (telep) telep->SetEnabled(true);
}

void overBoardStance::SetBoardLimits(JointAngleLimits2D l) {
  for (size_t i = 0; i < 2; ++i) {
    boardLimits[i] = l;
    if (HingeJoint2D* j = overC->boardHinges[i].get()) j->SetLimits(l);
  }
}

void overBoardStance::SetFootLimits(bool saved) {
  for (size_t i = 0; i < 2; ++i) {
    HingeJoint2D* j = hj[i].get();
    if (!j) continue;
    if (saved) {
      // The ankles get back what they had before the first mount.
      if (!footSaved_) continue;
      j->SetLimits(footLimits[i]);
      j->SetUseLimits(footUsedLimits_[i]);
      continue;
    }
    if (!footSaved_) {
      footLimits[i] = j->limits();
      footUsedLimits_[i] = j->useLimits();
    }
    j->SetUseLimits(true);
    j->SetLimits(kStanceSwitch.rigidAnkle);
  }
  // Set after the loop so that both ankles are saved in the first mount; set inside it, the second
  // would be skipped. Later mounts keep the first saved values, so the rigid limits can never be
  // stored as the originals.
  if (!saved) footSaved_ = true;
}

void overBoardStance::StartMount() {
  const auto& k = kStanceSwitch;
  PlayerDirection& pd = *playDir;
  if (CharHP* hp = pd.CharData) hp->ParalyseReverseTimer(k.paralyse, false);
  if (Rigidbody2D* b = overC->rbBoard; b && pd.AvanceCorps)
    b->SetRotation(pd.AvanceCorps->rotation() + kHoverboard.boardTurn);
  SetFootLimits(false);
  SetBoardLimits(k.mountBoardLimits);
  for (size_t i = 0; i < 2 && i < pd.jambes.size(); ++i) legs_.Take(pd.jambes[i]);
  // Both hinges go off so that the pull can move the board freely; CompleteMount turns them on
  // again at the feet.
  for (auto& j : overC->boardHinges)
    if (HingeJoint2D* h = j.get()) h->SetEnabled(false);
  if (source && overC->application[overBoardCont::kMounting])
    source->PlayOneShot(overC->application[overBoardCont::kMounting], k.mountVolume);
}

void overBoardStance::StartReturn() {
  const auto& k = kStanceSwitch;
  PlayerDirection& pd = *playDir;
  Rigidbody2D* board = overC->rbBoard;
  Rigidbody2D* hand = FirstHand();
  if (board) {
    // Torso and head must both spin faster than 400 deg/s, in either direction, for the strong
    // throw along the aim. Otherwise the impulse points at the hand and grows with distance: 3
    // units away gives 30.
    const bool spinning = pd.rb2 && pd.tete && std::fabs(pd.rb2->angularVelocity()) > k.spinThrow &&
                          std::fabs(pd.tete->angularVelocity()) > k.spinThrow;
    if (spinning) {
      megaLauch = true;
      board->SetVelocity({});
      board->AddForce(pd.dirPower * k.throwImpulse, ForceMode2D::Impulse);
    } else if (hand) {
      board->AddForce((hand->position() - board->position()) * k.returnImpulse, ForceMode2D::Impulse);
    }
    if (hand) board->SetRotation(hand->rotation());
  }
  // Hinge 0 is set up for the hand while it is still off, and finishBoardReturn enables it on
  // arrival. Hinge 1 stays off until the next mount completes.
  if (HingeJoint2D* h = overC->boardHinges[0].get(); h && hand) {
    h->SetConnectedBody(hand);
    h->SetUseLimits(true);
    h->SetAnchor(k.boardHandAnchor);
    h->SetConnectedAnchor(k.handGrip);
  }
  for (auto& j : overC->boardHinges)
    if (HingeJoint2D* h = j.get()) h->SetEnabled(false);
  legs_.GiveBack(playDir);
  balance_.GiveBack(playDir);
  removeContactSol();
}

void overBoardStance::SlowDown() {
  Rigidbody2D* b = overC->rbBoard;
  // Damps rather than clamps: above 30 units/s (the root of 900) the speed is divided by 1.1 each
  // step, so 40 goes 36.4, 33.1, 30.05, 27.3 and is then left alone.
  if (b && b->velocity().sqrMagnitude() > kStanceSwitch.maxSpeedSqr) b->SetVelocity(b->velocity() / kStanceSwitch.slowDivisor);
}

// The time-out tests enabled() because the step just run may have finished the switch: a mount
// that completes on step 150 is kept, not undone. It also ends switches whose step returns early
// for want of a board, pelvis or hand.
void overBoardStance::FixedUpdate() {
  if (!overC || !playDir) {
    SetEnabled(false);
    return;
  }
  --time;
  ++elapsed_;
  if (overC->stance)
    StepMount();
  else
    StepReturn();
  // Past the time-out a switch that has not finished ends holding, so that no fighter is left
  // without its legs or its board.
  if (enabled() && elapsed_ >= kStanceSwitch.timeOut) TimeOut();
}

void overBoardStance::StepMount() {
  const auto& k = kStanceSwitch;
  PlayerDirection& pd = *playDir;
  Rigidbody2D* board = overC->rbBoard;
  if (!board || !pd.AvanceCorps) return;
  const Vec2 target = MountTarget();
  board->AddForce(unitDirection(target, board->position()) * k.pullForce);
  SlowDown();
  const float pelvis = pd.AvanceCorps->rotation();
  board->MoveRotation(pelvis + kHoverboard.boardTurn);
  for (size_t i = 0; i < 2; ++i) {
    if (Rigidbody2D* b = WeaponKit::LimbAt(pd.JambesR, i)) b->MoveRotation(pelvis);
    if (Rigidbody2D* b = WeaponKit::LimbAt(pd.PiedsR, i)) b->MoveRotation(pelvis);
  }
  // Both tests must hold in the same step: limbs within 20 degrees of the pelvis and the board
  // within about 2.2 units of the target. Hinging earlier would jerk the feet towards the board.
  if (LegsInPlace() && (board->position() - target).sqrMagnitude() < k.mountReachSqr) CompleteMount();
}

void overBoardStance::CompleteMount() {
  const auto& k = kStanceSwitch;
  PlayerDirection& pd = *playDir;
  for (size_t i = 0; i < 2; ++i) {
    HingeJoint2D* h = overC->boardHinges[i].get();
    Rigidbody2D* foot = WeaponKit::LimbAt(pd.PiedsR, i);
    if (!h || !foot) continue;
    h->SetConnectedBody(foot);
    h->SetUseLimits(true);
    h->SetAnchor({0, i == 0 ? -k.boardFootAnchor : k.boardFootAnchor});
    h->SetConnectedAnchor({0, k.footSole});
    h->SetEnabled(true);
  }
  setContactSol();
  for (size_t i = 0; i < 2 && i < pd.corps.size(); ++i) balance_.Take(pd.corps[i]);
  if (Rigidbody2D* b = overC->rbBoard) b->SetMass(k.ridingMass);
  // Ends the switch: Switching() turns false and overBoardCont starts riding.
  SetEnabled(false);
  if (telep) telep->SetEnabled(false);
  if (Transform* jet = overC->jet) {
    jet->gameObject()->SetActive(true);
    if (overC->ps) overC->ps->Play();
  }
  setRidingHitValues();
  const bool right = pd.dirPower.x > 0;
  if (SpriteRenderer* sp = overC->spOverboard) {
    sp->flipX = false;
    sp->flipY = pd.dirPower.x < 0;
  }
  // Chosen once from the aim at mounting and kept until the board is back in hand, so swinging the
  // aim across the vertical during a ride does not mirror the pose or the bar.
  overC->droite = right;
  if (Transform* jet = overC->jet) {
    jet->SetLocalPosition(Vec3{0, right ? k.jetAt : -k.jetAt, jet->localPosition().z});
    jet->SetLocalEulerZ(right ? 0.f : 180.f);
  }
  overC->time = 0;
  if (source && overC->application[overBoardCont::kArrived])
    source->PlayOneShot(overC->application[overBoardCont::kArrived], k.arrivedRideVolume);
}

void overBoardStance::StepReturn() {
  const auto& k = kStanceSwitch;
  Rigidbody2D* board = overC->rbBoard;
  Rigidbody2D* hand = FirstHand();
  if (!board || !hand) return;
  const Vec2 h = hand->position();
  board->AddForce(unitDirection(h, board->position()) * k.returnForce);
  ++timeLaunch;
  const float d = (board->position() - h).sqrMagnitude();
  // A normal return is caught within about 2.6 units. A strong throw is caught within about 3.2,
  // but no sooner than its 21st step; without that wait it could be caught while still leaving.
  if ((d < k.arriveSqr && !megaLauch) || (d < k.arriveThrownSqr && megaLauch && timeLaunch > k.thrownMinSteps)) {
    finishBoardReturn();
    if (telep) telep->SetEnabled(false);
    return;
  }
  SlowDown();
}

void overBoardStance::TimeOut() {
  Log::Info(gameObject()->name, ": stance switch timed out; the board goes back to the hand");
  // Read before stance is cleared, since only a failed mount needs the extra undoing below.
  const bool mounting = overC->stance;
  overC->stance = false;
  Rigidbody2D* board = overC->rbBoard;
  Rigidbody2D* hand = FirstHand();
  if (mounting) {
    // Undo the mount: the return's hand hinge, the legs back, the weapon layer.
    if (HingeJoint2D* h = overC->boardHinges[0].get(); h && hand) {
      h->SetConnectedBody(hand);
      h->SetUseLimits(true);
      h->SetAnchor(kStanceSwitch.boardHandAnchor);
      h->SetConnectedAnchor(kStanceSwitch.handGrip);
    }
    legs_.GiveBack(playDir);
    removeContactSol();
  }
  // Placed on the hand with the hand's velocity and no spin, the board does not snap across the
  // gap when the hinge comes on.
  if (board && hand) {
    board->SetPosition(hand->position());
    board->SetVelocity(hand->velocity());
    board->SetAngularVelocity(0);
  }
  finishBoardReturn();
  if (telep) telep->SetEnabled(false);
}

// Shared end of a normal return and a time-out. Callers have already set stance to false and
// pointed hinge 0 at the hand; here the board is turned to the hand's angle before that hinge is
// enabled.
void overBoardStance::finishBoardReturn() {
  const auto& k = kStanceSwitch;
  if (!overC) return;
  Rigidbody2D* board = overC->rbBoard;
  if (Rigidbody2D* hand = FirstHand(); hand && board) board->SetRotation(hand->rotation());
  if (HingeJoint2D* h = overC->boardHinges[0].get()) h->SetEnabled(true);
  if (SpriteRenderer* sp = overC->spOverboard) sp->flipY = true;
  // Only what the switch itself switched off comes back on.
  balance_.GiveBack(playDir);
  if (board) board->SetMass(k.heldMass);
  SetFootLimits(true);
  SetBoardLimits(k.heldBoardLimits);
  legs_.GiveBack(playDir);
  if (overC->ps) overC->ps->Stop();
  overC->unCrask();
  SetEnabled(false);
  overC->rbGrab = nullptr;
  overC->tG = false;
  overC->droite = true;
  overC->mega = false;
  if (source && overC->application[overBoardCont::kArrived])
    source->PlayOneShot(overC->application[overBoardCont::kArrived], k.arrivedHandVolume);
}

// Writes the same five fields of the same detector that crask saves and unCrask restores. A
// further field changed here needs an entry in Saved too, or it would keep its riding value after
// the return.
void overBoardStance::setRidingHitValues() {
  const auto& k = kStanceSwitch;
  CollisionWeapon* c = overC && !overC->colWeap.empty() ? overC->colWeap[0] : nullptr;
  if (!c) return;
  c->DAMAGE = k.ridingDamage;
  c->chocpowerWeapon = k.ridingChocWeapon;
  c->chocpowerTete = k.ridingChoc;
  c->chocpowerMember = k.ridingChoc;
  c->chocpowerSmallMember = k.ridingChoc;
}

void overBoardStance::setContactSol() {
  gameObject()->SetLayer(WEAPON_CLASS::AbilityLayerOf(gameObject()->layer()));
}

void overBoardStance::removeContactSol() {
  gameObject()->SetLayer(WEAPON_CLASS::WeaponLayerFromAbility(gameObject()->layer()));
}

}  // namespace game
