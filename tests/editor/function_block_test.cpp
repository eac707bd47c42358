// Function blocks of edited levels, built from the real templates and stepped in real physics:
// move, rotate and stop blocks, switches and the blocks they drive, connected blocks and
// wheels, and the damage block.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/blocks/FunctionBlocks.h"
#include "editor/levelfile/SaveData.h"
#include "editor/tiles/Tile.h"
#include "editor/tiles/TileTemplates.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "support/FighterFixture.h"

using namespace game;

namespace {
// Builds a tile from its kind's template and gives it a fresh record with the same kind, scale,
// position and angle, so the object and its data agree. The tile is still in its edit state; the
// caller starts play with Test(). Objects go into the live scene, so a world must exist first.
Tile* Make(int kind, Vec2 pos, float angle = 0, Vec3 scale = {1, 1, 0}) {
  GameObject* g = Instantiate(TileTemplateName(kind), Vec3{pos.x, pos.y, 0}, angle, scale);
  Tile* t = g->GetComponent<Tile>();
  t->tileData = std::make_shared<TileData>(TileData{kind, {scale.x, scale.y}, {pos.x, pos.y}, angle});
  return t;
}

// Resets the static current level on both sides of a test, so no rows carry over to the next one.
// The engine is a member, so it is built before the constructor body runs and is still alive when
// the destructor body resets the record.
struct BlockWorld {
  BlockWorld() { SaveData::SetCurrent(SaveData{}); }
  ~BlockWorld() { SaveData::SetCurrent(SaveData{}); }
  void Step(int n) {
    for (int i = 0; i < n; ++i) engine.StepOnce();
  }
  eng::Engine engine;
};

// What a contact handler sees when `other` strikes.
Collision2D StrikeBy(Collider2D* other, Vec2 normal = {0, 1}, Vec2 relative = {0, 0}) {
  // The tests that call this pass just the collider, so the strike comes from below along +y with
  // zero relative velocity. The contact point is the striker's centre, not a real touching point.
  Collision2D c;
  c.collider = other;
  c.gameObject = other->gameObject();
  c.transform = other->transform();
  c.normal = normal;
  c.relativeVelocity = relative;
  c.contacts.push_back(ContactPoint2D{other->transform()->position().xy(), normal, 0});
  return c;
}

// Counts the welds between connected blocks. A wheel's hinge is another joint type and does not
// show up here.
int JointsIn(Scene& s) { return static_cast<int>(s.FindObjectsOfType<FixedJoint2D>().size()); }
}  // namespace

