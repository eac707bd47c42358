/*
 * Steers a bot by probing the scene with rays at a fixed rate. Each run of bots() checks the
 * ground on both sides, picks the nearest opponent in sight, and chooses a stick by the first case
 * that applies, handing lava to LavaSide and unseen opponents mostly to WalkRule. The ray helpers
 * report through member fields, so they must run before the cases that read them. A shot is a
 * brief release of the stick: ActiveAb lets go between two decisions and the next bots() presses
 * again.
 */
#include "match/bots/BotAi.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/common/RefereeLink.h"

namespace game {

namespace {
Random& Rng() { return Random::Global(); }
float Sq(Vec2 v) { return v.sqrMagnitude(); }
}  // namespace

// A level outside 0..3 leaves the three fields as they are.
void BotAi::ApplyLevel() {
  if (level < 0 || level > 3) return;
  const BotLevel& l = kBotLevels[level];
  ScanRate = l.ScanRate;
  angleAbilityLimit = l.angleAbilityLimit;
  chanceAbility = l.chanceAbility;
}

void BotAi::Start() {
  if (!stickManag) stickManag = RefereeLink::targets();
  if (!playDirOwn) playDirOwn = GetComponent<PlayerDirection>();
  // Must come before InvokeRepeating, which takes ScanRate as its period.
  ApplyLevel();
  InvokeRepeating("bots", Rng().Range(kBotAi.firstDecisionMin, kBotAi.firstDecisionMax), ScanRate,
                  [this] { bots(); });
  decallage = {5, 0};
  angleDirVar = static_cast<float>(Rng().Range(-90, 90));
}

// Looks down from one side of the bot and stores what it finds in that side's fields. Returns true
// when nothing is hit; the side then keeps its earlier readings.
bool BotAi::traceRayTerrain(Vec2 source, Vec2 direction, bool right) {
  uint32_t mask = Physics2D::LayerBit(Layers::kGround) | Physics2D::LayerBit(Layers::kLava);
  RaycastHit2D hit = Physics2D::Raycast(source, direction, kBotAi.groundRayLength, mask);
  if (!hit) return true;
  GameObject* o = hit.collider->gameObject();
  bool& lava = right ? LavaDroite : LavaGauche;
  bool& sol = right ? SolDroite : SolGauche;
  float& dist = right ? DistSolDroite : DistSolGauche;
  // Ground tagged as a hazard is treated just like lava.
  if (o->layer() == Layers::kLava || (o->layer() == Layers::kGround && o->CompareTag(Tags::kHazard))) {
    lava = true;
    sol = false;
    dist = -1;
  } else if (o->CompareTag(Tags::kGround)) {
    lava = false;
    sol = true;
    dist = hit.distance;
  }
  return false;
}

bool BotAi::traceRayStick(Vec2 source, Vec2 direction) {
  uint32_t mask = Physics2D::LayerBit(Layers::kGround) | Physics2D::LayerBit(Layers::kLava);
  // Adds the body layers of the other teams only, so the bot's own body cannot stop the ray.
  for (int t = 0; t < 4; ++t)
    if (t != playDirOwn->Team) mask |= Physics2D::LayerBit(Layers::kBody[static_cast<size_t>(t)]);
  RaycastHit2D hit = Physics2D::Raycast(source, direction, INFINITY, mask);
  if (hit) {
    GameObject* o = hit.collider->gameObject();
    bool lava = o->layer() == Layers::kLava;
    bool ground = o->CompareTag(Tags::kGround);
    // SeeLava and SeeSol are only ever set here. bots() clears them once per decision, so they sum
    // up what blocked the view across the opponents tried.
    if (lava) {
      SeeLava = true;
      DistLava = hit.distance;
    }
    if (ground) SeeSol = true;
    if (!lava && !ground) {
      TimeNoSee = 0;
      return true;
    }
  }
  // Blocked or missed rays add up until a sighting resets the time to 0; past noSeeLeap the bot
  // leaps instead of walking.
  TimeNoSee += ScanRate;
  return false;
}

void BotAi::ActiveAb() {
  if (!playDirOwn) return;
  // Runs half a scan after the decision to fire, and skips the release if `dir` is now too long.
  // Distances are compared squared throughout, which saves the root.
  if (Sq(dir) < kBotAi.releaseRange) {
    playDirOwn->direction = {0, 0};
    playDirOwn->JoystickTouch = false;
  }
}

void BotAi::bots() {
  if (!playDirOwn || !playDirOwn->rb2) return;
  PlayerDirection& me = *playDirOwn;
  // 1-2. Press the stick; look at the ground under both sides.
  me.JoystickTouch = true;
  Vec2 own = me.rb2->position();
  traceRayTerrain(own + decallage, {0, -1}, true);
  traceRayTerrain(own - decallage, {0, -1}, false);

  // 3. Memory of walls and lava on each side.
  SeeSol = SeeLava = false;
  if (SolDroite) {
    LastSolDroite = true;
    if (WallNear(DistSolDroite)) LastMurDroite = true;
    LastLavaDroite = false;
  } else {
    LastLavaDroite = true;
    LastSolGauche = false;
  }
  if (SolGauche) {
    LastSolGauche = true;
    if (WallNear(DistSolGauche)) LastMurGauche = true;
    LastLavaGauche = false;
  } else {
    LastLavaDroite = false;
    LastLavaGauche = true;
    if (LastSolDroite) LastSolGauche = LastMurGauche = false;
  }
  // 4.
  if (me.ColTime > 80) LastSafeZone = own;

  // 5. Candidates: every opponent, in list order.
  NearIndex.clear();
  NearDist.clear();
  const std::vector<PlayerDirection*>* targets = stickManag;
  if (targets) {
    for (size_t i = 0; i < targets->size(); ++i) {
      PlayerDirection* p = (*targets)[i];
      if (!p || !p->rb2 || p->Team == me.Team) continue;
      // A survival opponent stays listed while it is down or waits off for its spawner.
      if (!p->gameObject()->activeInHierarchy() || (p->CharData && p->CharData->Hp <= 0)) continue;
      NearIndex.push_back(static_cast<int>(i));
      NearDist.push_back(Sq(p->rb2->position() - own));
    }
  }
  // 6. Nobody left: let go, and stop for good outside survival.
  if (NearIndex.empty()) {
    me.direction = {0, 0};
    GameManager* gm = GameManager::instance.get();
    if (!(gm && gm->Survival)) CancelInvoke();
    return;
  }
  // 7. Nearest first until one is in sight (first of equals wins).
  See = false;
  // With a hidden opponent at squared distance 400 and a visible one at 900, the first is tried
  // and dropped, and the second becomes the target. If none is visible, `target` ends on the
  // farthest one, so the code below still has an opponent to work with.
  while (!NearIndex.empty()) {
    size_t best = 0;
    for (size_t i = 1; i < NearDist.size(); ++i)
      if (NearDist[i] < NearDist[best]) best = i;
    target = NearIndex[best];
    Distance = NearDist[best];
    NearIndex.erase(NearIndex.begin() + static_cast<long>(best));
    NearDist.erase(NearDist.begin() + static_cast<long>(best));
    PlayerDirection* cand = (*targets)[static_cast<size_t>(target)];
    See = traceRayStick(own, cand->rb2->position() - own);
    if (See) break;
  }
  PlayerDirection* tgt = (*targets)[static_cast<size_t>(target)];
  Vec2 tpos = tgt->rb2->position();

  // 8. Cases, first that applies.
  dir = tpos - own;
  // Starts from the previous stick, which stays in force when no case below sets a new one.
  Vec2 stick = me.direction;
  if (TimeNoSee > kBotAi.noSeeLeap) {
    if (dir.x != 0) stick = BotStick::Side(BotStick::kLeap30, dir.x);
  } else if (Sq(dir) < kBotAi.closeDirect) {
    // An armed bot backs away at very short range; an unarmed one keeps closing in.
    stick = Sq(dir) < kBotAi.closeBackOff && armed ? -dir.normalized() : dir.normalized();
  } else if (LavaDroite) {
    State = 1;
    LavaSide(true, tgt, stick);
  } else if (LavaGauche) {
    State = 2;
    LavaSide(false, tgt, stick);
  } else if (See && !armed) {
    State = 3;
    stick = dir.normalized();
  } else if (See) {
    State = 3;
    float r = angleDirVar > 0 ? Rng().Range(0.f, -angleDirVar) : Rng().Range(angleDirVar, 0.f);
    float f = static_cast<float>(Rng().Range(-60, 60));
    // The angle carries over to the next decision, and the clamp keeps the rotated approach within
    // a quarter turn of the opponent.
    angleDirVar = Mathf::Clamp(r + f, -90.f, 90.f);
    dir = Vec2::Rotate(dir, angleDirVar);
    stick = dir.normalized();
  } else if (WallNear(DistSolDroite) && WallNear(DistSolGauche)) {
    State = 4;
    // Walled in on both sides, it hops to a randomly chosen side.
    stick = BotStick::Side(BotStick::kHop, Rng().Range(0, 2) == 1 ? 1.f : -1.f);
  } else {
    State = 6;
    float side = dir.x > 0 ? 1.f : -1.f;
    if (SeeLava) {
      // Lava in the line of sight makes it retreat when closer than 15, and otherwise hop towards
      // the opponent.
      stick = DistLava < 15 ? -dir.normalized() : BotStick::Side(BotStick::kHop, side);
    } else if (me.DirectionHaut == 1) {
      if (SeeSol) {
        if (WallNear(DistSolDroite) || WallNear(DistSolGauche))
          stick = BotStick::Side(BotStick::kSteepClimb, side);
        else
          WalkRule(stick);
      }
    } else if (SeeSol) {
      WalkRule(stick);
    }
  }

  // 10. Ability: fire when the stick points near enough at the opponent. Without a weapon
  // there is nothing to fire, and a release would only stop the approach.
  Vec2 v = tpos - own;
  float norms = v.magnitude() * stick.magnitude();
  float angle = 0;
  // The clamp keeps rounding from pushing the cosine past 1, where acos gives NaN. For v = (10, 0)
  // and stick = (0.6, 0.8) the cosine is 0.6 and the angle about 53 degrees. A zero stick skips
  // this and counts as angle 0.
  if (norms >= 1e-15f) angle = std::acos(Mathf::Clamp(Vec2::Dot(v, stick) / norms, -1.f, 1.f)) * Mathf::Rad2Deg;
  if (armed && std::fabs(angle) < angleAbilityLimit) {
    int m = Rng().Range(0, 50);
    // `cooldown` is true while the ability is ready, and is cleared on use until cooldownAct runs.
    if (chanceAbility >= static_cast<float>(m) && cooldown) {
      Invoke("ActiveAb", ScanRate * 0.5f, [this] { ActiveAb(); });
      Invoke("cooldownAct", kBotAi.abilityCooldown, [this] { cooldownAct(); });
      cooldown = false;
    }
    // An occasional random stick, applied after the aim test so that it does not affect the shot.
    if (Rng().Range(0, 10) == 0) stick = Rng().insideUnitCircle();
  }
  // 11.
  me.direction = stick;
  me.directionJoy = stick;
  // dirPower keeps the last stick that was not centred.
  if (stick != Vec2{0, 0}) me.dirPower = stick;
}

void BotAi::LavaSide(bool lavaRight, PlayerDirection* tgt, Vec2& stick) {
  // Lava on one side: step away from it unless the opponent is close on that side.
  float away = lavaRight ? -1.f : 1.f;  // the safe side
  float otherWall = lavaRight ? DistSolGauche : DistSolDroite;
  bool otherLava = lavaRight ? LavaGauche : LavaDroite;
  // A wall on the far side comes first, as walking there would only run into it.
  if (WallNear(otherWall)) {
    stick = BotStick::Side(BotStick::kHop, away);
  } else if (See) {
    bool towardsSafe = lavaRight ? dir.x >= 0 : dir.x <= 0;  // target on the lava side
    bool targetSafeSide = lavaRight ? dir.x < 0 : dir.x > 0;
    if (towardsSafe)
      stick = BotStick::Side(BotStick::kWalk, away);
    else if (targetSafeSide && Sq(dir) < kBotAi.releaseRange)
      stick = dir.normalized();
    else
      stick = BotStick::Side(BotStick::kWalk, away);
  } else if (std::fabs(dir.x) < 5 && tgt->DirectionHaut == 1 && dir.y < -10) {
    // The opponent is almost straight below, so it edges towards the lava side instead of away.
    stick = BotStick::Side(BotStick::kShortStep, -away);
  } else {
    stick = otherLava ? dir.normalized() : BotStick::Side(BotStick::kWalk, away);
  }
  // Runs last because it may replace the stick chosen above when the opponent is on the lava side.
  ClimbCheck(-away, tgt, stick);
  // Follow check.
  if (See && tgt->DirectionHaut == 1 && playDirOwn->DirectionHaut == 0) stick = dir.normalized();
}

// Changes the stick only if the opponent is in sight, strictly on the given side, and both
// fighters have DirectionHaut at 1.
void BotAi::ClimbCheck(float side, PlayerDirection* tgt, Vec2& stick) {
  if (!See || tgt->DirectionHaut != 1 || playDirOwn->DirectionHaut != 1) return;
  if (side > 0 ? !(dir.x > 0) : !(dir.x < 0)) return;
  float d = Sq(dir);
  // Picks the move by squared distance: 1000, about 32 units, falls between 600 and 1300 and gives
  // a hop.
  Vec2 v = d < 600 ? BotStick::kSteepClimb
                   : d < 1300 ? BotStick::kHop
                              : d < 1900 ? BotStick::kLeap20 : d < 2400 ? BotStick::kLeap30 : BotStick::kLeap40;
  stick = BotStick::Side(v, side);
}

// Picks a side from remembered lava or walls first, the right side's memory before the left's,
// then from the current sideways speed. With no memory and a speed within 3 either way, the stick
// stays unchanged.
void BotAi::WalkRule(Vec2& stick) {
  float vx = playDirOwn->tete ? playDirOwn->tete->velocity().x : 0.f;
  bool rightMem = LastLavaDroite || LastMurDroite;
  bool leftMem = LastLavaGauche || LastMurGauche;
  float ax = std::fabs(dir.x), ay = std::fabs(dir.y);
  bool near = Sq(dir) < 1000;
  auto hopOrWalk = [&](float side, bool hop) {
    stick = BotStick::Side(hop ? BotStick::kHop : BotStick::kWalk, side);
  };
  // An exact diagonal such as (4, 4) fails this test and reaches the last branch, which looks at
  // speed alone.
  if (dir.y > 0 && ax != ay) {
    // Mostly sideways: hop unless r is 0; mostly upwards: hop only when r is 0.
    bool sideways = ax > ay;
    auto hopWanted = [&] {
      int r = Rng().Range(0, 9);
      // For dir (20, 10) the squared distance is 500, so it is near and hops unless r is 0. For
      // (30, 20) it is 1300, so it walks whatever r is.
      return (sideways ? r != 0 : r == 0) && near;
    };
    if (rightMem) hopOrWalk(-1, hopWanted());
    else if (leftMem || vx > 3) hopOrWalk(1, hopWanted());
    else if (vx < -3) hopOrWalk(-1, hopWanted());
  } else if (dir.y < 0) {
    if (rightMem) hopOrWalk(-1, false);
    else if (leftMem) hopOrWalk(1, false);
  } else {
    if (vx > 3) hopOrWalk(1, false);
    else if (vx < -3) hopOrWalk(-1, false);
  }
}

}  // namespace game
