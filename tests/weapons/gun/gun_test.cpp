// The gun: automatic fire by magazines, the mirroring, the fan, and real matches.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/combat/InstanteProjectil.h"
#include "match/effects/DestroyInTime.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "support/FighterFixture.h"
#include "support/WeaponDuel.h"
#include "engine/physics/CircleCollider2D.h"
#include "weapons/gun/dividBullet.h"
#include "weapons/gun/gunCont.h"
#include "weapons/gun/gunTrileShot.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::WeaponDuel;

namespace {

// Stands in for the automatic shot: notes the step of each activation.
class ShotProbe : public ABILITY_CLASS {
 public:
  const int* clock = nullptr;
  std::vector<int> steps;
  std::vector<int> durations;
  void activated(int timeAb, PlayerDirection*, int, int) override {
    steps.push_back(*clock);
    durations.push_back(timeAb);
  }
};

struct GunRig {
  explicit GunRig(std::array<int, 2> teams = {0, 1}, float spacing = 8.f)
      : d({.prefabs = {"Gun", ""}, .teams = teams, .spacing = spacing}) {
    gun = d.weaponAs<gunCont>(0);
  }
  ShotProbe* Probe() {
    auto* p = gun->gameObject()->AddComponent<ShotProbe>();
    p->clock = &step;
    gun->ConstantShot = p;
    return p;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ++step;
      d.Step();
      if (gun->Reload && gun->Reload->activeSelf() && !reloadWasOn) reloads.push_back(step);
      reloadWasOn = gun->Reload && gun->Reload->activeSelf();
    }
  }
  PlayerDirection* pd() { return d.pd(0); }

  WeaponDuel d;
  gunCont* gun = nullptr;
  int step = 0;
  std::vector<int> reloads;
  bool reloadWasOn = false;
};

}  // namespace

TEST(GunCycle, AutomaticFireByMagazinesOfFour) {
  GunRig r;
  ASSERT_NE(r.gun, nullptr);
  ShotProbe* p = r.Probe();
  const int R = r.gun->TimeRepeatShoot;
  ASSERT_GT(R, 0);
  // Held from the start: nothing before the 100th step, then four shots R apart, a reload, and
  // the next magazine 50 + R steps after the reload.
  FighterWorld::SetStick(r.pd(), {1, 0});
  r.Step(99);
  EXPECT_TRUE(p->steps.empty());
  const int reload1 = 100 + 4 * R, next = reload1 + 50 + R;
  r.Step(next + 4 * R - 99);
  EXPECT_EQ(p->steps, (std::vector<int>{100, 100 + R, 100 + 2 * R, 100 + 3 * R, next, next + R, next + 2 * R,
                                         next + 3 * R}));
  EXPECT_EQ(r.reloads, (std::vector<int>{reload1, next + 4 * R}));
  EXPECT_EQ(p->durations.front(), kGunCycle.autoShotDuration);
}

TEST(GunCycle, ReleaseMidMagazineContinuesItAndAutoFireIgnoresTheFanCooldown) {
  GunRig r;
  ShotProbe* p = r.Probe();
  const int R = r.gun->TimeRepeatShoot;
  FighterWorld::SetStick(r.pd(), {1, 0});
  r.Step(100 + R);  // two shots
  ASSERT_EQ(p->steps.size(), 2u);
  // Released (the fan fires) and held again well later: the same magazine goes on.
  FighterWorld::SetStick(r.pd(), {});
  r.Step(3 * R);
  EXPECT_EQ(p->steps.size(), 2u);
  EXPECT_GT(r.gun->TimeAbilityActive, 0);  // the fan is cooling down
  FighterWorld::SetStick(r.pd(), {1, 0});
  r.Step(1);
  ASSERT_EQ(p->steps.size(), 3u);
  EXPECT_EQ(p->steps.back(), r.step);
  EXPECT_GT(r.gun->TimeAbilityActive, 0);
  r.Step(R);
  EXPECT_EQ(p->steps.size(), 4u);
  EXPECT_TRUE(r.reloads.empty());
  r.Step(R);
  EXPECT_EQ(r.reloads.size(), 1u);  // four per magazine, counted across the release
  EXPECT_EQ(r.gun->NumShoot, 0);
}

