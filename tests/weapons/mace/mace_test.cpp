#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/Effect.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "support/WeaponDuel.h"
#include "weapons/mace/IcePath.h"
#include "weapons/mace/MaceAb.h"
#include "weapons/mace/MaceCont.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

// A mace fighter of `team` against a sword fighter; only scripted contacts reach the slam.
struct MaceDuel : testsupport::WeaponDuel {
  explicit MaceDuel(int team = 0) : WeaponDuel({.prefabs = {"Mace", "Sword"}, .teams = {team, 1}, .spacing = 30.f}) {
    mace = weaponAs<MaceCont>(0);
    slam = mace->GetComponent<MaceAb>();
    for (auto* c : mace->gameObject()->GetComponents<Collider2D>()) c->SetEnabled(false);
  }
  void Fire(Vec2 aim, int steps = 70) {
    pd(0)->dirPower = aim;
    slam->activated(steps, pd(0), 0, team[0]);
  }
  // A contact of the mace with `part` at `point`, the normal pointing from it to the mace.
  void Touch(Rigidbody2D* part, Vec2 point, Vec2 normal = {0, 1}) {
    Collision2D c = ContactWith(part, point);
    c.contacts[0].normal = normal;
    c.normal = normal;
    slam->OnCollisionEnter2D(c);
  }
  // The floor: a contact on the static ground.
  void Land(Vec2 point = {0, 0}, Vec2 normal = {0, 1}) {
    Collision2D c;
    c.collider = world.floor()->GetComponent<Collider2D>();
    c.gameObject = world.floor();
    c.contacts.push_back({point, normal, 0});
    c.normal = normal;
    slam->OnCollisionEnter2D(c);
  }
  GameObject* path() const {
    Rigidbody2D* p = slam->icePath.get();
    return p ? p->gameObject() : nullptr;
  }
  IcePath* ice() const { return path() ? path()->GetComponent<IcePath>() : nullptr; }
  MaceCont* mace = nullptr;
  MaceAb* slam = nullptr;
};

}  // namespace

TEST(MaceSetUp, TeamRimWhiteIndicatorAndGreyWhileCooling) {
  for (int team : {0, 2}) {
    SCOPED_TRACE(team);
    MaceDuel d(team);
    ASSERT_NE(d.mace, nullptr);
    EXPECT_EQ(d.mace->spTeam->color, d.mace->colTeam->Colors[static_cast<size_t>(team)]);
    EXPECT_EQ(d.mace->sp->color, Color::white());
    EXPECT_EQ(d.mace->gameObject()->layer(), Layers::kWeapon[static_cast<size_t>(team)]);
    d.Step(kWeaponCycle.startDelay + 1);
    FighterWorld::SetStick(d.pd(0), {1, 0});
    d.Step(2);
    FighterWorld::SetStick(d.pd(0), {});
    d.Step(1);
    ASSERT_TRUE(d.slam->enabled());
    EXPECT_EQ(d.mace->sp->color, kMaceCycle.cooling);
    EXPECT_EQ(d.mace->gameObject()->layer(), Layers::kWeaponAbility[static_cast<size_t>(team)]);
  }
}

