#include <cmath>

#include "effect_fixture.h"
#include "engine/render/LineRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/effects/DestroyInTime.h"
#include "match/combat/Effect.h"
#include "match/effects/Encre.h"
#include "match/effects/solidEncre.h"
#include "match/effects/EffectPrefabs.h"
#include "support/BotDuel.h"
#include "support/WeaponDuel.h"

using namespace effecttest;

namespace {
class TestInk : public InkShooter {
 public:
  void activated(int, PlayerDirection*, int, int) override {}
};

struct InkWorld : EffectWorld {
  void SetUp() override {
    EffectWorld::SetUp();
    Physics2D::SetGravity({0, 0});
    Scene& s = engine->scene();
    brush = s.CreateGameObject("Brush");
    brush->transform()->SetPosition(Vec3{0, 5, 0});
    brushRb = brush->AddComponent<Rigidbody2D>();
    brushRb->SetBodyType(BodyType::Kinematic);
    dj = brush->AddComponent<DistanceJoint2D>();
    dj->SetEnabled(false);
    ab = brush->AddComponent<TestInk>();
    ab->rb = brushRb;
    owner = Fighter(0, -40);
  }
  // A shot from the pool, fired from `at` with `vel`, as the paintbrush does.
  Encre* Fire(Vec2 at, Vec2 vel) {
    GameObject* go = Instantiate(EffectPrefab::kInkShot, Vec3{at.x, at.y, 0});
    auto* ink = go->GetComponent<Encre>();
    ink->inkAb = ab;
    go->GetComponent<Effect>()->Init(brushRb, owner.pd, 0);
    go->SetActive(false);
    go->transform()->SetPosition(Vec3{at.x, at.y, 0});
    go->SetActive(true);
    go->GetComponent<Rigidbody2D>()->SetVelocity(vel);
    return ink;
  }
  GameObject* Wall(Vec2 at, Vec2 size) {
    GameObject* w = engine->scene().CreateGameObject("Wall");
    w->SetLayer(Layers::kGround);
    w->tag = Tags::kWall;
    w->transform()->SetPosition(Vec3{at.x, at.y, 0});
    w->AddComponent<BoxCollider2D>()->SetSize(size);
    return w;
  }
  int PiecesInUse(const Encre* ink) {
    int n = 0;
    for (GameObject* p : ink->Solid) n += p->activeSelf() ? 1 : 0;
    return n;
  }
  GameObject* brush = nullptr;
  Rigidbody2D* brushRb = nullptr;
  DistanceJoint2D* dj = nullptr;
  TestInk* ab = nullptr;
  MiniFighter owner;
};
}  // namespace

TEST_F(InkWorld, ShotLinksWhatItStrikesByTheBrushJoint) {
  MiniFighter target = Fighter(1, 6.7f, 5.f);
  Encre* ink = Fire({1, 5}, {20, 0});
  for (int i = 0; i < 40 && ink->state == Encre::Flying; ++i) Step();
  ASSERT_EQ(ink->state, Encre::Linked);
  EXPECT_TRUE(ink->gameObject()->activeSelf());
  EXPECT_TRUE(dj->enabled());
  EXPECT_EQ(dj->connectedBody(), target.torso);
  EXPECT_EQ(ink->CorpsGrab.get(), target.torso);
  EXPECT_NEAR(ink->Dist, 6.7f, 0.15f);  // the strike pushes it a little
  // Six whole units of line: twelve more steps of life.
  EXPECT_EQ(ink->dit->time, ink->count - 12);
  // The line runs from the brush to the linked body.
  Step();
  const LineRenderer* line = ink->TraitEncre;
  EXPECT_NEAR(line->GetPosition(0).x, 0.f, 1e-4f);
  EXPECT_NEAR(line->GetPosition(1).x, target.torso->position().x, 1e-4f);
  // A linked shot never turns into a crate.
  Step(40);
  EXPECT_EQ(PiecesInUse(ink), 0);
  // When the shot goes, the joint is let go.
  ink->gameObject()->SetActive(false);
  EXPECT_FALSE(dj->enabled());
  EXPECT_EQ(dj->connectedBody(), nullptr);
}

