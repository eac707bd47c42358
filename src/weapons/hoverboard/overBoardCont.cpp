/*
 * Keeps the board's energy and, each physics step, either recharges it while held or spends it on
 * posing and pushing the rider. A use goes to the stance switch unless one is already running; the
 * switch flips stance and, while enabled, suspends both Hold and Ride. Energy ties the parts
 * together: it gates thrust, ticks and drag, sizes the bar and drops on weapon contacts. The hit
 * detector's values are saved at set-up so that the switch can overwrite them for a ride and
 * restore them afterwards.
 */
#include "weapons/hoverboard/overBoardCont.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/common/RefereeLink.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/hoverboard/overBoardStance.h"

namespace game {

namespace {
bool IsBodyPart(const GameObject* go) {
  return go && (go->CompareTag(Tags::kHead) || go->CompareTag(Tags::kLimb) || go->CompareTag(Tags::kSmallLimb));
}
}  // namespace

overBoardCont::overBoardCont() { limbClaim = LimbClaim::BothHands; }

void overBoardCont::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

// The switch's enabled flag is the whole state: it goes on in activated and off when the switch
// completes or times out.
bool overBoardCont::Switching() const { return StanceSwitch && StanceSwitch->enabled(); }

void overBoardCont::OnInitWeapon() {
  const std::vector<Rigidbody2D*>& hands = playDir->mainsR;
  if (hands.size() < 2) Log::Warn(gameObject()->name, ": the holder has fewer than two hands");
  for (size_t i = 0; i < 2; ++i)
    if (HingeJoint2D* j = boardHinges[i].get(); j && i < hands.size() && hands[i]) j->SetConnectedBody(hands[i]);
  crask();
}

void overBoardCont::OnSceneStart() {
  droite = true;
  if (bar) bar->color = ReadyColor();
}

// Must run while the detector still holds its normal values; during a ride it would save the
// riding ones, and unCrask would then restore those.
void overBoardCont::crask() {
  const CollisionWeapon* c = colWeap.empty() ? nullptr : colWeap[0];
  if (!c) return;
  data.resize(kSavedCount, 0.f);
  data[kDamage] = c->DAMAGE;
  data[kChocWeapon] = c->chocpowerWeapon;
  data[kChocHead] = c->chocpowerTete;
  data[kChocMember] = c->chocpowerMember;
  data[kChocSmallMember] = c->chocpowerSmallMember;
}

void overBoardCont::unCrask() {
  CollisionWeapon* c = colWeap.empty() ? nullptr : colWeap[0];
  if (!c || data.size() < kSavedCount) return;
  c->DAMAGE = data[kDamage];
  c->chocpowerWeapon = data[kChocWeapon];
  c->chocpowerTete = data[kChocHead];
  c->chocpowerMember = data[kChocMember];
  c->chocpowerSmallMember = data[kChocSmallMember];
}

void overBoardCont::reactiveCC() {
  if (boardCollider) boardCollider->SetEnabled(true);
}

void overBoardCont::PauseCollider() {
  if (!boardCollider) return;
  boardCollider->SetEnabled(false);
  Invoke("reactiveCC", kHoverboard.colliderPause, [this] { reactiveCC(); });
}

void overBoardCont::Play(Clip c, float volume) {
  const AudioClip* clip = static_cast<size_t>(c) < application.size() ? application[static_cast<size_t>(c)] : nullptr;
  if (source && clip) source->PlayOneShot(clip, volume);
}

void overBoardCont::activePower(int numAbility, int /*NumTeam*/) {
  RefereeLink::countAbility(playDir);
  AbilityActive = numAbility;
  // Whatever the use, the cooldown is the first entry's.
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->CooldownAt(0) : 0;
  tr = true;
  // A use during a running switch does not flip the stance again, though it has been counted and
  // has restarted the cooldown.
  if (StanceSwitch && !Switching())
    StanceSwitch->activated(weapData ? weapData->ActiveDurationAt(0) : 0, playDir, TypeWeapon, numTeam);
  // Read after the switch has flipped stance, so a use that begins a return does not start the
  // turbo.
  if (stance)
    if (ABILITY_CLASS* turbo = AbilityFor(0))
      turbo->activated(weapData ? weapData->ActiveDurationAt(1) : 0, playDir, TypeWeapon, numTeam);
}

void overBoardCont::ShowEnergy() {
  const auto& k = kHoverboard;
  if (bar) {
    Transform* t = bar->transform();
    t->SetLocalScale(Vec3{k.barWidth, energy * k.barLength, 1});
    // Moving the centre by half the missing length keeps one end of the bar still. For a sprite
    // one unit long, energy 0.4 gives length 0.4 and centre 0.3, so it spans 0.1 to 0.5; a full
    // bar spans -0.5 to 0.5. Without droite the fixed end is -0.5.
    const float y = (1 - energy) * k.barTravel;
    t->SetLocalPosition(Vec3{0, droite ? y : -y, t->localPosition().z});
  }
  energy = Mathf::Clamp(energy, 0.f, 1.f);
  if (energy > k.fullEnergy || mega) return;
  if (bar && weapData) bar->color = weapData->colAt(0);
  // tr limits the exhausted sound to once per use: activePower sets it, and the first step below
  // 0.01 clears it, silently if the board is held.
  if (energy < k.lowEnergy && tr) {
    tr = false;
    if (stance) Play(kExhausted, k.exhaustedVolume);
  }
}

void overBoardCont::FixedUpdate() {
  StandardWeaponCont::FixedUpdate();
  if (!playDir) return;
  ShowEnergy();
  if (Switching()) return;
  if (stance)
    Ride();
  else
    Hold();
}

void overBoardCont::Hold() {
  // A whole force, not scaled by the step: the light board answers the stick at once.
  if (rbBoard) rbBoard->AddForce(direction * speedMain);
  tG = false;
  energy += kHoverboard.rechargeStep;
  if (spOverboard) {
    spOverboard->flipY = false;
    spOverboard->flipX = direction.x < 0;
  }
}

// Lays the body along the aim. Aiming (1, 0) with droite gives t = 0 and turns the aim by 90 for
// across; aiming (-1, 0) without it gives t = 360 and turns by -90. Both yield the same across
// vector, so the head is pushed to the same side whichever way the ride goes, and the feet, with
// their negative factor, to the other.
void overBoardCont::Pose() {
  PlayerDirection& pd = *playDir;
  const auto& k = kHoverboard;
  const float a = Mathf::Atan2Deg(pd.dirPower.y, pd.dirPower.x);
  const float t = droite ? a : a + 180.f;
  const float s = droite ? -90.f : 90.f;
  const Vec2 across = Vec2::Rotate(pd.dirPower, -s);
  if (pd.tete) pd.tete->AddForce(across * k.headPose);
  for (size_t i = 0; i < 2 && i < pd.PiedsR.size(); ++i)
    if (pd.PiedsR[i]) pd.PiedsR[i]->AddForce(across * k.footPose);
  auto turn = [](Rigidbody2D* b, float deg) {
    if (b) b->MoveRotation(deg);
  };
  turn(pd.rb, t);
  turn(pd.AvanceCorps, t);
  for (size_t i = 0; i < 2; ++i) {
    if (i < pd.PiedsR.size()) turn(pd.PiedsR[i], t);
    if (i < pd.JambesR.size()) turn(pd.JambesR[i], t);
  }
  for (size_t i = 0; i < 2; ++i) {
    const float side = i == 0 ? t - s : t + s;
    if (i < pd.BrasR.size()) turn(pd.BrasR[i], side);
    if (i < pd.mainsR.size()) turn(pd.mainsR[i], side);
  }
  if (pd.mainsR.size() > 1 && pd.mainsR[1]) pd.mainsR[1]->AddForce(pd.dirPower * -k.handPose);
  if (!pd.mainsR.empty() && pd.mainsR[0]) pd.mainsR[0]->AddForce(pd.dirPower * k.handPose);
}

void overBoardCont::Ride() {
  PlayerDirection& pd = *playDir;
  const auto& k = kHoverboard;
  if (energy > k.lowEnergy) {
    if (++time >= k.tickSteps) {
      if (mega && Abilities.size() > 1 && Abilities[1]) {
        Abilities[1]->activated(k.megaDuration, playDir, TypeWeapon, numTeam);
        energy -= k.megaDrain;
      }
      Play(kTick, k.tickVolume);
      time = 0;
    }
  }
  pd.GravityForce = k.ridingGravity;
  Pose();
  if (rbBoard && pd.AvanceCorps) rbBoard->MoveRotation(pd.AvanceCorps->rotation() + k.boardTurn);
  // A full charge gives about 317 steps of thrust (0.95 / 0.003). From 0.05 down to 0.01 the ticks
  // go on without thrust, and the jet turns grey.
  energy -= k.drainStep;
  if (energy > k.thrustFloor) {
    const Vec2 f{pd.dirPower.x * static_cast<float>(speedHoverboard),
                 pd.dirPower.y * static_cast<float>(speedHoverboard) * k.thrustLift};
    // AvanceCorps is listed twice and so takes double the push. At speed 20 an aim of (0, 1) gives
    // 28 per entry, against 20 for (1, 0).
    for (Rigidbody2D* b : {rbBoard, pd.AvanceCorps, WeaponKit::LimbAt(pd.PiedsR, 0), WeaponKit::LimbAt(pd.PiedsR, 1), pd.AvanceCorps,
                           pd.rb, pd.tete})
      if (b) b->AddForce(f);
    if (ps) {
      ps->startLifetime = k.jetLifeOn;
      ps->startColor = k.jetOn;
    }
  } else if (ps) {
    ps->startLifetime = k.jetLifeOff;
    ps->startColor = k.jetOff;
  }
  if (tG) {
    // The pull works within about 2.2 units (the root of 5). Beyond that it pauses, but tG stays
    // set, so it resumes if the body comes close again.
    Rigidbody2D* g = rbGrab.get();
    if (g && rbBoard && (g->position() - rbBoard->position()).sqrMagnitude() < k.dragReachSqr)
      g->SetVelocity(g->velocity() + rbBoard->velocity() * k.dragShare);
    if (energy < k.lowEnergy) tG = false;
  }
}

void overBoardCont::OnCollisionEnter2D(const Collision2D& col) {
  // The tag may sit on the collider's own object or on its body's.
  const GameObject* own = col.collider ? col.collider->gameObject() : nullptr;
  const GameObject* body = col.gameObject;
  auto either = [&](auto is) { return (own && is(own)) || (body && is(body)); };
  const bool part = either([](const GameObject* g) { return IsBodyPart(g) || g->layer() == Layers::kLooseBlocks; });
  const bool switching = Switching();
  // In a settled ride, body parts and loose blocks are handled here and go no further: one with a
  // rigidbody replaces the dragged body, and none of them drains energy or pauses the collider.
  if (stance && !switching) {
    if (part) {
      if (Rigidbody2D* rb = col.rigidbody) {
        tG = true;
        rbGrab = rb;
      }
      return;
    }
  }
  if (either([](const GameObject* g) {
        return (g->CompareTag(Tags::kGround) || g->CompareTag(Tags::kMovable)) && g->layer() == Layers::kLava;
      })) {
    PauseCollider();
  } else if (either([](const GameObject* g) { return g->CompareTag(Tags::kWeapon); })) {
    if (stance) energy -= kHoverboard.hitDrain;
  } else if (switching && part) {
    // While the board travels between hands and feet, touching a body part drops its collider
    // briefly so that the body does not block the way.
    PauseCollider();
  }
}

}  // namespace game
