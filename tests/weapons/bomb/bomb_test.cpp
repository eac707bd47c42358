// The bomb: the draw after each cooldown and the sprites in hand, the fuse and what contacts do
// to it, the blast for the thrower's side, and the bomb's return to its pool.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/Effect.h"
#include "match/combat/InstanteProjectil.h"
#include "match/effects/ColisionAera.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "support/FighterFixture.h"
#include "support/WeaponDuel.h"
#include "weapons/bomb/BombCont.h"
#include "weapons/bomb/BombExplosion.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::WeaponDuel;

namespace {

// Stands in for a throw: counts its activations.
class ThrowProbe : public ABILITY_CLASS {
 public:
  int count = 0;
  void activated(int, PlayerDirection*, int, int) override { ++count; }
};

struct BombRig {
  explicit BombRig(std::array<int, 2> teams = {0, 1}, float spacing = 8.f)
      : d({.prefabs = {"Bomb", ""}, .teams = teams, .spacing = spacing}) {
    cont = d.weaponAs<BombCont>(0);
  }
  InstanteProjectil* Throw(bool mega) const {
    return dynamic_cast<InstanteProjectil*>(mega ? cont->megaBomb : cont->bomb);
  }
  PlayerDirection* pd() { return d.pd(0); }

  WeaponDuel d;
  BombCont* cont = nullptr;
};

// A contact on the fuse from `other`, as the physics delivers it.
void Touch(BombExplosion* f, GameObject* other) {
  Collision2D c;
  c.collider = other->GetComponent<Collider2D>();
  c.gameObject = other;
  c.contacts.push_back({{0, 0}, {0, 1}, 0});
  f->OnCollisionEnter2D(c);
}

GameObject* Block(Scene& s, const char* name, int layer, const char* tag) {
  GameObject* go = s.CreateGameObject(name);
  go->SetLayer(layer);
  if (tag) go->tag = tag;
  go->transform()->SetPosition(Vec2{0, -50});
  go->AddComponent<BoxCollider2D>();
  return go;
}

}  // namespace

TEST(BombCycle, ADrawAtEachCooldownEndWithTheFirstBombOrdinary) {
  BombRig r;
  BombCont* b = r.cont;
  ASSERT_NE(b, nullptr);
  auto* ordinary = b->gameObject()->AddComponent<ThrowProbe>();
  auto* mega = b->gameObject()->AddComponent<ThrowProbe>();
  b->bomb = ordinary;
  b->megaBomb = mega;
  // The first bomb: ordinary, shown alone.
  EXPECT_EQ(b->MegaBombChance, 0);
  EXPECT_TRUE(b->sp[0]->enabled());
  EXPECT_FALSE(b->sp[1]->enabled());
  FighterWorld::SetStick(r.pd(), {1, 0});
  r.d.Step(100);
  FighterWorld::SetStick(r.pd(), {});
  r.d.Step();
  EXPECT_EQ(ordinary->count, 1);
  EXPECT_EQ(mega->count, 0);
  EXPECT_FALSE(b->sp[0]->enabled());  // both hidden once thrown
  EXPECT_FALSE(b->sp[1]->enabled());
  // Each cooldown end draws 0..5; a 2 shows the mega sprite in the ready colour, anything else
  // the ordinary one; the throw that follows is of the bomb drawn.
  const Color ready = b->weapData->colAt(0);
  std::vector<int> seen(6, 0);
  const int draws = 600;
  for (int i = 0; i < draws; ++i) {
    b->TimeAbilityActive = 1;
    r.d.Step();
    ASSERT_GE(b->MegaBombChance, 0);
    ASSERT_LE(b->MegaBombChance, 5);
    ++seen[static_cast<size_t>(b->MegaBombChance)];
    const bool m = b->MegaBombChance == 2;
    ASSERT_EQ(b->sp[1]->enabled(), m);
    ASSERT_EQ(b->sp[0]->enabled(), !m);
    ASSERT_EQ(b->sp[m ? 1 : 0]->color, ready);
    if (i < 30) {  // a few throws: each goes to the bomb drawn
      const int o = ordinary->count, g = mega->count;
      b->activePower(0, 0);
      EXPECT_EQ(mega->count - g, m ? 1 : 0);
      EXPECT_EQ(ordinary->count - o, m ? 0 : 1);
    }
  }
  for (int v = 0; v < 6; ++v) EXPECT_GT(seen[static_cast<size_t>(v)], 0) << v;
  EXPECT_NEAR(seen[2] / static_cast<double>(draws), 1.0 / 6, 0.06);
}

