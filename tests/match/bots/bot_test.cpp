#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/bots/AiDirection.h"
#include "match/bots/BotAi.h"
#include "match/fighter/PlayerDirection.h"
#include "match/flow/StickmanManag.h"
#include "match/bots/radarDetect.h"

using namespace game;

namespace {

// A tiny world for one bot decision: ground, a referee and point-like fighters.
class BotFixture : public ::testing::Test {
 protected:
  Engine engine;
  StickmanManag* referee = nullptr;

  void SetUp() override {
    Random::Global().InitState(1234);
    Scene& s = engine.scene();
    referee = s.CreateGameObject("referee")->AddComponent<StickmanManag>();
  }

  GameObject* Ground(Vec2 centre, Vec2 size, const char* tag = Tags::kGround, int layer = Layers::kGround) {
    GameObject* g = engine.scene().CreateGameObject("ground");
    g->tag = tag;
    g->SetLayer(layer);
    g->transform()->SetPosition(Vec3{centre.x, centre.y, 0});
    g->AddComponent<BoxCollider2D>()->SetSize(size);
    return g;
  }

  // A fighter record reduced to what the bot reads: a reference body, a head, a team.
  PlayerDirection* Fighter(Vec2 at, int team, bool registered = true) {
    Scene& s = engine.scene();
    GameObject* root = s.CreateGameObject("fighter");
    auto* pd = root->AddComponent<PlayerDirection>();
    pd->SetEnabled(false);  // its own movement is not under test
    GameObject* body = s.CreateGameObject("body", root->transform());
    body->SetLayer(Layers::kBody[static_cast<size_t>(team)]);
    body->transform()->SetPosition(Vec3{at.x, at.y, 0});
    auto* rb = body->AddComponent<Rigidbody2D>();
    rb->SetBodyType(BodyType::Kinematic);
    body->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    pd->Team = team;
    pd->rb2 = pd->tete = pd->corpsR = rb;
    if (registered) referee->AddTarget(pd);
    return pd;
  }

  BotAi* Bot(PlayerDirection* pd, int level) {
    auto* bot = pd->gameObject()->AddComponent<BotAi>();
    bot->playDirOwn = pd;
    bot->stickManag = &referee->targets;
    bot->level = level;
    bot->ApplyLevel();
    bot->SetEnabled(false);  // decisions are driven by the test
    return bot;
  }
};

}  // namespace

TEST_F(BotFixture, ClosenessDecidesTowardsOrAway) {
  Ground({0, -5}, {200, 1});
  struct Case {
    float sqDist;
    float sign;  // +1 towards the opponent, -1 away
  } cases[] = {{4.9f, -1}, {5.f, 1}, {27.9f, 1}};
  for (const Case& c : cases) {
    PlayerDirection* me = Fighter({0, 0}, 0);
    PlayerDirection* foe = Fighter({std::sqrt(c.sqDist), 0}, 1);
    BotAi* bot = Bot(me, 1);
    bot->angleAbilityLimit = -1;  // no ability draw: the stick stays as decided
    engine.StepOnce();
    bot->bots();
    EXPECT_NEAR(me->direction.x, c.sign, 1e-4) << "squared distance " << c.sqDist;
    EXPECT_NEAR(me->direction.y, 0, 1e-4);
    EXPECT_TRUE(me->JoystickTouch);
    Destroy(me->gameObject());
    Destroy(foe->gameObject());
  }
}

TEST_F(BotFixture, FiresOnlyWithinItsAimLimit) {
  Ground({0, -5}, {200, 1});
  struct Case {
    int level;
    float sqDist;  // 4: backs off (stick at 180° from the opponent); 10: goes straight at it
    bool mayFire;
  } cases[] = {{0, 4, false}, {2, 4, false}, {0, 10, true}, {2, 10, true}};
  for (const Case& c : cases) {
    PlayerDirection* me = Fighter({0, 0}, 0);
    PlayerDirection* foe = Fighter({std::sqrt(c.sqDist), 0}, 1);
    BotAi* bot = Bot(me, c.level);
    engine.StepOnce();
    int fired = 0;
    for (int i = 0; i < 200; ++i) {
      bot->cooldown = true;
      bot->CancelInvoke();
      bot->bots();
      fired += bot->IsInvoking("ActiveAb");
    }
    if (c.mayFire)
      EXPECT_GT(fired, 0) << "level " << c.level;
    else
      EXPECT_EQ(fired, 0) << "level " << c.level;
    Destroy(me->gameObject());
    Destroy(foe->gameObject());
  }
}

