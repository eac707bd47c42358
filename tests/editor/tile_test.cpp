// Elements of edited levels: every kind's template, what Test changes in play and what
// RemoveTest puts back, the masses, and a row's pose.
#include <gtest/gtest.h>

#include <set>

#include "editor/levelfile/SaveData.h"
#include "editor/tiles/Tile.h"
#include "editor/tiles/TileTemplates.h"
#include "editor/tiles/adaptSprite.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

using namespace game;

namespace {
// The current SaveData is global, so it is emptied on both sides of a test: rows left by one test
// would upset the row counts in another. The engine member is already built when the constructor
// body runs, and still alive during the destructor body.
struct TileWorld {
  TileWorld() { SaveData::SetCurrent(SaveData{}); }
  ~TileWorld() { SaveData::SetCurrent(SaveData{}); }
  // The default pose is off the origin, tilted and unevenly scaled, so a pose that was reset
  // instead of restored shows up in the checks. The z passed to Instantiate is 0.
  Tile* Make(int kind, Vec2 pos = {2, 3}, float angle = 30, Vec3 scale = {2, 1, 0}) {
    GameObject* g = Instantiate(TileTemplateName(kind), Vec3{pos.x, pos.y, 0}, angle);
    // Awake has already run inside Instantiate, so the element gets its scale only after waking.
    g->transform()->SetLocalScale(scale);
    return g->GetComponent<Tile>();
  }
  void Step(int n) {
    for (int i = 0; i < n; ++i) engine.StepOnce();
  }
  eng::Engine engine;
};

// What an element shows of its state.
struct State {
  BodyType body;
  std::string tag;
  int layer;
  RigidbodyConstraints2D constraints;
  bool hinge, collider, pictureOnElement;
  float alpha;
};
// Reads the live components into plain values, so that two moments can be compared after the
// element has changed. A missing hinge counts as off, while a missing collider counts as on.
State Of(Tile* t) {
  return {t->rb->bodyType(),
          t->gameObject()->tag,
          t->gameObject()->layer(),
          t->rb->constraints(),
          t->hj && t->hj->enabled(),
          !t->bc || t->bc->enabled(),
          t->sp->transform()->parent() == t->transform(),
          t->sp->color.a};
}
}  // namespace

TEST(Tiles, EveryKindHasATemplateInTheEditState) {
  TileWorld w;
  // A set drops duplicates, so its size equals kCount only if no two kinds share a template name.
  std::set<std::string> names;
  for (int k = 0; k < TileKind::kCount; ++k) {
    SCOPED_TRACE(k);
    names.insert(TileTemplateName(k));
    Tile* t = w.Make(k);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->tileData);
    EXPECT_EQ(t->tileData->id, k);
    EXPECT_EQ(t->rb->bodyType(), BodyType::Static);
    EXPECT_EQ(t->gameObject()->tag, Tags::kGround);
    EXPECT_EQ(t->gameObject()->layer(), Layers::kGround);
    ASSERT_NE(t->highlight, nullptr);
    EXPECT_FALSE(t->highlight->enabled());
    EXPECT_EQ(t->highlight->gameObject(), t->gameObject());
    ASSERT_NE(t->sp, nullptr);
    EXPECT_EQ(t->sp->transform()->parent(), t->transform());
    // The swinging kind alone carries a hinge, and it stays disabled while editing so that nothing
    // swings before Test.
    EXPECT_EQ(t->hj != nullptr, k == TileKind::kSwinging);
    if (t->hj) {
      EXPECT_FALSE(t->hj->enabled());
    }
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(TileKind::kCount));
  EXPECT_EQ(TileTemplateNames().size(), static_cast<size_t>(TileKind::kCount));
  // Kinds just outside the range, kCount and -1, give an empty name instead of a neighbour's
  // template.
  EXPECT_TRUE(TileTemplateName(TileKind::kCount).empty());
  EXPECT_TRUE(TileTemplateName(-1).empty());
}