TEST(MaceSlam, PathSpeedAndDirectionTables) {
  // Half the steps in the air, from 1 to 24 units/s.
  const std::pair<int, int> speeds[] = {{0, 1}, {1, 1}, {2, 1}, {10, 5}, {47, 23}, {48, 24}, {90, 24}};
  for (auto [steps, speed] : speeds) EXPECT_EQ(MaceAb::PathSpeed(steps), speed) << steps;
  // Along a flat floor towards the aim's side; straight down goes left; up a wall facing right.
  struct Dir {
    Vec2 normal, aim, along;
  };
  const Dir dirs[] = {{{0, 1}, {1, 0}, {1, 0}},   {{0, 1}, {-1, 0}, {-1, 0}}, {{0, 1}, {0, -1}, {-1, 0}},
                      {{0, 1}, {1, -1}, {1, 0}},  {{0, 1}, {0, 1}, {-1, 0}},  {{1, 0}, {0, 1}, {0, 1}},
                      {{1, 0}, {0, -1}, {0, -1}}};
  for (const Dir& c : dirs) {
    SCOPED_TRACE(testing::Message() << c.normal.x << "," << c.normal.y << " aim " << c.aim.x << "," << c.aim.y);
    const Vec2 a = IcePath::AlongSurface(c.normal, c.aim);
    EXPECT_NEAR(a.x, c.along.x, 1e-5f);
    EXPECT_NEAR(a.y, c.along.y, 1e-5f);
  }
  // Spikes come more often the faster the path: 25 below a squared speed of 225, 58 from 522.
  const std::pair<float, int> scans[] = {{0, 25}, {224, 25}, {300, 33}, {521, 57}, {522, 58}, {5000, 58}};
  for (auto [sq, add] : scans) EXPECT_EQ(IcePath::ScanStep(sq), add) << sq;
}

// Nine steps of rise with the body's turn held, then the dive drives body and mace down; the
// slam's end gives back the layer and only the turn freezes it added.
TEST(MaceSlam, RiseThenDiveAndTheEndLiftsOnlyItsOwnFreezes) {
  for (bool maceFrozenBefore : {false, true}) {
    SCOPED_TRACE(maceFrozenBefore);
    MaceDuel d;
    d.Step(1);
    Rigidbody2D* body = d.pd(0)->AvanceCorps;
    Rigidbody2D* rb = d.mace->Rb;
    rb->SetFreezeRotation(maceFrozenBefore);
    d.Fire({1, 0}, 20);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_TRUE(rb->freezeRotation());
    d.Step(9);
    EXPECT_GT(body->velocity().y, 5.f);
    EXPECT_TRUE(rb->freezeRotation());
    d.Step(1);  // the first dive step
    EXPECT_EQ(rb->freezeRotation(), maceFrozenBefore);
    d.Step(6);
    EXPECT_LT(rb->velocity().y, body->velocity().y);
    d.Step(4);
    EXPECT_FALSE(d.slam->enabled());
    EXPECT_FALSE(body->freezeRotation());
    EXPECT_EQ(rb->freezeRotation(), maceFrozenBefore);
    EXPECT_EQ(d.mace->gameObject()->layer(), Layers::kWeapon[0]);
  }
}

// A landing in the rise launches nothing; in the dive the path shows at the contact point, runs
// at half the steps in the air towards the aim, and the slam ends on the next step. Contacts
// without points are ignored.
TEST(MaceSlam, LandingInTheDiveLaunchesThePath) {
  MaceDuel d;
  d.Step(1);
  d.Fire({-1, -1});
  ASSERT_NE(d.path(), nullptr);
  EXPECT_FALSE(d.path()->activeSelf());
  d.Step(5);
  d.Land();
  EXPECT_FALSE(d.slam->Impact);
  EXPECT_FALSE(d.path()->activeSelf());
  d.Step(15);  // 20 steps in the air
  Collision2D bare;
  bare.collider = d.world.floor()->GetComponent<Collider2D>();
  bare.gameObject = d.world.floor();
  d.slam->OnCollisionEnter2D(bare);
  EXPECT_FALSE(d.slam->Impact);
  d.Land({3, 0.5f});
  EXPECT_TRUE(d.slam->Impact);
  EXPECT_EQ(d.slam->time, 1);
  ASSERT_TRUE(d.path()->activeSelf());
  Rigidbody2D* p = d.slam->icePath.get();
  EXPECT_NEAR(p->position().x, 3.f, 1e-4f);
  EXPECT_NEAR(p->velocity().x, -10.f, 1e-4f);
  EXPECT_NEAR(p->velocity().y, 0.f, 1e-4f);
  EXPECT_EQ(Effect::OwnerOf(d.path()), d.pd(0));
  d.Step(1);
  EXPECT_FALSE(d.slam->enabled());
  // A later landing of the same slam changes nothing.
  d.Land({8, 0});
  EXPECT_NEAR(p->position().x, 3.f, 0.5f);
}