// A decision to fire lets go of the stick only while the opponent is within the release
// range; farther off the stick stays pressed, so a weapon armed on the way keeps waiting.
TEST_F(BotFixture, ReleasesOnlyWithinRange) {
  Ground({0, -5}, {200, 1});
  struct Case {
    float sqDist;
    bool releases;
  } cases[] = {{10, true}, {299, true}, {301, false}, {900, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sqDist);
    PlayerDirection* me = Fighter({0, 0}, 0);
    PlayerDirection* foe = Fighter({std::sqrt(c.sqDist), 0}, 1);
    BotAi* bot = Bot(me, 0);
    bot->angleAbilityLimit = 181;  // every aim passes
    bot->chanceAbility = 50;       // every draw passes
    engine.StepOnce();
    bot->bots();
    ASSERT_TRUE(bot->IsInvoking("ActiveAb"));
    ASSERT_TRUE(me->JoystickTouch);
    const Vec2 pressed = me->direction;
    bot->ActiveAb();
    EXPECT_EQ(!me->JoystickTouch, c.releases);
    EXPECT_EQ(me->direction, c.releases ? Vec2(0, 0) : pressed);
    bot->bots();  // the next decision presses again
    EXPECT_TRUE(me->JoystickTouch);
    bot->CancelInvoke();
    Destroy(me->gameObject());
    Destroy(foe->gameObject());
  }
}

TEST_F(BotFixture, TargetChoiceAndTheEnd) {
  Ground({0, -5}, {200, 1});
  PlayerDirection* me = Fighter({0, 0}, 0);
  // Two opponents at the same distance: the first listed is examined first.
  PlayerDirection* a = Fighter({8, 0}, 1);
  PlayerDirection* b = Fighter({-8, 0}, 2);
  (void)b;
  BotAi* bot = Bot(me, 1);
  engine.StepOnce();
  bot->bots();
  EXPECT_EQ(bot->target, 1);
  EXPECT_TRUE(bot->See);
  // A teammate is never a candidate.
  Fighter({3, 0}, 0);
  bot->bots();
  EXPECT_NE(referee->targets[static_cast<size_t>(bot->target)]->Team, 0);
  // The last opponent gone: the stick is let go but still held, and the bot stops for good.
  for (PlayerDirection* p : std::vector<PlayerDirection*>(referee->targets))
    if (p != me) referee->RemoveTarget(p);
  bot->SetEnabled(true);
  bot->InvokeRepeating("bots", 0.1f, 0.1f, [bot] { bot->bots(); });
  me->direction = {1, 0};
  bot->bots();
  EXPECT_EQ(me->direction, Vec2(0, 0));
  EXPECT_TRUE(me->JoystickTouch);
  EXPECT_FALSE(bot->IsInvoking("bots"));
  (void)a;
}

TEST_F(BotFixture, BlindLeapAndAimDeviation) {
  Ground({0, -5}, {200, 1});
  // A wall between the two: no sight.
  Ground({5, 0}, {1, 20});
  PlayerDirection* me = Fighter({0, 0}, 0);
  Fighter({12, 0}, 1);
  BotAi* bot = Bot(me, 1);
  bot->angleAbilityLimit = -1;
  engine.StepOnce();
  for (int i = 0; i < 31; ++i) bot->bots();  // 31 misses of 0.5 s each
  EXPECT_FALSE(bot->See);
  EXPECT_GT(bot->TimeNoSee, 15.f);
  bot->bots();
  EXPECT_NEAR(me->direction.x, BotStick::kLeap30.x, 1e-5);
  EXPECT_NEAR(me->direction.y, BotStick::kLeap30.y, 1e-5);

  // In sight, the aim deviation moves within [-90, angleDirVar's mirror + 59].
  for (PlayerDirection* p : std::vector<PlayerDirection*>(referee->targets)) Destroy(p->gameObject());
  engine.StepOnce();
  PlayerDirection* m2 = Fighter({0, 30}, 0);
  Fighter({40, 30}, 1);
  BotAi* b2 = Bot(m2, 1);
  b2->angleAbilityLimit = -1;
  engine.StepOnce();
  for (int i = 0; i < 200; ++i) {
    b2->angleDirVar = 30;
    b2->TimeNoSee = 0;
    b2->bots();
    ASSERT_EQ(b2->State, 3);
    ASSERT_GE(b2->angleDirVar, -90.f);
    ASSERT_LE(b2->angleDirVar, 59.f);
  }
}

