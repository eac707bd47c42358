// The sniper rifle: two-hand set-up, the shot and its throw, what each kind of hit does to the
// cooldown and the struck fighter, ground hits, the aim line and mirroring, and real matches.
#include <gtest/gtest.h>

#include <map>

#include "app/HeadlessMatch.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/common/StoredNumbers.h"
#include "match/effects/DestroyInTime.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "support/BotDuel.h"
#include "support/WeaponDuel.h"
#include "weapons/sniper_rifle/BullSn.h"
#include "weapons/sniper_rifle/ShootSniper.h"
#include "weapons/sniper_rifle/SniperCont.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::WeaponDuel;

namespace {

struct SniperRig : WeaponDuel {
  explicit SniperRig(std::string foe = "Sword")
      : WeaponDuel({.prefabs = {"SniperRifle", foe}, .teams = {0, 1}, .spacing = 30.f}) {
    rifle = weaponAs<SniperCont>(0);
    if (rifle) shot = dynamic_cast<ShootSniper*>(rifle->AbilityFor(0));
    Step();  // the scene starts: the rifle shows ready
  }
  /// Fires along -`aim`, then lets the bullet take its first step; returns it.
  BullSn* Fire(Vec2 aim = {1, 0}) {
    pd(0)->dirPower = aim;
    const int slot = shot->FirstTime ? shot->FirstIdle() : 0;
    shot->activated(10, pd(0), 0, 0);
    Step();
    return slot >= 0 ? shot->Bullet(slot)->GetComponent<BullSn>() : nullptr;
  }
  /// A contact of the bullet with collider `c` at `point`, as the physics delivers it.
  static void Hit(BullSn* b, Collider2D* c, Vec2 point) {
    Collision2D col;
    col.collider = c;
    col.rigidbody = c->attachedRigidbody();
    col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : c->gameObject();
    col.contacts.push_back({point, {0, 1}, 0});
    b->OnCollisionEnter2D(col);
  }
  static Collider2D* Col(Rigidbody2D* r) { return r->GetComponent<Collider2D>(); }
  /// A source of its own, on an object nothing switches off.
  AudioSource* Listen() { return world.engine().scene().CreateGameObject("Ear")->AddComponent<AudioSource>(); }

  SniperCont* rifle = nullptr;
  ShootSniper* shot = nullptr;
};

}  // namespace

TEST(SniperSetUp, BothHandsHeldAndClaimedAndTheSecondWristFreed) {
  {
  SniperRig d("");
  ASSERT_NE(d.rifle, nullptr);
  ASSERT_NE(d.shot, nullptr);
  PlayerDirection* pd = d.pd(0);
  EXPECT_TRUE(pd->main1eq);
  EXPECT_TRUE(pd->main2eq);
  EXPECT_EQ(d.rifle->hj1->connectedBody(), pd->mainsR[0]);
  EXPECT_EQ(d.rifle->hj2->connectedBody(), pd->mainsR[1]);
  EXPECT_TRUE(pd->mainsR[0]->GetComponent<HingeJoint2D>()->useLimits());
  EXPECT_FALSE(pd->mainsR[1]->GetComponent<HingeJoint2D>()->useLimits());
  // A second-hand weapon after it is refused: it would share the rifle's second hand.
  EXPECT_EQ(WeaponKit::Give("Sword", pd, 0, WeaponSlot::SecondHand), nullptr);
  d.Step(60);
  for (int i = 0; i < 2; ++i)
    EXPECT_LT((pd->mainsR[static_cast<size_t>(i)]->position() - d.rifle->Rb->position()).magnitude(), 1.2f) << i;
  }
  // Either hand already taken refuses the rifle.
  for (WeaponSlot taken : {WeaponSlot::FirstHand, WeaponSlot::SecondHand}) {
    WeaponDuel w({.prefabs = {"", ""}, .spacing = 30.f});
    ASSERT_NE(WeaponKit::Give("Sword", w.pd(0), 0, taken), nullptr);
    EXPECT_EQ(WeaponKit::Give("SniperRifle", w.pd(0), 0), nullptr) << static_cast<int>(taken);
  }
}