TEST(GunCycle, MirrorsToTheStickSideAndKeepsItAtZero) {
  GunRig r;
  gunCont* g = r.gun;
  ASSERT_NE(g->hj, nullptr);
  const float hx = g->posXHj, sx = g->posSp, s2x = g->posSp2, ix = g->posspIndic;
  ASSERT_NE(hx, 0.f);
  struct Case {
    float x;
    float sign;  // expected side after the step
  } cases[] = {{1, 1}, {-0.5f, -1}, {0, -1}, {0.3f, 1}, {0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    r.pd()->direction = {c.x, c.x == 0 ? 0.5f : 0.f};
    r.Step();
    EXPECT_FLOAT_EQ(g->hj->anchor().x, c.sign * hx);
    EXPECT_FLOAT_EQ(g->sp->transform()->localPosition().x, c.sign * sx);
    EXPECT_FLOAT_EQ(g->sp2->transform()->localPosition().x, c.sign * s2x);
    EXPECT_FLOAT_EQ(g->spIndic->transform()->localPosition().x, c.sign * ix);
    EXPECT_EQ(g->sp->flipY, c.sign < 0);
    EXPECT_EQ(g->sp2->flipY, c.sign < 0);
    EXPECT_EQ(g->spIndic->flipX, c.sign < 0);
  }
}

TEST(GunFan, EverySlotInASpreadRoundTheCentreWithRecoil) {
  GunRig r;
  auto* fan = dynamic_cast<gunTrileShot*>(r.gun->TripleShot);
  ASSERT_NE(fan, nullptr);
  ASSERT_TRUE(fan->PoolTemplateReady());
  // A free body takes the recoil, so its move is exactly the fan's.
  GameObject* free = r.d.world.engine().scene().CreateGameObject("RecoilBody");
  free->transform()->SetPosition(Vec2{0, 40});
  auto* body = free->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  fan->rb = body;
  fan->angleDispers = 10;
  fan->bullets.assign(5, {});
  r.pd()->dirPower = {1, 0};
  std::vector<Vec2> flying(5);  // velocities before each fan: the push comes on top
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const Vec3 muzzle = fan->sp->transform()->position();
    const Vec2 before = body->position();
    fan->activated(10, r.pd(), 0, 0);
    // Centre against the aim, then -10, +10, -20, +20 degrees round it; all 1.7 times faster.
    const float want[] = {180, 170, 190, 160, 200};
    for (int i = 0; i < 5; ++i) {
      Rigidbody2D* b = fan->Bullet(i);
      ASSERT_NE(b, nullptr);
      EXPECT_TRUE(b->gameObject()->activeSelf());
      EXPECT_NEAR(b->transform()->position().x, muzzle.x, 1e-4f);
      EXPECT_NEAR(b->transform()->position().y, muzzle.y, 1e-4f);
      Vec2 v = b->velocity() - flying[static_cast<size_t>(i)];
      EXPECT_NEAR(Mathf::DeltaAngle(Mathf::Atan2Deg(v.y, v.x), want[i]), 0, 1e-2f) << i;
      EXPECT_NEAR(v.magnitude(), fan->SpeedBullet * gunTrileShot::kSpeedFactor / b->mass(), 1e-2f) << i;
    }
    r.d.Step();
    EXPECT_NEAR(body->position().x - before.x, fan->recoil * Time::fixedDeltaTime(), 1e-3f);
    EXPECT_NEAR(body->position().y, before.y, 1e-3f);
    r.d.Step(2);  // still in flight for the second fan
    for (int i = 0; i < 5; ++i) flying[static_cast<size_t>(i)] = fan->Bullet(i)->velocity();
  }
}

