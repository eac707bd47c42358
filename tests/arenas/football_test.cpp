// Football: goals, the kick-off reset, the ball's strikes, the framing camera and the bot's judgement.
#include <gtest/gtest.h>

#include "app/HeadlessMatch.h"
#include "arenas/football/RestartFootMatch.h"
#include "arenas/football/aiFootball.h"
#include "arenas/football/ballFoot.h"
#include "arenas/football/footballManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"

using namespace game;

namespace {

HeadlessOptions Football(uint64_t seed = 1) {
  HeadlessOptions o;
  o.mode = GameMode::kMiniGame;
  o.types = std::array<int, 4>{1, 1, -1, -1};
  o.seed = seed;
  o.maxSteps = 40000;
  return o;
}

// A match past its start: the managers have taken the fighters and the kick-off pose is kept.
struct FootballMatch {
  HeadlessMatch m;
  footballManager* fm = nullptr;
  explicit FootballMatch(uint64_t seed = 1) : m(Football(seed)) {
    for (int i = 0; i < 40; ++i) m.Step();
    fm = FindObjectOfType<footballManager>(true);
  }
  // A goal against fighter i, as the ball's contact would mark it, counted at once.
  void Concede(int i) {
    fm->restMatch->mark[static_cast<size_t>(i)] = true;
    fm->restMatch->restart = true;
    fm->restMatch->SetEnabled(true);
    for (int s = 0; s < kRestartFoot.resetSteps + 1; ++s) m.Step();
  }
};

Collision2D Touch(GameObject* other, Rigidbody2D* body) {
  Collision2D c;
  c.collider = other->GetComponent<Collider2D>();
  c.rigidbody = body;
  c.gameObject = other;
  return c;
}

}  // namespace

TEST(Football, ThreeGoalsTakeHealthAndEndTheMatch) {
  for (int defender : {0, 1}) {
    FootballMatch f;
    ASSERT_NE(f.fm, nullptr);
    CharHP* hp = f.fm->players[static_cast<size_t>(defender)]->CharData;
    hp->Hp = 1;  // whatever the kick-off bumps did
    f.Concede(defender);
    EXPECT_NEAR(hp->Hp, 0.6f, 1e-4f);
    f.Concede(defender);
    EXPECT_NEAR(hp->Hp, 0.2f, 1e-4f);
    EXPECT_EQ(f.fm->restMatch->readyGoCount, 2);
    EXPECT_FALSE(hp->death);
    f.Concede(defender);
    EXPECT_TRUE(hp->death);
    // The kick-off call sounds after the first two goals only.
    EXPECT_EQ(f.fm->restMatch->readyGoCount, 2);
    EXPECT_EQ(f.fm->score[static_cast<size_t>(defender)], 3);
    MatchResult r = f.m.Run();
    ASSERT_TRUE(r.winnerTeam.has_value());
    EXPECT_EQ(*r.winnerTeam, 1 - defender);
    ASSERT_TRUE(r.footballGoals.has_value());
    EXPECT_EQ((*r.footballGoals)[static_cast<size_t>(1 - defender)], 3);
  }
}

TEST(Football, TheResetHoldsEverythingOnItsKickOffSpot) {
  FootballMatch f;
  for (int i = 0; i < 30; ++i) f.m.Step();  // past the kick-off pose's recording
  RestartFootMatch* reset = f.fm->restMatch;
  ASSERT_FALSE(reset->rb2Pos.empty());
  reset->mark[0] = true;
  reset->restart = true;
  reset->SetEnabled(true);
  PlayerDirection* p0 = f.fm->players[0].get();
  for (int s = 0; s < kRestartFoot.resetSteps; ++s) {
    // Someone pushes hard: the reset wins every step.
    p0->rb2->SetVelocity({40, 20});
    f.fm->ballon->SetVelocity({30, 0});
    f.m.Step();
    if (s < kRestartFoot.resetSteps - 1) {
      EXPECT_LT((f.fm->ballon->position() - f.fm->pos[0]).magnitude(), 0.7f) << s;
      EXPECT_LT((p0->rb2->position() - reset->rb2Pos.front()).magnitude(), 1.f) << s;
    }
  }
  EXPECT_FALSE(reset->enabled());
  EXPECT_FALSE(reset->restart);
  EXPECT_EQ(f.fm->score[0], 1);
}

