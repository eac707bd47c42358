#include "effect_fixture.h"
#include "match/effects/endgame.h"
#include "match/effects/EffectPrefabs.h"

using namespace effecttest;

namespace {
struct LavaWorld : EffectWorld {
  endgame* Lava() {
    GameObject* go = Instantiate(EffectPrefab::kLavaZone, Vec3{20, 0.5f, 0});
    return go->GetComponent<endgame>();
  }
  // Steps until the zone has a throw pending, then one more (the throw); false if none came.
  bool StepToThrow(endgame* lava, int limit = 100) {
    for (int i = 0; i < limit; ++i) {
      Step();
      if (lava->pendingCount() > 0) {
        Step();
        return true;
      }
    }
    return false;
  }
};
}  // namespace

TEST_F(LavaWorld, TwoFightersLandingTogetherBothDie) {
  gm->HealthBar = false;  // damage option alone: lava kills
  endgame* lava = Lava();
  MiniFighter a = Fighter(0, 17, 2.5f);
  MiniFighter b = Fighter(1, 23, 2.5f);
  ASSERT_TRUE(StepToThrow(lava));
  EXPECT_TRUE(a.hp->death);
  EXPECT_TRUE(b.hp->death);
  EXPECT_LE(a.hp->Hp, 0.f);
  EXPECT_LE(b.hp->Hp, 0.f);
  // Each is thrown away from the zone's centre (100 units/s on the torso, shared with the head).
  EXPECT_LT(a.torso->velocity().x, -50.f);
  EXPECT_GT(b.torso->velocity().x, 50.f);
  EXPECT_EQ(lava->pendingCount(), 0);
}

TEST_F(LavaWorld, WithHealthBarsLavaOnlyHurts) {
  gm->damageMult = 2.f;
  endgame* lava = Lava();
  MiniFighter a = Fighter(0, 20, 2.5f);
  ASSERT_TRUE(StepToThrow(lava));
  EXPECT_FALSE(a.hp->death);
  EXPECT_NEAR(a.hp->Hp, 1.f - 2.f * 0.1f, 1e-5f);
}

TEST_F(LavaWorld, LoosePartsAndStoppedZonesThrowNothing) {
  endgame* lava = Lava();
  // A body-layer object that belongs to no fighter.
  GameObject* loose = engine->scene().CreateGameObject("Loose");
  loose->SetLayer(Layers::kBody[1]);
  loose->transform()->SetPosition(Vec3{20, 2, 0});
  loose->AddComponent<Rigidbody2D>();
  loose->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
  EXPECT_FALSE(StepToThrow(lava, 60));
  // A stopped zone ignores fighters.
  lava->Stop = true;
  MiniFighter a = Fighter(0, 16, 2.5f);
  EXPECT_FALSE(StepToThrow(lava, 60));
  EXPECT_FLOAT_EQ(a.hp->Hp, 1.f);
}