TEST(GunShots, BulletsFlyAtTheTargetOnTheSidesLayersAndAreCreditedToTheShooter) {
  // Fighter 1 stands to the right; the stick points left, so the shots fly right.
  for (int team : {0, 2}) {
    SCOPED_TRACE(team);
    GunRig r({team, 1}, 4.f);
    auto* shots = dynamic_cast<InstanteProjectil*>(r.gun->ConstantShot);
    ASSERT_NE(shots, nullptr);
    FighterWorld::SetStick(r.pd(), {-1, 0});
    r.Step(101);
    Rigidbody2D* b = shots->Bullet(0);
    ASSERT_NE(b, nullptr);
    EXPECT_GT(b->velocity().x, 0);
    EXPECT_TRUE(b->isBullet());
    EXPECT_EQ(b->gameObject()->layer(), Layers::kWeapon[static_cast<size_t>(team)]);
    // Hits are the shooter's: through the shot's effect, never through the holder's arm.
    auto* cw = b->gameObject()->GetComponent<CollisionWeapon>();
    ASSERT_NE(cw, nullptr);
    EXPECT_EQ(cw->PlayerBout2, nullptr);
    EXPECT_EQ(Effect::OwnerOf(b->gameObject()), r.pd());
    EXPECT_FALSE(cw->BlueContact && team == 0);
    const float hp0 = r.d.hp[1]->Hp;
    WeaponDuel::Strike(cw, r.d.pd(1)->tete, r.d.pd(1)->tete->position());
    EXPECT_LT(r.d.hp[1]->Hp, hp0);
  }
}

// The check on real matches: every match shows automatic shots, and every shot switched on
// is off again within its life. With the gun's own blows made harmless, any damage the gun's
// side deals came from its bullets and was credited to it.
TEST(GunMatch, AutoShotsInEveryMatchAndEveryShotEnds) {
  int withDamage = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessOptions o = testsupport::BotDuel(4, seed);
    HeadlessMatch m(o);
    gunCont* gun = nullptr;
    std::map<const Rigidbody2D*, int> onSince;
    int autoShots = 0, longest = 0, life = 0;
    while (m.Step()) {
      if (!gun) {
        gun = FindObjectOfType<gunCont>(true);
        if (!gun) continue;
        gun->colWeap[0]->DAMAGE = 0;
      }
      auto* shots = dynamic_cast<InstanteProjectil*>(gun->ConstantShot);
      ASSERT_NE(shots, nullptr);
      for (int i = 0; i < static_cast<int>(shots->bullets.size()); ++i) {
        const Rigidbody2D* b = shots->Bullet(i);
        if (!b) continue;
        if (life == 0)
          if (auto* dt = b->gameObject()->GetComponent<DestroyInTime>()) life = dt->timeToDesactive;
        const bool on = b->gameObject()->activeSelf();
        auto it = onSince.find(b);
        if (on && it == onSince.end()) {
          onSince[b] = m.steps();
          ++autoShots;
        } else if (!on && it != onSince.end()) {
          longest = std::max(longest, m.steps() - it->second);
          onSince.erase(it);
        }
      }
    }
    EXPECT_GT(autoShots, 0);
    EXPECT_GT(life, 0);
    EXPECT_LE(longest, life);
    for (auto& [b, since] : onSince) EXPECT_LE(m.steps() - since, life);
    if (m.Result().places[0].damageDealt > 0) ++withDamage;
  }
  EXPECT_GT(withDamage, 0);
  RecordProperty("bullet_damage_matches", withDamage);
}

namespace {

// A pass-through trigger serving `team`, laid over a fighter's torso.
dividBullet* PassTrigger(Scene& s, PlayerDirection* pd, int team) {
  GameObject* go = s.CreateGameObject("PassThrough");
  go->transform()->SetPosition(pd->corpsR->position());
  auto* cc = go->AddComponent<CircleCollider2D>();
  cc->SetRadius(0.5f);
  cc->SetTrigger(true);
  auto* eff = go->AddComponent<Effect>();
  eff->Init(nullptr, nullptr, team);
  auto* d = go->AddComponent<dividBullet>();
  d->cc = cc;
  d->eff = eff;
  d->SetEnabled(false);
  return d;
}

}  // namespace