TEST(AiDirectionTables, WeightsAndWeaponClasses) {
  // The weights sum to 90 with the shield option off and 100 with it on, whatever the level.
  for (int L = 1; L <= 10; ++L) {
    EXPECT_EQ(AiActionWeights(L, false, false, false).sum(), 90);
    EXPECT_EQ(AiActionWeights(L, true, true, false).sum(), 100);
  }
  struct Case {
    bool shield, near;
    int c, r, s, j;
  } cases[] = {{false, false, 50, 15, 10, 15}, {false, true, 50, 15, 15, 10},
               {true, false, 55, 25, 5, 15},   {true, true, 55, 25, 10, 10}};
  for (const Case& k : cases) {
    AiWeights w = AiActionWeights(5, k.shield, k.near, false);
    EXPECT_EQ(w.Cherche, k.c);
    EXPECT_EQ(w.Random, k.r);
    EXPECT_EQ(w.Shield, k.s);
    EXPECT_EQ(w.Jump, k.j);
  }
  // Survival never holds the stick up or down.
  AiWeights sv = AiActionWeights(5, false, false, true);
  EXPECT_EQ(sv.Shield + sv.Jump, 0);
  EXPECT_EQ(sv.sum(), 65);
  // Weapon classes.
  AiWeaponClass w37 = AiClassOfWeapon(37), w41 = AiClassOfWeapon(41), w3 = AiClassOfWeapon(3);
  EXPECT_TRUE(w37.Close && w37.Escape && !w37.Range);
  EXPECT_FALSE(w41.Close || w41.Escape || w41.Range);
  EXPECT_TRUE(w3.Range && w3.Escape && !w3.Close);
}

TEST(RadarTest, SectorsScoresAndChoice) {
  Engine engine;
  Random::Global().InitState(5);
  GameObject* fighter = engine.scene().CreateGameObject("fighter");
  auto* pd = fighter->AddComponent<PlayerDirection>();
  pd->SetEnabled(false);
  GameObject* radarObj = engine.scene().CreateGameObject("radar");
  auto* radar = radarObj->AddComponent<radarDetect>();
  radar->dirPlay = pd;  // without a torso body the sweep stands still
  engine.StepOnce();
  ASSERT_EQ(radar->sectorCount(), 20);
  radar->ResetRadar();
  // A ground report from the rank-6 sensor lowers its sector by 6; an opponent from rank 3 adds 15.
  radarObj->transform()->SetEulerZ(7 * 18 + 1);
  radar->ReceiveRadar(6, 0);
  EXPECT_FLOAT_EQ(radar->score(7), -6);
  radarObj->transform()->SetEulerZ(8 * 18 + 1);
  radar->ReceiveRadar(3, 2);
  EXPECT_FLOAT_EQ(radar->score(8), 15);
  // Later reports in the same sector only mark the line.
  radar->ReceiveRadar(6, 2);
  EXPECT_FLOAT_EQ(radar->score(8), 15);
  // The best sector wins: sector 8 gives 144°.
  radar->ChooseDirection();
  EXPECT_FLOAT_EQ(radar->SetAngleTest, 144);
  // Sector 7 gives 126°.
  radar->ResetRadar();
  radar->radarXPosPast = -1;
  radarObj->transform()->SetEulerZ(7 * 18 + 1);
  radar->ReceiveRadar(4, 2);
  radar->ChooseDirection();
  EXPECT_FLOAT_EQ(radar->SetAngleTest, 126);
  EXPECT_NEAR(pd->direction.x, std::cos(126 * Mathf::Deg2Rad), 1e-4);
  EXPECT_NEAR(pd->direction.y, std::sin(126 * Mathf::Deg2Rad), 1e-4);
}

TEST_F(BotFixture, WithoutAWeaponItGoesStraightForContact) {
  // A bot the set-up gave no weapon can only be struck: it neither backs off, nor sways its
  // aim, nor lets go of the stick; an armed one does all three.
  Ground({0, -5}, {200, 1});
  struct Case {
    const char* what;
    float sqDist;
  } cases[] = {{"close enough to back off", 4.f}, {"close", 10.f}, {"in sight", 400.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerDirection* me = Fighter({0, 0}, 0);
    PlayerDirection* foe = Fighter({std::sqrt(c.sqDist), 0}, 1);
    BotAi* bot = Bot(me, 2);
    bot->armed = false;
    bot->chanceAbility = 50;  // an armed bot would fire at every chance
    engine.StepOnce();
    int released = 0;
    for (int i = 0; i < 100; ++i) {
      bot->cooldown = true;
      bot->bots();
      ASSERT_NEAR(me->direction.x, 1.f, 1e-4);
      ASSERT_NEAR(me->direction.y, 0.f, 1e-4);
      released += bot->IsInvoking("ActiveAb");
    }
    EXPECT_EQ(released, 0);
    EXPECT_TRUE(me->JoystickTouch);
    bot->armed = true;  // the same bot with a weapon: away when close, or swaying and firing
    int straight = 0;
    for (int i = 0; i < 100; ++i) {
      bot->cooldown = true;
      bot->bots();
      straight += std::fabs(me->direction.x - 1.f) < 1e-4f && std::fabs(me->direction.y) < 1e-4f;
      released += bot->IsInvoking("ActiveAb");
    }
    EXPECT_LT(straight, 100);
    if (c.sqDist > 5) {
      EXPECT_GT(released, 0);
    }
    bot->CancelInvoke();
    Destroy(me->gameObject());
    Destroy(foe->gameObject());
  }
}