TEST(BombCycle, HandSpritesTurnByThePreviousStepsStick) {
  BombRig r;
  BombCont* b = r.cont;
  struct Case {
    float x;
    bool ordinaryFlipped;  // the mega sprite the other way
  } cases[] = {{1, false}, {0.1f, true}, {0.11f, false}, {-1, true}, {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    r.pd()->direction = {c.x, 0};
    r.d.Step();  // stored ...
    r.pd()->direction = {-c.x, 0};
    r.d.Step();  // ... and read at the start of the next step
    EXPECT_EQ(b->sp[0]->flipY, c.ordinaryFlipped);
    EXPECT_EQ(b->sp[1]->flipY, !c.ordinaryFlipped);
  }
}

TEST(BombFuse, ContactsShortenAnOrdinaryFuseButNotAMegaOne) {
  BombRig r;
  Scene& s = r.d.world.engine().scene();
  GameObject* ground = Block(s, "Ground", Layers::kGround, Tags::kGround);
  GameObject* wall = Block(s, "Wall", Layers::kGround, Tags::kWall);
  GameObject* untagged = Block(s, "Untagged", Layers::kGround, nullptr);
  GameObject* taggedElsewhere = Block(s, "GroundOnLooseLayer", Layers::kLooseBlocks, Tags::kGround);
  GameObject* body = r.d.pd(1)->tete->gameObject();
  struct Case {
    bool mega;
    int start;
    std::vector<GameObject*> contacts;
    int want;
  } cases[] = {
      {false, 10, {body}, 20},                      // a fighter: doubled
      {false, 10, {body, body}, 40},                // a second contact: doubled again
      {false, 10, {ground, ground, ground}, 10},    // ground on layer 10 with its tag: never
      {false, 10, {untagged}, 20},                  // layer 10 without the tag: doubled
      {false, 10, {wall}, 20},                      // a wall is not ground
      {false, 10, {taggedElsewhere}, 20},           // the tag off layer 10: doubled
      {true, 5, {body, wall, untagged}, 5},         // a mega bomb ignores every contact ...
      {true, 5, {ground}, 50},                      // ... but ground, times 10
      {true, 5, {taggedElsewhere}, 50},             // the tag alone is enough for that
      {false, 10, std::vector<GameObject*>(40, body), 60},  // many in one step: held at the fuse length
      {true, 5, std::vector<GameObject*>(20, ground), 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.mega ? "mega " : "ordinary ") << c.contacts.size());
    InstanteProjectil* t = r.Throw(c.mega);
    r.pd()->dirPower = {0, -1};
    t->activated(10, r.pd(), 0, 0);
    Rigidbody2D* shell = t->Bullet(0);
    ASSERT_NE(shell, nullptr);
    auto* fuse = shell->GetComponent<BombExplosion>();
    ASSERT_NE(fuse, nullptr);
    EXPECT_EQ(fuse->timeToDesactive, c.mega ? 90 : 60);
    fuse->time = c.start;
    for (GameObject* o : c.contacts) Touch(fuse, o);
    EXPECT_EQ(fuse->time, c.want);
    shell->gameObject()->SetActive(false);  // back in the pool for the next case
  }
}

TEST(BombFuse, ExplodesAtItsLengthForTheThrowersSideAndGoesBackToItsPool) {
  for (int team : {0, 1}) {
    SCOPED_TRACE(team);
    BombRig r({team, team == 0 ? 1 : 0});
    InstanteProjectil* t = r.Throw(false);
    r.pd()->dirPower = {0, -1};  // straight up
    t->activated(10, r.pd(), 0, team);
    Rigidbody2D* shell = t->Bullet(0);
    GameObject* go = shell->gameObject();
    auto* fuse = go->GetComponent<BombExplosion>();
    ASSERT_TRUE(fuse->Fumer->activeSelf());
    const int n = fuse->timeToDesactive;
    r.d.Step(n - 1);
    EXPECT_FALSE(fuse->explose);
    EXPECT_EQ(fuse->time, n - 1);
    r.d.Step();
    ASSERT_TRUE(fuse->explose);
    EXPECT_FALSE(fuse->sp->enabled());
    EXPECT_FALSE(fuse->cc->enabled());
    EXPECT_FALSE(fuse->Fumer->activeSelf());
    GameObject* blast = fuse->Explosion.get();
    ASSERT_TRUE(blast->activeSelf());
    // The blast strikes for the thrower: credited to it, and only the other side's bodies.
    EXPECT_EQ(Effect::OwnerOf(blast), r.pd());
    auto* area = blast->GetComponent<ColisionAera>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->ContactBlue, team != 0);
    EXPECT_EQ(area->ContactRed, team != 1);
    EXPECT_EQ(blast->layer(), Layers::kWeaponAbility[static_cast<size_t>(team)]);
    // It ends itself after 12 steps and the bomb follows at once, the first idle again.
    int on = 0;
    while (blast->activeSelf() && on < 100) {
      r.d.Step();
      ++on;
    }
    EXPECT_EQ(on, 12);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(t->FirstIdle(), 0);
    // Thrown again, it burns afresh.
    t->activated(10, r.pd(), 0, team);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(fuse->explose);
    EXPECT_EQ(fuse->time, 0);
    EXPECT_TRUE(fuse->sp->enabled());
    EXPECT_TRUE(fuse->cc->enabled());
    EXPECT_TRUE(fuse->Fumer->activeSelf());
  }
}

TEST(BombFuse, TheBlastHurtsAFighterOfTheOtherSide) {
  BombRig r({0, 1}, 3.f);
  InstanteProjectil* t = r.Throw(false);
  r.pd()->dirPower = {0, -1};
  t->activated(10, r.pd(), 0, 0);
  Rigidbody2D* shell = t->Bullet(0);
  auto* fuse = shell->GetComponent<BombExplosion>();
  // Set down next to the other fighter just before it goes off.
  const Vec2 at = r.d.pd(1)->corpsR->position();
  shell->transform()->SetPosition(at + Vec2{-0.8f, 0});
  fuse->time = fuse->timeToDesactive - 1;
  const float hp0 = r.d.hp[1]->Hp, own0 = r.d.hp[0]->Hp;
  r.d.Step(14);
  EXPECT_LT(r.d.hp[1]->Hp, hp0);
  EXPECT_EQ(r.d.hp[0]->Hp, own0);
}