TEST_F(InkWorld, LinkedBodyIsPulledByTheStickOnly) {
  MiniFighter target = Fighter(1, 6.7f, 5.f);
  Encre* ink = Fire({1, 5}, {20, 0});
  for (int i = 0; i < 40 && ink->state == Encre::Flying; ++i) Step();
  ASSERT_EQ(ink->state, Encre::Linked);
  // Stick at rest: no pull.
  target.torso->SetVelocity({});
  target.head->SetVelocity({});
  Step(3);
  EXPECT_NEAR(target.torso->velocity().y, 0.f, 0.05f);
  // Stick up: pulled up.
  owner.pd->direction = {0, 1};
  Step(3);
  EXPECT_GT(target.torso->velocity().y, 0.3f);
}

TEST_F(InkWorld, SurfaceSetsTheLineIntoABar) {
  Wall({6, 5}, {1, 6});
  Encre* ink = Fire({1, 5}, {20, 0});
  for (int i = 0; i < 40 && ink->gameObject()->activeSelf(); ++i) Step();
  ASSERT_EQ(ink->state, Encre::BarMade);
  ASSERT_EQ(PiecesInUse(ink), 1);
  GameObject* bar = ink->Solid[0];
  EXPECT_EQ(bar->layer(), Layers::kGround);
  EXPECT_EQ(bar->tag, Tags::kWall);
  EXPECT_EQ(ink->sps[0]->color, (Color{0, 0, 0, 1}));
  EXPECT_EQ(ink->rbs[0]->constraints(), RigidbodyConstraints2D::FreezeAll);
  EXPECT_FALSE(ink->soldEncre[0]->enabled());
  EXPECT_FALSE(ink->colWeaps[0]->enabled());
  // From the brush to the impact, centred between them.
  const float len = bar->transform()->localScale().x;
  EXPECT_NEAR(len, 5.35f, 0.3f);
  EXPECT_NEAR(bar->transform()->position().x, len / 2, 0.05f);
  EXPECT_LE(ink->dits[0]->time, -75);
}

// A shot stopped right by the brush would give a bar too thin to stand on (and, at zero length,
// no collider at all): bars are never shorter than half a unit.
TEST_F(InkWorld, BarAgainstTheBrushIsHalfAUnitLong) {
  // The wall stands just past the brush; the shot comes back at it from afar.
  Wall({0.1f, 5}, {0.4f, 6});
  Encre* ink = Fire({3, 5}, {-20, 0});
  for (int i = 0; i < 40 && ink->gameObject()->activeSelf(); ++i) Step();
  ASSERT_EQ(ink->state, Encre::BarMade);
  GameObject* bar = ink->Solid[0];
  EXPECT_FLOAT_EQ(bar->transform()->localScale().x, kEncre.minPieceLength);
  EXPECT_FLOAT_EQ(kEncre.minPieceLength, 0.5f);
  EXPECT_TRUE(ink->rbs[0]->GetComponent<Collider2D>()->inWorld());
}

TEST_F(InkWorld, HazardsMakeNoBar) {
  // A hazard on the ground layer: the shot bounces off it and flies on to make a crate.
  GameObject* hazard = Wall({4, 5}, {1, 6});
  hazard->tag = Tags::kHazard;
  Encre* ink = Fire({1, 5}, {20, 0});
  Step(29);
  EXPECT_EQ(ink->state, Encre::Flying);
  Step();
  EXPECT_EQ(ink->state, Encre::CrateMade);
}

TEST_F(InkWorld, LooseBlocksAreLinked) {
  GameObject* block = engine->scene().CreateGameObject("Block");
  block->SetLayer(Layers::kLooseBlocks);
  block->transform()->SetPosition(Vec3{5.5f, 5, 0});
  auto* rb = block->AddComponent<Rigidbody2D>();
  block->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  Encre* ink = Fire({1, 5}, {20, 0});
  for (int i = 0; i < 40 && ink->state == Encre::Flying; ++i) Step();
  EXPECT_EQ(ink->state, Encre::Linked);
  EXPECT_EQ(dj->connectedBody(), rb);
}

TEST_F(InkWorld, ContactsOfTheFirstThreeStepsAreIgnored) {
  Wall({1, 5}, {1, 1});  // the shot starts inside it
  Encre* ink = Fire({1.4f, 5}, {});
  Step(3);
  EXPECT_EQ(ink->state, Encre::Flying);
  EXPECT_TRUE(ink->gameObject()->activeSelf());
}