TEST(Tiles, TestChangesWhatTheKindListsAndRemoveTestPutsItBack) {
  using C = RigidbodyConstraints2D;
  const BodyType S = BodyType::Static, D = BodyType::Dynamic;
  const std::string G = Tags::kGround, W = Tags::kWall, M = Tags::kMovable;
  struct Play {
    BodyType body;
    std::string tag;
    int layer;
    C constraints;
    bool hinge, pictureOnElement;
  };
  // The expected state three steps after Test. Kinds that fall to the default keep a static body,
  // the ground tag and layer 10; what else they change, such as colliding or alpha, is checked
  // separately below.
  auto play = [&](int k) -> Play {
    switch (k) {
      case TileKind::kLooseBlock: return {D, G, 10, C::None, false, true};
      case TileKind::kSurface: return {S, W, 10, C::None, false, true};
      case TileKind::kBreakable: return {D, G, 10, C::FreezeAll, false, true};  // held until it breaks
      case TileKind::kLeavesGround: return {S, G, 0, C::None, false, true};     // after 0.04 s
      case TileKind::kMovingPlatformA:
      case TileKind::kMovingPlatformB: return {S, G, 10, C::None, false, false};  // picture left behind
      case TileKind::kSwinging: return {D, G, 10, C::None, true, true};
      case TileKind::kConnected:
      case TileKind::kWheel: return {D, G, 10, C::FreezeAll, false, true};
      case TileKind::kFixed: return {S, W, 10, C::None, false, true};
      case TileKind::kLooseGround: return {D, M, 16, C::None, false, true};
      default: return {S, G, 10, C::None, false, true};  // 0, 6, 11, 22, 25-27 and the function blocks
    }
  };
  for (int k = 0; k < TileKind::kCount; ++k) {
    SCOPED_TRACE(k);
    // Each kind gets its own world, so bodies set loose by one kind can't push the next.
    TileWorld w;
    Tile* t = w.Make(k);
    t->OnSave();
    const State edit = Of(t);
    // Platforms leave their picture behind during play, so RemoveTest has to bring back both its
    // parent and this local offset.
    const Vec3 picLocal = t->sp->transform()->localPosition();
    t->Test();
    // Three steps are enough for the delayed layer change of kLeavesGround to show in the
    // snapshot.
    w.Step(3);
    const State p = Of(t);
    const Play want = play(k);
    EXPECT_EQ(p.body, want.body);
    EXPECT_EQ(p.tag, want.tag);
    EXPECT_EQ(p.layer, want.layer);
    EXPECT_EQ(p.constraints, want.constraints);
    EXPECT_EQ(p.hinge, want.hinge);
    EXPECT_EQ(p.pictureOnElement, want.pictureOnElement);
    // Function blocks hide and stop colliding; a platform's own part collides in its place;
    // the second switch-driven kind starts passable and half seen, and so is the blinker in the
    // other phase after these 3 steps.
    const bool functionBlock = k >= TileKind::kMove && k <= TileKind::kStop;
    const bool platform = k == TileKind::kMovingPlatformA || k == TileKind::kMovingPlatformB;
    const bool passable = k == TileKind::kCommandDrivenB || k == TileKind::kBlinkingOtherPhase;
    EXPECT_EQ(p.collider, !functionBlock && !platform && !passable);
    if (!passable) {
      // Function blocks are compared here too, so hiding them must not be done through the
      // picture's alpha.
      EXPECT_EQ(p.alpha, edit.alpha);
    }
    if (k == TileKind::kWheel) {
      EXPECT_FLOAT_EQ(t->rb->angularDrag(), 0.5f);
    }
    // Without this long run the pose checks below would prove little, since a loose body has
    // hardly moved after three steps.
    w.Step(60);  // loose elements fall and turn
    t->RemoveTest();
    const State back = Of(t);
    EXPECT_EQ(back.body, edit.body);
    EXPECT_EQ(back.tag, edit.tag);
    EXPECT_EQ(back.layer, edit.layer);
    EXPECT_EQ(back.constraints, edit.constraints);
    EXPECT_EQ(back.hinge, edit.hinge);
    EXPECT_EQ(back.collider, edit.collider);
    EXPECT_TRUE(back.pictureOnElement);
    EXPECT_EQ(t->sp->transform()->localPosition(), picLocal);
    Vec3 pos = t->transform()->position();
    EXPECT_NEAR(pos.x, 2, 1e-4);
    EXPECT_NEAR(pos.y, 3, 1e-4);
    // Make passes z 0, so both depths come from the element's own code: -2 for a function block
    // and 1 for the rest.
    EXPECT_EQ(pos.z, functionBlock ? -2 : 1);  // function blocks sit in front
    EXPECT_NEAR(t->transform()->eulerZ(), 30, 1e-3);
    EXPECT_EQ(t->transform()->localScale(), (Vec3{2, 1, 0}));
    // A body left dynamic, or one that kept its velocity, would drift from y 3 during these steps.
    w.Step(3);  // and it stays there
    EXPECT_NEAR(t->transform()->position().y, 3, 1e-4);
  }
}