TEST(SniperShot, BulletAgainstTheAimShooterThrownAlongAndRecoilWhenEveryBulletFlies) {
  SniperRig d;
  PlayerDirection* pd = d.pd(0);
  Rigidbody2D* pelvis = pd->AvanceCorps;
  pd->dirPower = {0, 1};
  const Vec2 v0 = pelvis->velocity();
  d.shot->activated(10, pd, 0, 0);
  Rigidbody2D* b = d.shot->Bullet(0);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  const Vec3 muzzle = d.shot->SpawnPoint->position();
  EXPECT_NEAR(b->transform()->position().x, muzzle.x, 1e-4f);
  EXPECT_NEAR(b->transform()->position().y, muzzle.y, 1e-4f);
  EXPECT_NEAR(b->velocity().x, 0, 1e-3f);
  EXPECT_NEAR(b->velocity().y, -d.shot->SpeedBullet / b->mass(), 1e-3f);
  const Vec2 dv = pelvis->velocity() - v0;
  EXPECT_NEAR(dv.x, 0, 1e-3f);
  EXPECT_NEAR(dv.y, -kShootSniper.throwImpulse / pelvis->mass(), 1e-3f);

  // A bullet that went off while moving flies where the next shot aims, at the shot's speed.
  b->gameObject()->SetActive(false);
  pd->dirPower = {-1, 0};
  d.shot->activated(10, pd, 0, 0);
  EXPECT_NEAR(b->velocity().x, d.shot->SpeedBullet / b->mass(), 1e-3f);
  EXPECT_NEAR(b->velocity().y, 0, 1e-3f);

  // Every bullet in flight: no bullet, no throw, but the recoil move still comes.
  d.shot->activated(10, pd, 0, 0);
  d.shot->activated(10, pd, 0, 0);
  ASSERT_EQ(d.shot->FirstIdle(), -1);
  GameObject* free = d.world.engine().scene().CreateGameObject("RecoilBody");
  free->transform()->SetPosition(Vec2{0, 40});
  auto* body = free->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  d.shot->rb = body;
  d.shot->Recoil = true;
  d.shot->recoilForce = 30;
  std::vector<Vec2> flying;
  for (int i = 0; i < 3; ++i) flying.push_back(d.shot->Bullet(i)->velocity());
  const Vec2 p1 = pelvis->velocity();
  d.shot->activated(10, pd, 0, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d.shot->Bullet(i)->velocity(), flying[static_cast<size_t>(i)]);
  EXPECT_EQ(pelvis->velocity(), p1);
  d.Step();
  EXPECT_NEAR(body->position().x, -30 * Time::fixedDeltaTime(), 1e-3f);
}

// Each kind of hit with 100 steps left, and a rifle 1 step from ready that a hit makes ready.
TEST(SniperHits, EachKindShortensTheCooldownEndsTheBulletAndKnocksOnce) {
  struct Case {
    const char* what;
    int before, after;
    float knock;   // torso impulse per unit of bullet velocity; 0 none
    float blast;   // explosion push
  } cases[] = {
      {"head", 100, 5, 3.5f, 0},     {"pelvis", 100, 71, 2.5f, 0}, {"weapon", 100, 90, 0, 10},
      {"weapon", 1, 0, 0, 10},       {"pelvis", 1, 0, 2.5f, 0},    {"head", -20, 5, 3.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.before));
    SniperRig d;
    AudioSource* ready = d.Listen();
    d.rifle->source = ready;
    d.rifle->activePower(0, 0);
    BullSn* b = d.Fire();
    ASSERT_NE(b, nullptr);
    d.rifle->TimeAbilityActive = c.before;
    b->Speed = {30, -4};
    PlayerDirection* foe = d.pd(1);
    Rigidbody2D* part = std::string(c.what) == "head"     ? foe->tete
                        : std::string(c.what) == "pelvis" ? foe->AvanceCorps
                                                          : d.weapon[1]->GetComponent<Rigidbody2D>();
    Rigidbody2D* torso = d.hp[1]->corps;
    const Vec2 t0 = torso->velocity();
    const Vec3 at = b->transform()->position();
    SpriteRenderer* sp = d.rifle->sp;
    EXPECT_EQ(sp->color, Color::black());
    SniperRig::Hit(b, SniperRig::Col(part), part->position());
    EXPECT_EQ(d.rifle->TimeAbilityActive, c.after);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    GameObject* x = b->Explose.get();
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(x->activeSelf());
    EXPECT_NEAR(x->transform()->position().x, at.x, 1e-4f);
    EXPECT_FLOAT_EQ(b->peExpl->forceMagnitude, c.blast);
    const Vec2 dv = torso->velocity() - t0;
    EXPECT_NEAR(dv.x, 30 * c.knock / torso->mass(), 1e-3f);
    EXPECT_NEAR(dv.y, -4 * c.knock / torso->mass(), 1e-3f);
    // A hit that ends the cooldown shows the rifle ready at once, with its sound.
    const bool readyNow = c.before > 0 && c.after <= 0;
    EXPECT_EQ(sp->color == d.rifle->ReadyColor(), readyNow);
    EXPECT_EQ(ready->isPlaying(), readyNow);
    // A second contact of the ended bullet does nothing more.
    const int left = d.rifle->TimeAbilityActive;
    const Vec2 t1 = torso->velocity();
    SniperRig::Hit(b, SniperRig::Col(part), part->position());
    EXPECT_EQ(d.rifle->TimeAbilityActive, left);
    EXPECT_EQ(torso->velocity(), t1);
  }
}

