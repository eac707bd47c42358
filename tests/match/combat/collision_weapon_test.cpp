#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"

using namespace game;

TEST(CollisionWeapon, ImpactStrength) {
  struct Case {
    float sqrSpeed, strength;
  };
  // Slow: 3v (the linear form is below 49); middle: 0.5v + 41; fast: 0.3v + 80.
  const Case cases[] = {{0, 0}, {10, 30}, {15, 45}, {16, 49}, {20, 51}, {238, 160}, {300, 170}, {400, 200}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(CollisionWeapon::ImpactStrength(c.sqrSpeed), c.strength) << c.sqrSpeed;
}

TEST(CollisionWeapon, ClipChoice) {
  // Nothing to play in an empty list; with two clips only the first is ever chosen; with
  // three the last never is.
  EXPECT_EQ(CollisionWeapon::PickClip(0), -1);
  bool seen1 = false;
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(CollisionWeapon::PickClip(1), 0);
    EXPECT_EQ(CollisionWeapon::PickClip(2), 0);
    int k = CollisionWeapon::PickClip(3);
    EXPECT_LT(k, 2);
    seen1 = seen1 || k == 1;
  }
  EXPECT_TRUE(seen1);
}

TEST(CollisionWeapon, MaskEffectSides) {
  eng::Engine engine;
  auto* c = engine.scene().CreateGameObject("blade")->AddComponent<CollisionWeapon>();
  const auto& L = Layers::kBody;
  auto bit = [](int layer) { return static_cast<int>(Physics2D::LayerBit(layer)); };
  const int all = bit(L[0]) | bit(L[1]) | bit(L[2]) | bit(L[3]);
  const int extra = bit(Layers::kGround);  // other layers stay as they are
  struct Case {
    int team, mask, expected;
  };
  const Case cases[] = {
      // Written for the owner only (bit of team 0 set, team 1 clear): the owner's bit.
      {2, bit(L[0]) | extra, bit(L[2]) | extra},
      // Written for everyone but the owner (team 1 set, team 0 clear): the others.
      {2, bit(L[1]) | bit(L[2]) | bit(L[3]) | extra, bit(L[0]) | bit(L[1]) | bit(L[3]) | extra},
      {0, bit(L[1]), bit(L[1]) | bit(L[2]) | bit(L[3])},
      // Both set or both clear: unchanged whatever the side.
      {3, bit(L[0]) | bit(L[1]), bit(L[0]) | bit(L[1])},
      {1, extra, extra},
      // A side outside 0..3: nobody for an owner-only mask, everyone for the other form.
      {7, bit(L[0]), 0},
      {7, bit(L[1]), all},
  };
  for (const Case& k : cases) {
    c->teamEffect = k.team;
    EXPECT_EQ(c->MaskEffect(k.mask, L[0], L[1], L[2], L[3]), k.expected) << k.team << " " << k.mask;
  }
}

TEST(CollisionWeapon, SideFilter) {
  eng::Engine engine;
  Scene& s = engine.scene();
  GameObject* blade = s.CreateGameObject("blade");
  blade->AddComponent<Rigidbody2D>();
  auto* c = blade->AddComponent<CollisionWeapon>();
  c->AttackOnlyEnnemy = true;
  c->RedContact = true;
  auto part = [&](int layer) {
    GameObject* go = s.CreateGameObject("part");
    go->tag = Tags::kLimb;
    go->SetLayer(layer);
    go->AddComponent<eng::BoxCollider2D>();
    return go;
  };
  GameObject* team0Body = part(Layers::kBody[0]);
  GameObject* team1Weapon = part(Layers::kWeapon[1]);
  GameObject* team1Body = part(Layers::kBody[1]);
  engine.StepOnce();
  auto touch = [&](GameObject* go) {
    c->TimeCollision = -1;
    c->TimeReCollision = -1;
    Collision2D col;
    col.collider = go->GetComponent<Collider2D>();
    col.gameObject = go;
    col.contacts.push_back({{0, 1}, {0, 1}, 0});
    c->OnCollisionEnter2D(col);
    return c->TimeCollision == kCollisionWeapon.damageRepeat;  // went through to the end
  };
  // Only red bodies are struck: team 0's bodies and team 1's weapons are ignored.
  EXPECT_FALSE(touch(team0Body));
  EXPECT_FALSE(touch(team1Weapon));
  EXPECT_TRUE(touch(team1Body));
  // Without the filter every contact goes on.
  c->AttackOnlyEnnemy = false;
  EXPECT_TRUE(touch(team0Body));
}
