// Block behaviours and the shuttle mover, on edited levels' templates and on plain objects
// built in code (as an arena carries them), stepped in real physics.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/levelfile/SaveData.h"
#include "editor/tiles/Tile.h"
#include "editor/tiles/TileTemplates.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/scenery/BlockBehaviours.h"
#include "match/scenery/MovibleObject.h"
#include "support/FighterFixture.h"

using namespace game;

namespace {
// Places a tile from its kind's template and gives it a record that repeats the same kind, scale
// and position.
Tile* Make(int kind, Vec2 pos, Vec3 scale = {1, 1, 0}) {
  GameObject* g = Instantiate(TileTemplateName(kind), Vec3{pos.x, pos.y, 0}, 0, scale);
  Tile* t = g->GetComponent<Tile>();
  t->tileData = std::make_shared<TileData>(TileData{kind, {scale.x, scale.y}, {pos.x, pos.y}, 0});
  return t;
}

// The current SaveData is shared by the whole process, so it is emptied at both ends; the engine
// member is already built when the first reset runs and still alive at the last.
struct World {
  World() { SaveData::SetCurrent(SaveData{}); }
  ~World() { SaveData::SetCurrent(SaveData{}); }
  void Step(int n) {
    for (int i = 0; i < n; ++i) engine.StepOnce();
  }
  eng::Engine engine;
};

// Builds the contact by hand so a test can call OnCollisionEnter2D directly, at a chosen moment
// and without a real hit. The normal points up and the one contact point is the other object's
// centre.
Collision2D TouchBy(Collider2D* other, Vec2 relative = {0, 0}) {
  Collision2D c;
  c.collider = other;
  c.gameObject = other->gameObject();
  c.transform = other->transform();
  c.normal = {0, 1};
  c.relativeVelocity = relative;
  c.contacts.push_back(ContactPoint2D{other->transform()->position().xy(), {0, 1}, 0});
  return c;
}

// A free box flying at the target.
Rigidbody2D* Shot(Scene& s, Vec2 pos, Vec2 v, int layer = 0) {
  GameObject* g = s.CreateGameObject("Shot");
  g->SetLayer(layer);
  g->transform()->SetPosition(Vec3{pos.x, pos.y, 0});
  auto* rb = g->AddComponent<Rigidbody2D>();
  // Without gravity the box flies straight and keeps the speed the test chose.
  rb->SetGravityScale(0);
  g->AddComponent<BoxCollider2D>()->SetSize(Vec2{0.5f, 0.5f});
  rb->SetVelocity(v);
  return rb;
}
}  // namespace

TEST(Bumper, ThrowsOnceWithinItsRestAndSwellsForFivePulseSteps) {
  testsupport::FighterWorld w;
  CharHP* hp = w.fighter(0)->CharData;
  Rigidbody2D* torso = hp->corps;
  Tile* t = Make(TileKind::kStill, torso->position() + Vec2{0.7f, 0}, {1, 3, 0});
  t->Test();
  auto* b = t->GetComponent<bumper>();
  // Contact may take a few steps to be reported; the limit of 10 keeps a missed touch from looping
  // for ever.
  int steps = 0;
  while (!b->cooldown && steps++ < 10) w.Step(1);
  ASSERT_TRUE(b->cooldown);
  EXPECT_FLOAT_EQ(b->image->localScale().x, 1.5f);
  w.Step(1);  // the throw
  EXPECT_GT(torso->velocity().magnitude(), 60);  // 200, shared with the limbs by the joints
  EXPECT_LT(torso->velocity().x, 0);  // away from the bumper
  // Touched again within 0.5 s: no second throw.
  b->OnCollisionEnter2D(TouchBy(torso->attachedColliders().front()));
  EXPECT_FALSE(b->knockback);
  // After four divisions by 1.1 the image is at 1.5 / 1.4641, about 1.02, so the pulse is not
  // over.
  w.Step(4);
  EXPECT_TRUE(b->enabled());
  w.Step(1);  // 1.5 / 1.1^5 < 1
  EXPECT_FALSE(b->enabled());
  // The fifth division gives about 0.93, yet the image ends at exactly 1.
  EXPECT_FLOAT_EQ(b->image->localScale().x, 1);
  EXPECT_EQ(b->image->localScale().z, 7);
  w.Step(25);
  EXPECT_FALSE(b->cooldown);
}