TEST(SniperHits, SeveralBulletsShortenOneCooldownEachTimeAndALooseLimbIsNotKnocked) {
  SniperRig d;
  d.rifle->activePower(0, 0);
  PlayerDirection* pd = d.pd(0);
  pd->dirPower = {1, 0};
  for (int i = 0; i < 3; ++i) d.shot->activated(10, pd, 0, 0);
  d.Step();
  d.rifle->TimeAbilityActive = 100;
  // Three bullets of one cooldown: 100 -> 71 (body) -> 50 (body) -> 45 (weapon).
  Rigidbody2D* pelvis = d.pd(1)->AvanceCorps;
  Rigidbody2D* parts[] = {pelvis, pelvis, d.weapon[1]->GetComponent<Rigidbody2D>()};
  const int want[] = {71, 50, 45};
  for (int i = 0; i < 3; ++i) {
    BullSn* b = d.shot->Bullet(i)->GetComponent<BullSn>();
    SniperRig::Hit(b, SniperRig::Col(parts[i]), parts[i]->position());
    EXPECT_EQ(d.rifle->TimeAbilityActive, want[i]) << i;
  }
  // A body part with no fighter above it: the cooldown still shortens, nothing else is touched.
  GameObject* loose = d.world.engine().scene().CreateGameObject("LooseLimb");
  loose->tag = Tags::kLimb;
  loose->SetLayer(Layers::kBody[1]);
  loose->transform()->SetPosition(Vec2{0, 60});
  auto* lrb = loose->AddComponent<Rigidbody2D>();
  auto* lcol = loose->AddComponent<CircleCollider2D>();
  BullSn* b = d.Fire();
  d.rifle->TimeAbilityActive = 100;
  SniperRig::Hit(b, lcol, lrb->position());
  EXPECT_EQ(d.rifle->TimeAbilityActive, 71);
  EXPECT_EQ(b->CorpsDeAutreStick.get(), nullptr);
}

// Ground hits by the angle between the outward contact direction and the velocity.
TEST(SniperHits, HeadOnGroundExplodesGrazingRicochets) {
  struct Case {
    Vec2 speed;
    bool explodes;
  } cases[] = {
      {{0, -30}, true},      // straight down: 180 degrees
      {{30, -3}, false},     // about 95.7
      {{30, -4.5f}, false},  // about 98.5
      {{30, -6}, true},      // about 101.3
      {{3, -30}, true},
      {{0, 0}, false},       // no velocity: angle 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed.x << "," << c.speed.y);
    SniperRig d;
    d.rifle->activePower(0, 0);
    BullSn* b = d.Fire();
    ASSERT_NE(b, nullptr);
    AudioSource* snd = d.Listen();
    b->source = snd;
    d.rifle->TimeAbilityActive = 100;
    b->Speed = c.speed;
    const Vec3 p = b->transform()->position();
    Collider2D* ground = d.world.floor()->GetComponent<Collider2D>();
    ASSERT_NE(ground, nullptr);
    SniperRig::Hit(b, ground, Vec2{p.x, p.y - 0.06f});
    EXPECT_EQ(b->gameObject()->activeSelf(), !c.explodes);
    EXPECT_EQ(b->Explose->activeSelf(), c.explodes);
    if (c.explodes) {
      EXPECT_FLOAT_EQ(b->peExpl->forceMagnitude, 190);
    }
    EXPECT_EQ(d.rifle->TimeAbilityActive, 100);
    EXPECT_TRUE(snd->isPlaying());  // the blast or the ricochet
  }
}

TEST(SniperCycle, BlackWhileCoolingReadyWithItsSoundAtZeroAndTheAimLineOnlyWhenReadyAndHeld) {
  SniperRig d("");
  SniperCont* r = d.rifle;
  AudioSource* snd = d.Listen();
  r->source = snd;
  PlayerDirection* pd = d.pd(0);
  d.Step(100);
  r->activePower(0, 0);
  EXPECT_EQ(r->sp->color, Color::black());
  struct Case {
    int cooldown;  // before the step
    Vec2 stick;
    bool line;
  } cases[] = {{50, {1, 0}, false}, {1, {0, 0}, false}, {-5, {0, 0}, false}, {-5, {0.6f, 0.8f}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cooldown);
    r->TimeAbilityActive = c.cooldown;
    FighterWorld::SetStick(pd, c.stick);
    d.Step();
    EXPECT_EQ(r->viseur->activeSelf(), c.line);
    if (c.cooldown == 1) {
      EXPECT_EQ(r->sp->color, r->ReadyColor());
      EXPECT_TRUE(snd->isPlaying());
    }
    if (c.line) {
      const float want = Mathf::Atan2Deg(pd->dirPower.y, pd->dirPower.x);
      // Set before the physics step, which then turns the rifle a little under it.
      EXPECT_NEAR(Mathf::DeltaAngle(r->viseur->transform()->eulerZ(), want), 0, 3.f);
    }
  }
}