TEST(MoveBlocks, DriveAStillElementByItsTransformAndALooseOneByMoves) {
  struct Case {
    int element;
    float perSecond;  // along the block's up
  } cases[] = {{TileKind::kPlain, 5}, {TileKind::kLooseBlock, 5 * 1.0975f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    BlockWorld w;
    Tile* e = Make(c.element, {0, 0});
    Tile* m = Make(TileKind::kMove, {0, 0.5f}, 90);  // up is -x
    e->Test();
    m->Test();
    // A step is 0.02 s, so three steps leave the connection made before the starting position is
    // read.
    w.Step(3);  // connected after 0.02 s
    auto* f = m->GetComponent<avanceFunc>();
    ASSERT_TRUE(f->enabled());
    EXPECT_EQ(f->connectBody, e->transform());
    EXPECT_EQ(f->hasRb, c.element == TileKind::kLooseBlock);
    EXPECT_FALSE(m->bc->enabled());
    EXPECT_FALSE(m->sp->enabled());
    const Vec3 a = e->transform()->position();
    // Fifty steps make one second, so the distance covered equals the speed: 5 units for the still
    // element, 5.4875 for the loose one.
    w.Step(50);
    const Vec3 b = e->transform()->position();
    EXPECT_NEAR(b.x - a.x, -c.perSecond, 0.05f);
    // Height is compared for the still element alone, since the loose one is a moving body under
    // physics.
    if (c.element == TileKind::kPlain) {
      EXPECT_NEAR(b.y, a.y, 1e-4);
    }
    EXPECT_FLOAT_EQ(f->speed, 5);  // one block on the body: counted, not truncated to 0
  }
}

TEST(MoveBlocks, EachBlockOnABodyCountsEveryDriver) {
  BlockWorld w;
  // Three units wide, it spans x from -1.5 to 1.5, so the blocks at -1 and 1 both lie on it.
  Tile* e = Make(TileKind::kLooseBlock, {0, 0}, 0, {3, 1, 0});
  Tile* m1 = Make(TileKind::kMove, {-1, 0});
  Tile* m2 = Make(TileKind::kMove, {1, 0});
  for (Tile* t : {e, m1, m2}) t->Test();
  w.Step(3);
  // The number of drivers is carried in the body's gravity scale, 0.001 for each. Two blocks give
  // 1.002, and both then read a count of 2 and run at 5 * 2 = 10.
  EXPECT_NEAR(e->rb->gravityScale(), 1.002f, 1e-6);
  EXPECT_FLOAT_EQ(m1->GetComponent<avanceFunc>()->speed, 10);
  EXPECT_FLOAT_EQ(m2->GetComponent<avanceFunc>()->speed, 10);
  // A body driven by 1,646 blocks, its scale raised step by step in float: each counts 1,646.
  float g = 1;
  for (int i = 0; i < 1646; ++i) g += 0.001f;
  // No further blocks are made: the scale alone stands in for them. One step is enough for the
  // speed to become 5 * 1646 = 8230, which shows that the count is read again during play and not
  // fixed at connection. The sum also carries the rounding of 1,646 float additions, which the
  // count has to absorb.
  e->rb->SetGravityScale(g);
  w.Step(1);
  EXPECT_FLOAT_EQ(m1->GetComponent<avanceFunc>()->speed, 5 * 1646);
}

TEST(FunctionBlocks, WithNothingWithinReachTheyDoNothingAllPlay) {
  for (int kind : {TileKind::kMove, TileKind::kRotateA, TileKind::kRotateB, TileKind::kStop}) {
    SCOPED_TRACE(kind);
    BlockWorld w;
    Tile* far = Make(TileKind::kPlain, {0, 2.1f});  // its box starts 1.6 away
    Tile* f = Make(kind, {0, 0});
    far->Test();
    f->Test();
    w.Step(300);
    // Looking up the base type finds the move, rotate or stop component, whichever the kind
    // carries.
    auto* fb = f->GetComponent<FuncBlock>();
    EXPECT_FALSE(fb->enabled());
    EXPECT_EQ(fb->connectBody, nullptr);
    // Compared exactly, because an element that was never driven must not drift at all over the 6
    // seconds.
    EXPECT_EQ(far->transform()->position(), (Vec3{0, 2.1f, 0}));
    EXPECT_EQ(far->transform()->eulerZ(), 0);
  }
}

TEST(FunctionBlocks, TheyDriveTheElementUnderThemNotTheGroundWithinReach) {
  for (int kind : {TileKind::kMove, TileKind::kRotateA, TileKind::kStop}) {
    SCOPED_TRACE(kind);
    BlockWorld w;
    // Its top is at -1 + 0.5 = -0.5, level with the crate's underside. Being made first, it would
    // win if the block simply took the first element found.
    Tile* floor = Make(TileKind::kPlain, {0, -1}, 0, {20, 1, 0});  // made first, 0.5 below the crate
    Tile* crate = Make(TileKind::kLooseBlock, {0, 0});
    Tile* f = Make(kind, {0, 0});
    for (Tile* t : {floor, crate, f}) t->Test();
    w.Step(3);
    auto* fb = f->GetComponent<FuncBlock>();
    EXPECT_EQ(fb->connectBody, crate->transform());
    // True for a loose element and false for a still one, so this also tells the crate from the
    // floor.
    EXPECT_TRUE(fb->hasRb);
    w.Step(50);
    EXPECT_EQ(floor->transform()->position(), (Vec3{0, -1, 0}));
    EXPECT_EQ(floor->transform()->eulerZ(), 0);
  }
}

TEST(FunctionBlocks, RotateTurnsAndStopPinsXAndY) {
  BlockWorld w;
  Tile* still = Make(TileKind::kPlain, {0, 0});
  Tile* rot = Make(TileKind::kRotateA, {0, 0});
  Tile* loose = Make(TileKind::kLooseBlock, {10, 4});
  Tile* stop = Make(TileKind::kStop, {10.5f, 4});
  for (Tile* t : {still, rot, loose, stop}) t->Test();
  w.Step(3);
  // Read after the connection, so the waiting time does not count towards the turn.
  const float a0 = still->transform()->eulerZ();
  w.Step(50);
  // The remainder brings the difference into -180 to 180, so passing 360 does no harm: from 350 to
  // 35 is -315, which becomes 45. The sign still shows the direction of the turn.
  EXPECT_NEAR(std::remainder(still->transform()->eulerZ() - a0, 360.f), 45, 0.5f);  // 45 deg/s
  Vec3 p = loose->transform()->position();
  EXPECT_NEAR(p.x, 10, 0.01f);
  EXPECT_NEAR(p.y, 4, 0.01f);  // held against its fall
  // The partner destroyed: the block goes on doing nothing, and says nothing each step.
  Destroy(loose->gameObject());
  w.Step(5);
  EXPECT_EQ(stop->GetComponent<stopFunc>()->rb.get(), nullptr);
}

// Follows one pulse from a real collision, then calls the handler directly for the later strikes
// so that their timing is exact. The switch component stays enabled while its pulse runs, and that
// is how the test tells the two phases apart.
TEST(Switches, AStrikeFlipsEverySwitchAndDrivenBlockOncePerPulse) {
  BlockWorld w;
  Tile* s1 = Make(TileKind::kCommand, {0, 0});
  Tile* s2 = Make(TileKind::kCommand, {5, 0});
  Tile* solid = Make(TileKind::kCommandDrivenA, {10, 0});
  Tile* passable = Make(TileKind::kCommandDrivenB, {15, 0});
  for (Tile* t : {s1, s2, solid, passable}) t->Test();
  w.Step(3);
  EXPECT_TRUE(solid->bc->enabled());
  EXPECT_FALSE(passable->bc->enabled());
  auto* c1 = s1->GetComponent<cmdBlocRB>();
  auto* c2 = s2->GetComponent<cmdBlocRB>();

  // A loose block falls on the first switch once the lists are made (0.5 s).
  w.Step(30);
  ASSERT_EQ(c1->cmdBlocs.size(), 2u);
  // Its underside starts 0.3 above the switch, so it has a short fall before it strikes.
  Tile* rock = Make(TileKind::kLooseBlock, {0, 1.3f});
  rock->Test();
  // Stepping ends on the step that flips the switch, so the checks below still fall inside the
  // pulse. The limit of 50 steps turns a missed strike into a failure instead of an endless loop.
  int steps = 0;
  while (c1->OnOff && steps++ < 50) w.Step(1);
  EXPECT_FALSE(c1->OnOff);
  EXPECT_FALSE(c2->OnOff);
  EXPECT_FALSE(solid->bc->enabled());
  EXPECT_TRUE(passable->bc->enabled());
  EXPECT_TRUE(c1->enabled());

  // Struck again within the pulse: nothing flips.
  c1->OnCollisionEnter2D(StrikeBy(rock->bc));
  EXPECT_FALSE(c1->OnOff);
  // One second is enough for the pulse to end: the component is off again and the sprite is back
  // at its normal scale.
  w.Step(50);
  EXPECT_FALSE(c1->enabled());
  EXPECT_EQ(s1->sp->transform()->localScale(), (Vec3{1, 1, 1}));
  // Struck through the second switch this time, to show that either one flips the whole group
  // back.
  c2->OnCollisionEnter2D(StrikeBy(rock->bc));
  EXPECT_TRUE(c1->OnOff);
  EXPECT_TRUE(solid->bc->enabled());
  EXPECT_FALSE(passable->bc->enabled());

  // Back to the edit state: every driven block solid, every switch on.
  for (Tile* t : {s1, s2, solid, passable}) t->RemoveTest();
  EXPECT_TRUE(solid->bc->enabled());
  // The strike above left this collider off, so it is RemoveTest that turns it on.
  EXPECT_TRUE(passable->bc->enabled());
}

TEST(Switches, AStrikeBeforeTheListsFlipsOnlyItself) {
  BlockWorld w;
  // Made and switched to play one by one, as a match builds a level: the first is alone.
  Tile* s1 = Make(TileKind::kCommand, {0, 0});
  s1->Test();
  Tile* s2 = Make(TileKind::kCommand, {5, 0});
  s2->Test();
  Tile* solid = Make(TileKind::kCommandDrivenA, {10, 0});
  solid->Test();
  // Only 0.06 s pass, well short of the 0.5 s at which the lists are made.
  w.Step(3);
  auto* c1 = s1->GetComponent<cmdBlocRB>();
  c1->OnCollisionEnter2D(StrikeBy(solid->bc));
  EXPECT_FALSE(c1->OnOff);
  EXPECT_TRUE(s2->GetComponent<cmdBlocRB>()->OnOff);
  EXPECT_TRUE(solid->bc->enabled());
}

TEST(ConnectedBlocks, TouchingBlocksWeldOnceAndFallAsOne) {
  struct Case {
    Vec2 a, b;
  } cases[] = {
      {{2, 0}, {3, 0}},         // the farther one welds
      {{-0.5f, 0}, {0.5f, 0}},  // twins mirrored about x = 0: the earlier-made one welds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a.x);
    BlockWorld w;
    Tile* a = Make(TileKind::kConnected, c.a);
    Tile* b = Make(TileKind::kConnected, c.b);
    a->Test();
    b->Test();
    w.Step(15);
    // Both blocks touch each other, so without a rule for which one welds there could be two
    // joints.
    EXPECT_EQ(JointsIn(w.engine.scene()), 1);
    EXPECT_EQ(a->rb->constraints(), RigidbodyConstraints2D::None);
    w.Step(40);
    const Vec3 pa = a->transform()->position(), pb = b->transform()->position();
    EXPECT_LT(pa.y, -1);  // falling
    EXPECT_NEAR(pb.x - pa.x, 1, 0.02f);
    EXPECT_NEAR(pb.y - pa.y, 0, 0.02f);
    for (Tile* t : {a, b}) t->RemoveTest();
    w.Step(1);
    EXPECT_EQ(JointsIn(w.engine.scene()), 0);
    EXPECT_EQ(a->GetComponent<ConnectedBlock>()->Fjoint.size(), 0u);
  }
}

TEST(ConnectedBlocks, AWheelHingesToTheBlockItTouchesAndLetsGoInEdit) {
  BlockWorld w;
  Tile* block = Make(TileKind::kConnected, {0, 0}, 0, {4, 1, 0});
  Tile* wheel = Make(TileKind::kWheel, {0, -0.9f});
  block->Test();
  wheel->Test();
  w.Step(15);
  auto* wc = wheel->GetComponent<wheelConnect>();
  ASSERT_NE(wc->hj, nullptr);
  EXPECT_TRUE(wc->hj->enabled());
  EXPECT_EQ(wc->hj->connectedBody(), block->rb);
  wheel->RemoveTest();
  block->RemoveTest();
  // Checked without a step in between: the wheel lets go within RemoveTest. The hinge itself
  // stays, disabled, while the welds of connected blocks are removed.
  EXPECT_EQ(wc->hj->connectedBody(), nullptr);
  EXPECT_FALSE(wc->hj->enabled());
  EXPECT_FALSE(wc->enabled());
}

namespace {
// A damage block right against the fighter's torso.
struct DamageCase {
  // The first pair is the setup and the second the expected result.
  bool stop, healthBar;
  bool thrown, hurt;
};
}  // namespace

TEST(DamageBlocks, ThrowBackAndHurtOnlyWhenTheyShould) {
  const DamageCase cases[] = {
      {true, true, false, false},   // Stop: never
      {false, false, true, false},  // no health bars: thrown, not hurt
      {false, true, true, true},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stop << c.healthBar);
    testsupport::FighterWorld w;
    w.manager()->HealthBar = c.healthBar;
    PlayerDirection* pd = w.fighter(0);
    CharHP* hp = pd->CharData;
    Rigidbody2D* part = hp->corps;
    // One unit wide and centred 0.6 to the right, its left face is 0.1 from the torso's centre, so
    // the two overlap from the start.
    Tile* d = Make(TileKind::kStill2, part->position() + Vec2{0.6f, 0}, 0, {1, 3, 0});
    d->GetComponent<damageFunc>()->Stop = c.stop;
    d->Test();
    const float hp0 = hp->Hp;
    // The peak over ten steps is kept, because the speed at the last step may already have
    // dropped.
    float fastest = 0;
    for (int i = 0; i < 10; ++i) {
      w.Step(1);
      fastest = std::max(fastest, part->velocity().magnitude());
    }
    // Set to 150, the torso keeps about half once the joints share it with the limbs.
    EXPECT_EQ(fastest > 30, c.thrown) << fastest;
    EXPECT_EQ(hp->Hp < hp0, c.hurt);
  }
}