// With both centres at the same point the push direction has length zero, and normalising it by
// plain division would give 0 / 0.
TEST(Bumper, AFighterOnItsCentreIsNotThrownByNaN) {
  testsupport::FighterWorld w;
  CharHP* hp = w.fighter(0)->CharData;
  GameObject* g = w.engine().scene().CreateGameObject("Bumper");
  g->transform()->SetPosition(hp->corps->transform()->position());
  auto* b = g->AddComponent<bumper>();
  // Sets by hand what a touch would leave behind, so that the next step does the throw.
  b->perso = hp;
  b->knockback = true;
  b->SetEnabled(true);
  w.Step(1);
  Vec2 v = hp->corps->velocity();
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST(Blinker, SolidThenPassableEvery150StepsAndTheOtherPhaseAfter3) {
  struct Case {
    int kind, firstSwitch;
  } cases[] = {{TileKind::kBlinking, 150}, {TileKind::kBlinkingOtherPhase, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    World w;
    Tile* t = Make(c.kind, {0, 0});
    t->Test();
    // Stops one step short of the switch: 149 steps for the first kind, 2 for the other.
    w.Step(c.firstSwitch - 1);
    EXPECT_TRUE(t->bc->enabled());
    EXPECT_EQ(t->sp->color.a, 1);
    w.Step(1);
    EXPECT_FALSE(t->bc->enabled());
    EXPECT_EQ(t->sp->color.a, 0.5f);
    // From the first switch on both kinds keep the same interval: 149 steps unchanged, then the
    // 150th switches back.
    w.Step(149);
    EXPECT_FALSE(t->bc->enabled());
    w.Step(1);
    EXPECT_TRUE(t->bc->enabled());
    EXPECT_EQ(t->sp->color.a, 1);
  }
}

TEST(BreakBlock, BreaksLooseAtSpeed30NotAt29) {
  struct Case {
    float speed;
    bool breaks;
  } cases[] = {{29, false}, {30, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    World w;
    Tile* t = Make(TileKind::kBreakable, {0, 0});
    t->Test();
    // Even at 29 the box covers 0.58 units a step, 2.9 in the 5 steps, so it has time to cross the
    // 1.5 units to the block.
    Shot(w.engine.scene(), {-1.5f, 0}, {c.speed, 0});
    w.Step(5);
    EXPECT_EQ(t->rb->constraints() == RigidbodyConstraints2D::None, c.breaks);
  }
}

TEST(Shrinker, KeepsItsProportionsAndVanishesAfter101Steps) {
  World w;
  Tile* t = Make(TileKind::kShrinking, {0, 0}, {5, 2, 0});
  Tile* other = Make(TileKind::kPlain, {0, 5});
  t->Test();
  auto* s = t->GetComponent<small>();
  s->OnCollisionEnter2D(TouchBy(other->bc));
  // The amounts taken per step are in the ratio of the sides, 5 to 2, so 100 steps leave 5 - 4 = 1
  // and 2 - 1.6 = 0.4.
  EXPECT_FLOAT_EQ(s->xpos, 0.04f);
  EXPECT_FLOAT_EQ(s->ypos, 0.016f);
  w.Step(100);
  EXPECT_TRUE(t->bc->enabled());
  EXPECT_NEAR(t->transform()->localScale().x, 1, 1e-4);
  EXPECT_NEAR(t->transform()->localScale().y, 0.4f, 1e-4);
  w.Step(1);
  EXPECT_FALSE(t->bc->enabled());
  EXPECT_FALSE(t->sp->enabled());
  EXPECT_FALSE(s->enabled());
  // Leaving the test must undo the whole vanishing: collider, sprite and the scale from before the
  // first touch.
  t->RemoveTest();
  EXPECT_TRUE(t->bc->enabled());
  EXPECT_TRUE(t->sp->enabled());
  EXPECT_EQ(t->transform()->localScale(), (Vec3{5, 2, 0}));
}

TEST(Shrinker, AZeroSideVanishesAtOnceWithAFiniteScale) {
  // A zero side makes the ratio of the sides 0 or a division by zero, depending on which side it
  // is.
  for (Vec3 scale : {Vec3{5, 0, 0}, Vec3{0, 2, 0}}) {
    SCOPED_TRACE(scale.x);
    World w;
    GameObject* g = w.engine.scene().CreateGameObject("Shrinker");
    g->transform()->SetLocalScale(scale);
    auto* s = g->AddComponent<small>();
    s->sm = s;
    g->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Static);
    GameObject* o = w.engine.scene().CreateGameObject("Other");
    s->OnCollisionEnter2D(TouchBy(o->AddComponent<BoxCollider2D>()));
    w.Step(1);
    EXPECT_FALSE(s->enabled());
    Vec3 now = g->transform()->localScale();
    EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.y));
  }
}