// The spikes are made at the path's first showing, bound to the mace's fighter; they drop where
// the path is, and a pool that is all showing drops none.
TEST(IcePath, SpikesBoundToTheOwnerAndAFullPoolDropsNone) {
  MaceDuel d;
  d.Step(1);
  d.Fire({1, 0});
  d.Step(20);
  d.Land({0, 0.5f});
  IcePath* ice = d.ice();
  ASSERT_NE(ice, nullptr);
  ASSERT_FALSE(ice->spykes.empty());
  for (const Ref<GameObject>& s : ice->spykes) {
    ASSERT_NE(s.get(), nullptr);
    EXPECT_EQ(Effect::OwnerOf(s.get()), d.pd(0));
    EXPECT_EQ(s.get()->layer(), Layers::kWeaponAbility[0]);
  }
  for (const Ref<GameObject>& s : ice->spykes) {
    ice->scanGround();
    EXPECT_TRUE(s.get()->activeSelf());
  }
  const Vec3 at = ice->transform()->position();
  EXPECT_NEAR(ice->spykes.back().get()->transform()->position().x, at.x, 1e-4f);
  ice->transform()->SetPosition(Vec3{at.x + 5, at.y, 0});
  ice->scanGround();  // all showing: none moves
  for (const Ref<GameObject>& s : ice->spykes) EXPECT_NEAR(s.get()->transform()->position().x, at.x, 1e-4f);
  ice->spykes[3].get()->SetActive(false);
  ice->scanGround();
  EXPECT_NEAR(ice->spykes[3].get()->transform()->position().x, at.x + 5, 1e-4f);
}

// The running path drops spikes by itself and goes out after its life, as do its spikes.
TEST(IcePath, RunsDropsSpikesAndEverythingGoesOut) {
  MaceDuel d;
  d.Step(1);
  d.Fire({1, 0});
  d.Step(30);
  d.Land({0, 0.3f});
  IcePath* ice = d.ice();
  d.Step(40);
  int shown = 0;
  for (const Ref<GameObject>& s : ice->spykes) shown += s.get()->activeSelf();
  EXPECT_GT(shown, 3);
  EXPECT_GT(d.slam->icePath.get()->position().x, 3.f);
  d.Step(200);
  EXPECT_FALSE(d.path()->activeSelf());
  for (const Ref<GameObject>& s : ice->spykes) EXPECT_FALSE(s.get()->activeSelf());
}

// A fighter's part touched in the slam takes the mace's velocity each step, and is let go once
// it is more than the square root of 80 units away, after that last copy.
TEST(MaceSlam, DraggedBodyFollowsAndIsLetGoPastReach) {
  MaceDuel d;
  d.Step(1);
  d.Fire({1, 0});
  Rigidbody2D* foe = d.hp[1]->corps;
  d.Touch(foe, foe->position());
  EXPECT_TRUE(d.slam->grab);
  EXPECT_EQ(d.slam->grabRb.get(), foe);
  // The copy, seen inside the step right after the slam ran.
  Vec2 copied{}, maceVel{};
  auto* probe = d.world.engine().scene().CreateGameObject("Probe")->AddComponent<testsupport::InStep>();
  probe->f = [&] {
    copied = foe->velocity();
    maceVel = d.slam->vel;
  };
  foe->SetPosition(d.mace->Rb->position() + Vec2{5, 0});
  d.Step(1);
  EXPECT_TRUE(d.slam->grab);
  EXPECT_EQ(copied, maceVel);
  foe->SetPosition(d.mace->Rb->position() + Vec2{9.5f, 0});
  d.Step(1);
  EXPECT_FALSE(d.slam->grab);
  EXPECT_EQ(copied, maceVel);  // the last copy
  foe->SetVelocity({0, 7});
  d.Step(1);
  EXPECT_EQ(copied.y, 7.f);  // no longer dragged
  probe->f = nullptr;
  EXPECT_EQ(d.slam->grabRb.get(), foe);
}