TEST(DamageBlocks, APartOfNoFighterLeavesNothingPending) {
  BlockWorld w;
  Tile* d = Make(TileKind::kStill2, {0, 0});
  d->Test();
  GameObject* stray = w.engine.scene().CreateGameObject("Stray");
  // The layer is that of a fighter's body, but no fighter owns the object, so the handler has to
  // cope with finding none.
  stray->SetLayer(Layers::kBody[0]);
  auto* box = stray->AddComponent<BoxCollider2D>();
  auto* dmg = d->GetComponent<damageFunc>();
  dmg->OnCollisionEnter2D(StrikeBy(box));
  EXPECT_FALSE(dmg->knockback);
  EXPECT_FALSE(dmg->enabled());
  w.Step(2);
}

TEST(FunctionBlocks, RemoveTestAfter300StepsBringsEveryKindBackToItsEditState) {
  BlockWorld w;
  std::vector<Tile*> tiles;
  std::vector<RigidbodyConstraints2D> made;
  auto add = [&](int kind, Vec2 pos, Vec3 scale = {1, 1, 0}) {
    // Constraints differ between kinds, so they are noted before play, at the same index as the
    // tile.
    tiles.push_back(Make(kind, pos, 0, scale));
    made.push_back(tiles.back()->rb->constraints());
  };
  // Kinds stand 4 units apart, kind 3 at x = 12 for example, so neighbours do not act on each
  // other at the start.
  for (int k = 0; k < TileKind::kCount; ++k) add(k, {k * 4.f, 0});
  // Partners for the blocks that act on others: a loose block under each function block, a
  // connected block beside the first, a connected block on the wheel.
  for (int k : {TileKind::kMove, TileKind::kRotateA, TileKind::kRotateB, TileKind::kStop})
    add(TileKind::kLooseBlock, {k * 4.f, -0.8f});
  add(TileKind::kConnected, {TileKind::kConnected * 4.f + 1, 0});
  add(TileKind::kConnected, {TileKind::kWheel * 4.f, 0.95f}, {3, 1, 0});
  for (Tile* t : tiles) t->OnSave();
  for (Tile* t : tiles) t->Test();
  w.Step(300);
  for (Tile* t : tiles) t->RemoveTest();
  w.Step(1);
  Scene& s = w.engine.scene();
  EXPECT_EQ(JointsIn(s), 0);
  for (size_t i = 0; i < tiles.size(); ++i) {
    Tile* t = tiles[i];
    SCOPED_TRACE(t->kind());
    EXPECT_EQ(t->rb->bodyType(), BodyType::Static);
    // Exactly 1: what the driving blocks added during play must be gone.
    EXPECT_EQ(t->rb->gravityScale(), 1);
    EXPECT_EQ(t->rb->constraints(), made[i]);
    if (t->bc) {
      EXPECT_TRUE(t->bc->enabled());
    }
    EXPECT_EQ(t->gameObject()->tag, Tags::kGround);
    EXPECT_EQ(t->gameObject()->layer(), Layers::kGround);
    EXPECT_TRUE(t->sp->enabled());
    EXPECT_EQ(t->sp->transform()->parent(), t->transform());
    if (auto* wc = t->GetComponent<wheelConnect>()) {
      EXPECT_EQ(wc->hj->connectedBody(), nullptr);
    }
    if (t->platformCollider) {
      EXPECT_FALSE(t->platformCollider->enabled());
    }
    // A tile has few of these components, so the list holds nulls that the loop skips.
    for (Component* c : std::vector<Component*>{t->GetComponent<FuncBlock>(), t->GetComponent<ConnectedBlock>(),
                                                 t->GetComponent<wheelConnect>(), t->GetComponent<cmdBlocRB>()})
      if (c) EXPECT_FALSE(c->enabled());
  }
}