TEST(GunPassThrough, OwnSideFadesAndMeetsNothingThenGetsItsOwnLookBack) {
  GunRig r;
  Scene& s = r.d.world.engine().scene();
  PlayerDirection* pd = r.pd();
  GameObject* fighter = pd->gameObject();
  std::vector<SpriteRenderer*> body, weapon;
  for (SpriteRenderer* sr : fighter->GetComponentsInChildren<SpriteRenderer>())
    (sr->gameObject()->CompareTag(Tags::kWeapon) ? weapon : body).push_back(sr);
  ASSERT_FALSE(body.empty());
  ASSERT_FALSE(weapon.empty());
  // One part drawn half transparent beforehand keeps that alpha afterwards.
  body[0]->color.a = 0.5f;
  std::map<SpriteRenderer*, std::pair<float, int>> before;
  for (auto* sr : fighter->GetComponentsInChildren<SpriteRenderer>()) before[sr] = {sr->color.a, sr->gameObject()->layer()};

  // The other side's trigger ignores this fighter.
  dividBullet* other = PassTrigger(s, pd, 1);
  r.Step(2);
  EXPECT_FALSE(other->fcont);
  Destroy(other->gameObject());

  dividBullet* d = PassTrigger(s, pd, 0);
  r.Step(2);
  ASSERT_TRUE(d->contact);
  EXPECT_FALSE(d->enabled());
  for (SpriteRenderer* sr : body) {
    EXPECT_FLOAT_EQ(sr->color.a, kDivid.alpha);
    EXPECT_EQ(sr->gameObject()->layer(), Layers::kNothing);
  }
  for (SpriteRenderer* sr : weapon) {
    EXPECT_EQ(sr->color.a, before[sr].first);
    EXPECT_EQ(sr->gameObject()->layer(), before[sr].second);
  }
  // A second touch while phasing changes nothing.
  d->OnTriggerEnter2D(pd->tete->GetComponent<Collider2D>());
  EXPECT_FALSE(d->enabled());
  // After 0.6 s every sprite has its own alpha and layer again.
  r.Step(static_cast<int>(std::lround(kDivid.phase / Time::fixedDeltaTime())));
  EXPECT_FALSE(d->contact);
  EXPECT_FALSE(d->fcont);
  for (auto& [sr, was] : before) {
    EXPECT_EQ(sr->color.a, was.first) << sr->gameObject()->name;
    EXPECT_EQ(sr->gameObject()->layer(), was.second) << sr->gameObject()->name;
  }
}

TEST(GunPassThrough, FighterGoneDuringThePhaseIsSkipped) {
  GunRig r;
  Scene& s = r.d.world.engine().scene();
  dividBullet* d = PassTrigger(s, r.pd(), 0);
  r.Step(2);
  ASSERT_TRUE(d->contact);
  Destroy(r.pd()->gameObject());  // the gun goes with it
  r.d.Step(40);
  EXPECT_FALSE(d->contact);
  EXPECT_TRUE(d->cc->enabled());
}

TEST(GunShots, WallSettingMovesBulletsToTheAbilityLayer) {
  for (bool walls : {false, true}) {
    SCOPED_TRACE(walls);
    GunRig r({1, 0}, 4.f);
    r.d.world.manager()->bulletColWall = walls;
    auto* shots = dynamic_cast<InstanteProjectil*>(r.gun->ConstantShot);
    FighterWorld::SetStick(r.pd(), {-1, 0});
    r.Step(103);
    Rigidbody2D* b = shots->Bullet(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gameObject()->layer(), walls ? Layers::kWeaponAbility[1] : Layers::kWeapon[1]);
  }
}