TEST_F(InkWorld, FreeShotBecomesACrateThatSettles) {
  Encre* ink = Fire({1, 5}, {10, 0});
  Step(29);
  EXPECT_EQ(ink->state, Encre::Flying);
  Step();
  ASSERT_EQ(ink->state, Encre::CrateMade);
  EXPECT_FALSE(ink->gameObject()->activeSelf());
  GameObject* crate = ink->Solid[0];
  EXPECT_TRUE(crate->activeSelf());
  EXPECT_EQ(crate->layer(), Layers::kLooseBlocks);
  EXPECT_EQ(crate->tag, Tags::kGround);
  EXPECT_EQ(ink->sps[0]->color, (Color{0, 1, 1, 1}));
  EXPECT_TRUE(ink->soldEncre[0]->enabled());
  const float drawn = crate->transform()->localScale().x;
  EXPECT_GT(drawn, 5.f);
  crate->GetComponent<DestroyInTime>()->timeToDesactive = 10000;
  Step(60);
  // Square, of side near the mean of its two sides as drawn.
  const Vec3 s = crate->transform()->localScale();
  EXPECT_NEAR(s.x, s.y, 0.11f);
  EXPECT_NEAR(s.x, (drawn + 1) / 2, 0.2f);
  EXPECT_TRUE(ink->soldEncre[0]->box->enabled());
}

// A crate stands apart from its shot, yet what it strikes counts for the shot's owner.
TEST_F(InkWorld, CrateHitsAreCreditedToTheShotsOwner) {
  testsupport::CreditWatch credits;
  MiniFighter target = Fighter(1, 20.f, 5.f);
  Encre* ink = Fire({1, 5}, {10, 0});
  Step(30);
  ASSERT_EQ(ink->state, Encre::CrateMade);
  ASSERT_EQ(ink->Solid[0]->transform()->parent(), nullptr);
  Step();
  const float before = target.hp->Hp;
  testsupport::WeaponDuel::Strike(ink->colWeaps[0], target.torso, target.torso->position());
  EXPECT_LT(target.hp->Hp, before);
  EXPECT_TRUE(credits.AllCreditedTo(owner.pd));
}

TEST_F(InkWorld, ShortLinesStillMakeSolidPieces) {
  struct Case {
    Vec2 at;
    const char* what;
  };
  // A crate right on the brush (zero length) and an already-square one (length 1).
  for (Case c : {Case{{0, 5}, "zero length"}, Case{{1, 5}, "square"}}) {
    Encre* ink = Fire(c.at, {});
    Step(30);
    ASSERT_EQ(ink->state, Encre::CrateMade) << c.what;
    GameObject* crate = ink->Solid[0];
    crate->GetComponent<DestroyInTime>()->timeToDesactive = 10000;
    Step(20);
    const Vec3 s = crate->transform()->localScale();
    EXPECT_GE(s.x, kSolidEncre.minSide) << c.what;
    EXPECT_GE(s.y, kSolidEncre.minSide) << c.what;
    EXPECT_TRUE(ink->soldEncre[0]->box->inWorld()) << c.what;
    Destroy(crate);
  }
}

TEST_F(InkWorld, NoFreePieceStillHidesTheShot) {
  Wall({6, 5}, {1, 6});
  Encre* ink = Fire({1, 5}, {20, 0});
  for (GameObject* p : ink->Solid) {
    p->SetActive(true);
    p->transform()->SetPosition(Vec3{-20, 20, 0});
    p->GetComponent<DestroyInTime>()->timeToDesactive = 10000;
  }
  for (int i = 0; i < 40 && ink->gameObject()->activeSelf(); ++i) Step();
  EXPECT_EQ(ink->state, Encre::BarMade);
  EXPECT_FALSE(ink->gameObject()->activeSelf());
  for (GameObject* p : ink->Solid) EXPECT_LT(p->transform()->position().x, -15.f);  // left where they were
}

TEST(SolidEncre, NineLongCrateSettlesNearFive) {
  Engine engine;
  GameObject* go = engine.scene().CreateGameObject("Crate");
  go->transform()->SetLocalScale({9, 1, 1});
  auto* se = go->AddComponent<solidEncre>();
  for (int i = 0; i < 40; ++i) engine.StepOnce();
  EXPECT_NEAR(go->transform()->localScale().x, 5.f, 0.5f);
  EXPECT_NEAR(go->transform()->localScale().y, go->transform()->localScale().x, 0.11f);
  (void)se;
}