TEST(TravellingPlatform, TravelsFor150StepsFromTheTouchThatStartedIt) {
  World w;
  Scene& s = w.engine.scene();
  GameObject* g = s.CreateGameObject("Platform");
  auto* rb = g->AddComponent<Rigidbody2D>();
  rb->SetBodyType(BodyType::Static);
  g->AddComponent<BoxCollider2D>();
  auto* p = g->AddComponent<AdvancePlatform>();
  p->rb = rb;
  p->speed = 4;
  p->SetEnabled(false);
  GameObject* loose = s.CreateGameObject("Loose");
  loose->SetLayer(Layers::kLooseBlocks);
  Collider2D* lc = loose->AddComponent<BoxCollider2D>();
  GameObject* plain = s.CreateGameObject("Plain");
  Collider2D* pc = plain->AddComponent<BoxCollider2D>();
  p->OnCollisionEnter2D(TouchBy(pc));  // neither fighter, loose block nor weapon
  EXPECT_FALSE(p->enabled());
  p->OnCollisionEnter2D(TouchBy(lc));
  EXPECT_TRUE(p->enabled());
  EXPECT_EQ(rb->bodyType(), BodyType::Dynamic);
  w.Step(100);
  p->OnCollisionEnter2D(TouchBy(lc));  // while travelling: the count goes on
  // 50 of the 150 steps remain; a restart would have put the count back to 150.
  EXPECT_EQ(p->timeContact, 50);
  const float y0 = g->transform()->position().y;
  w.Step(50);
  EXPECT_FALSE(p->enabled());
  // Up at 4 units/s for 1 s, less what gravity takes within each step.
  EXPECT_NEAR(g->transform()->position().y - y0, 3.8f, 0.2f);
  EXPECT_EQ(rb->drag(), 1000);
}

TEST(ShuttleMover, APresetMoverKeepsItsCountersAndAFreshOneStartsWithThePause) {
  struct Case {
    bool preset;
    int firstLegAfter;  // steps before it starts moving
  } cases[] = {{true, 0}, {false, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset);
    World w;
    GameObject* g = w.engine.scene().CreateGameObject("Train");
    // Start-up runs by EndBuild, so preset and the counters must be in place before it.
    w.engine.scene().BeginBuild();
    auto* m = g->AddComponent<MovibleObject>();
    m->Moove1 = {5, 0};
    m->Moove2 = {-5, 0};
    m->time1Max = 160;
    m->time2Max = 160;
    m->timePauseMax = 20;
    m->preset = c.preset;
    m->state = 1;
    m->time1Actual = 160;
    m->time2Actual = 0;
    w.engine.scene().EndBuild();
    // A fresh mover drops the given state 1 and begins in the pause, state 3, which lasts the 20
    // steps of timePauseMax.
    EXPECT_EQ(m->state, c.preset ? 1 : 3);
    w.Step(c.firstLegAfter);
    const float x0 = g->transform()->position().x;
    w.Step(160);
    EXPECT_NEAR(g->transform()->position().x - x0, 16, 1e-3);  // 5 units/s for 3.2 s
    EXPECT_EQ(m->state, 2);
    // The way back follows at once, with no pause between: 160 steps at -5 undo the 16 units, and
    // only then comes the pause.
    w.Step(160);
    EXPECT_NEAR(g->transform()->position().x - x0, 0, 1e-3);
    EXPECT_EQ(m->state, 3);
  }
}