TEST(Football, BouncesInAPendingGoalCountOnceAndStrikesWithinFiveStepsAddNothing) {
  FootballMatch f;
  ballFoot* ball = f.fm->ballon->GetComponent<ballFoot>();
  ASSERT_NE(ball, nullptr);
  // Three bounces in the left goal within the pending second.
  GameObject* goal = Find("GoalLeft");
  ASSERT_NE(goal, nullptr);
  f.fm->ballon->SetPosition({-27, 1});
  for (int i = 0; i < 3; ++i) {
    ball->OnCollisionEnter2D(Touch(goal, nullptr));
    for (int s = 0; s < 10; ++s) f.m.Step();
  }
  for (int s = 0; s < 150; ++s) f.m.Step();
  EXPECT_EQ(f.fm->score[1], 1);
  EXPECT_EQ(f.fm->score[0], 0);

  // A weapon strike pushes on the next step; a second one within 5 steps adds nothing.
  GameObject* boot = f.m.engine().scene().CreateGameObject("Boot");
  boot->tag = Tags::kWeapon;
  boot->SetLayer(Layers::kNothing);
  boot->AddComponent<BoxCollider2D>();
  auto* rb = boot->AddComponent<Rigidbody2D>();
  rb->SetBodyType(BodyType::Kinematic);
  rb->SetVelocity({10, 0});
  ball->timeShoot = 0;
  ball->OnCollisionEnter2D(Touch(boot, rb));
  EXPECT_EQ(ball->timeShoot, 5);
  rb->SetVelocity({-50, 0});
  ball->OnCollisionEnter2D(Touch(boot, rb));
  EXPECT_EQ(ball->dirShoot.x, 10);
  f.m.Step();
  ball->OnCollisionEnter2D(Touch(boot, rb));
  EXPECT_EQ(ball->dirShoot.x, 10);
  EXPECT_EQ(ball->timeShoot, 4);
}

TEST(Football, CameraFramesTheBoxOnTheScreen) {
  // 40 × 10 on 1920 × 1080 with no margins.
  EXPECT_FLOAT_EQ(footballManager::FramingSize({40, 10}, 1920, 1080), 11.25f);
  // A tall box: its height decides.
  EXPECT_FLOAT_EQ(footballManager::FramingSize({10, 30}, 1920, 1080), 15.f);
}

TEST(FootballBot, JudgesDangerPredictionAndKicks) {
  // A ball at rest: both ball angles are 180, far outside the 30 degrees of a danger.
  EXPECT_FLOAT_EQ(180.f - aiFootball::Angle({0, 0}, {-30, 0}), 180.f);
  // Speed 10 straight at goal 0 from 30 units at height 5.
  std::array<float, 4> f{};
  const float d = aiFootball::DangerScore(5, 0, 100, 900, f);
  EXPECT_FLOAT_EQ(f[0], 2.5f);
  EXPECT_FLOAT_EQ(f[1], 10.f);
  EXPECT_FLOAT_EQ(f[2], 1.f);
  EXPECT_NEAR(f[3], 7.6316f, 1e-3f);
  EXPECT_NEAR(d, 190.8f, 0.05f);
  // The prediction is mirrored at the ceiling and the floor.
  EXPECT_NEAR(aiFootball::MirrorHeight(22), 18.708f, 1e-3f);
  EXPECT_NEAR(aiFootball::MirrorHeight(-1), 0.568f, 1e-3f);
  EXPECT_FLOAT_EQ(aiFootball::MirrorHeight(7), 7.f);
  // Lined up 5 units behind the ball kicks when armed; 20 units away it only runs.
  EXPECT_TRUE(aiFootball::AttackKick(0, true, 25));
  EXPECT_FALSE(aiFootball::AttackKick(0, false, 25));
  EXPECT_FALSE(aiFootball::AttackKick(0, true, 400));
  EXPECT_FALSE(aiFootball::AttackKick(40, true, 25));
  // Steering: the signed angle from (-1, 0) to F - T points from the fighter to T.
  Vec2 to = aiFootball::angleToVector2(aiFootball::SignedAngle({-1, 0}, Vec2{0, 0} - Vec2{5, 5}));
  EXPECT_NEAR(to.x, 0.7071f, 1e-3f);
  EXPECT_NEAR(to.y, 0.7071f, 1e-3f);
}

TEST(FootballBot, BotMatchesEndWithAWinnerAndTheSameSeedReplays) {
  int decided = 0;
  for (uint64_t seed : {1u, 2u, 3u}) {
    MatchResult r = RunHeadlessMatch(Football(seed));
    if (r.winnerTeam) ++decided;
    EXPECT_EQ(ToJson(r), ToJson(RunHeadlessMatch(Football(seed))));
  }
  EXPECT_EQ(decided, 3);
}