TEST(SniperCycle, MirrorsOutsideTheDeadZoneAndKeepsTheSideInside) {
  SniperRig d("");
  SniperCont* g = d.rifle;
  const float h1 = g->posXHj, h2 = g->posX2Hj, sx = g->posSp, ix = g->posspIndic, vx = g->posspViseur;
  ASSERT_NE(h1, 0.f);
  ASSERT_NE(vx, 0.f);
  struct Case {
    float x;
    float sign;
  } cases[] = {{1, 1}, {-0.5f, -1}, {0.05f, -1}, {0.04f, -1}, {0.06f, 1}, {-0.05f, 1}, {-0.051f, -1}, {0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    d.pd(0)->direction = {c.x, 0.5f};
    d.Step();
    EXPECT_FLOAT_EQ(g->hj1->anchor().x, c.sign * h1);
    EXPECT_FLOAT_EQ(g->hj2->anchor().x, c.sign * h2);
    EXPECT_FLOAT_EQ(g->sp->transform()->localPosition().x, c.sign * sx);
    EXPECT_FLOAT_EQ(g->spSniper->transform()->localPosition().x, c.sign * ix);
    EXPECT_FLOAT_EQ(g->viseur->transform()->localPosition().x, c.sign * vx);
    EXPECT_EQ(g->sp->flipY, c.sign < 0);
    EXPECT_EQ(g->spSniper->flipY, c.sign < 0);
  }
}

TEST(SniperShots, OnTheShootersSideAndCreditedToIt) {
  SniperRig d("");
  BullSn* b = d.Fire({-1, 0});
  ASSERT_NE(b, nullptr);
  auto* cw = b->GetComponent<CollisionWeapon>();
  ASSERT_NE(cw, nullptr);
  EXPECT_EQ(cw->PlayerBout2, nullptr);
  EXPECT_EQ(Effect::OwnerOf(b->gameObject()), d.pd(0));
  const float hp0 = d.hp[1]->Hp;
  WeaponDuel::Strike(cw, d.pd(1)->tete, d.pd(1)->tete->position());
  EXPECT_LT(d.hp[1]->Hp, hp0);
  // The explosion stays where it is left, not on the bullet.
  EXPECT_EQ(b->Explose->transform()->parent(), nullptr);
}

// Real matches against the sword: every match fires, a bullet's hit shortened a cooldown in some
// match, and every bullet switched on is off again within its life.
TEST(SniperMatch, FiresInEveryMatchHitsShortenAndBulletsEnd) {
  int withDamage = 0, shortened = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kSniperRifle, seed));
    SniperCont* rifle = nullptr;
    ShootSniper* shot = nullptr;
    std::map<const Rigidbody2D*, int> onSince;
    int life = 0, longest = 0, last = 0;
    while (m.Step()) {
      if (!rifle) {
        rifle = FindObjectOfType<SniperCont>(true);
        if (!rifle) continue;
        shot = dynamic_cast<ShootSniper*>(rifle->AbilityFor(0));
        ASSERT_NE(shot, nullptr);
        last = rifle->TimeAbilityActive;
      }
      // A step only counts down, or a firing restarts the count: anything else was a hit.
      const int now = rifle->TimeAbilityActive;
      if (now != last - 1 && now != rifle->TimeAbilityActiveMax) ++shortened;
      last = rifle->TimeAbilityActive;
      for (int i = 0; i < static_cast<int>(shot->bullets.size()); ++i) {
        const Rigidbody2D* b = shot->Bullet(i);
        if (!b) continue;
        if (life == 0) life = b->GetComponent<DestroyInTime>()->timeToDesactive;
        const bool on = b->gameObject()->activeSelf();
        auto it = onSince.find(b);
        if (on && it == onSince.end()) {
          onSince[b] = m.steps();
        } else if (!on && it != onSince.end()) {
          longest = std::max(longest, m.steps() - it->second);
          onSince.erase(it);
        }
      }
    }
    const MatchResult res = m.Result();
    EXPECT_EQ(res.places[0].weapon, WeaponNumber::kSniperRifle);
    EXPECT_GT(res.places[0].abilitiesFired, 0);
    EXPECT_LE(longest, life);
    for (auto& [b, since] : onSince) EXPECT_LE(m.steps() - since, life);
    if (res.places[0].damageDealt > 0) ++withDamage;
  }
  EXPECT_GT(withDamage, 10);
  EXPECT_GT(shortened, 0);
  RecordProperty("damage_matches", withDamage);
  RecordProperty("shortened", shortened);
}