// The sum s of the squared scale components, z included, sets the mass. A loose block weighs s /
// 10: {2, 2, 1} gives 9 / 10 = 0.9, {1, 1, 0} gives 0.2 and is raised to 0.5, and {60, 10, 0}
// gives 370 and is cut to 200. Wheels and connected blocks use s / 20, so {30, 30, 0} gives 90 for
// both, cut to 20 for the wheel and 50 for the block.
TEST(Tiles, MassesFollowTheSquaredScale) {
  struct Case {
    int kind;
    Vec3 scale;
    float mass;
  } cases[] = {
      {TileKind::kLooseBlock, {2, 2, 1}, 0.9f},      // s = 9
      {TileKind::kLooseBlock, {1, 1, 0}, 0.5f},      // floor
      {TileKind::kLooseBlock, {60, 10, 0}, 200},     // ceiling
      {TileKind::kWheel, {10, 10, 1}, 10.05f},       // 201 / 20
      {TileKind::kConnected, {10, 10, 1}, 10.05f},
      {TileKind::kWheel, {30, 30, 0}, 20},           // the wheel's ceiling
      {TileKind::kConnected, {30, 30, 0}, 50},       // the block's
      {TileKind::kFixed, {1, 1, 0}, 50},
  };
  for (const Case& c : cases) {
    TileWorld w;
    Tile* t = w.Make(c.kind, {0, 0}, 0, c.scale);
    t->Test();
    // The mass is read without a step, so Test itself must have set it.
    EXPECT_NEAR(t->rb->mass(), c.mass, 1e-4) << c.kind << " scale " << c.scale.x;
  }
}

TEST(Tiles, RowsTakeThePoseAndTheListByIdentity) {
  TileWorld w;
  // Angles are stored as the engine reads them back: 0 to 360.
  for (auto [angle, stored] : {std::pair{-90.f, 270.f}, {-30.f, 330.f}, {400.f, 40.f}}) {
    // The row holds two floats each for position and scale, so z is dropped, while the sign of a
    // mirrored scale such as -2 has to survive. The angle wraps by whole turns: -90 + 360 = 270
    // and 400 - 360 = 40.
    Tile* t = w.Make(TileKind::kPlain, {-4, 5}, angle, {3, -2, 1});
    t->OnSave();
    EXPECT_NEAR(t->tileData->rotation, stored, 1e-3);
    EXPECT_EQ(t->tileData->position, (std::array<float, 2>{-4, 5}));
    EXPECT_EQ(t->tileData->scale, (std::array<float, 2>{3, -2}));
    EXPECT_EQ(t->tileData->id, TileKind::kPlain);
  }
  // A fresh start: the first element makes a one-row record; removal goes by identity.
  Tile* a = w.Make(TileKind::kPlain);
  Tile* b = w.Make(TileKind::kPlain);
  // TileWorld emptied the save data, so this call starts from no rows at all.
  a->addToList();
  ASSERT_EQ(SaveData::current().tiles.size(), 1u);
  b->addToList();
  *b->tileData = *a->tileData;  // equal rows, distinct objects
  // With equal contents in both rows, a removal that compared values and erased every match would
  // leave none.
  a->removeToList();
  ASSERT_EQ(SaveData::current().tiles.size(), 1u);
  // Compares the pointers, not the contents: the surviving row must be the very object that b
  // holds.
  EXPECT_EQ(SaveData::current().tiles[0], b->tileData);
}

TEST(Tiles, AStopBeforeTheDelayKeepsTheElementOnTheGround) {
  TileWorld w;
  Tile* t = w.Make(TileKind::kLeavesGround);
  t->OnSave();
  t->Test();
  // No step runs between Test and RemoveTest, so the delayed layer change is still pending here.
  // The five steps that follow outlast the delay, and a change that was not cancelled would move
  // the element to layer 0.
  t->RemoveTest();
  w.Step(5);
  EXPECT_EQ(t->gameObject()->layer(), Layers::kGround);
}

TEST(Tiles, PicturesKeepTheirSizeOverAStretchedElementUntilStopped) {
  TileWorld w;
  Tile* t = w.Make(TileKind::kPlain, {0, 0}, 0, {4, 2, 0});
  // The keeper needs a step to react to the scale that Make set after instantiation.
  w.Step(1);
  auto* keeper = t->sp->GetComponent<adaptSprite>();
  ASSERT_NE(keeper, nullptr);
  // The picture takes the element's 4 x 2 as its own size and cancels the stretch with the inverse
  // scale, 1 / 4 = 0.25 and 1 / 2 = 0.5. The net scale is 1, so it covers the element without
  // being distorted.
  EXPECT_EQ(t->sp->size(), (Vec2{4, 2}));
  EXPECT_EQ(t->sp->transform()->localScale(), (Vec3{0.25f, 0.5f, 1}));
  StopSpriteAdapters(w.engine.scene());
  // A keeper still running would answer this change with a size of 8 x 2, so the unchanged 4 x 2
  // below shows that it has stopped.
  t->transform()->SetLocalScale(Vec3{8, 2, 0});
  w.Step(1);
  EXPECT_FALSE(keeper->enabled());
  EXPECT_EQ(t->sp->size(), (Vec2{4, 2}));
}
