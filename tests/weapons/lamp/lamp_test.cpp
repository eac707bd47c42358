#include <gtest/gtest.h>

#include <array>
#include <set>

#include "app/HeadlessMatch.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/common/StoredNumbers.h"
#include "match/effects/effect_fixture.h"
#include "support/BotDuel.h"
#include "support/WeaponDuel.h"
#include "weapons/lamp/LampAbilities.h"
#include "weapons/lamp/LampCont.h"

using namespace game;

namespace {

// A lamp loose at (0, 3), turned 30 degrees, weightless and off its hinge, for a team-1 holder.
class LampWorld : public effecttest::EffectWorld {
 protected:
  void SetUp() override {
    EffectWorld::SetUp();
    GameObject* sound = engine->scene().CreateGameObject(kSharedSoundObject);
    sound->AddComponent<AudioSource>();
    go = Instantiate("Lamp", Vec3{0, 3, 0}, 30);
    ASSERT_NE(go, nullptr);
    go->SetLayer(Layers::kWeapon[1]);
    go->GetComponent<HingeJoint2D>()->SetEnabled(false);  // an unconnected hinge pins it to the world
    body = go->GetComponent<Rigidbody2D>();
    body->SetBodyType(BodyType::Kinematic);
    powers = go->GetComponentInChildren<LampAbilities>();
    ASSERT_NE(powers, nullptr);
    ASSERT_NE(powers->source, nullptr);
    holder = Fighter(1, -6);
    holder.pd->dirPower = Vec2{0.6f, 0.8f};
    Step(1);
  }
  Vec2 Tip() const { return powers->transform()->position().xy(); }
  float Heading() const { return powers->transform()->eulerZ(); }

  GameObject* go = nullptr;
  Rigidbody2D* body = nullptr;
  LampAbilities* powers = nullptr;
  effecttest::MiniFighter holder;
};

}  // namespace

// Both shots leave the spout along the holder's aim (not against it, as the gauntlet's do), each
// with its power's sound at 0.8; fired again while still flying, the same shot comes back to the
// spout and the new push adds to the speed it kept.
TEST_F(LampWorld, ShotsFlyAlongTheAimAndComeBackWhenFiredAgain) {
  auto& nb = *AudioSystem::Get().nullBackend();
  nb.recording = true;
  struct Case {
    int power;
    int slot;
    float speed;
    float turn;  // of the shot against the lamp's heading
  };
  const Case cases[] = {{kLampFire, 0, powers->fireSpeed, -90.f}, {kLampLaser, 1, powers->laserSpeed, 0.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    nb.ClearHistory();
    powers->activated(10, holder.pd, c.power, 1);
    Rigidbody2D* shot = powers->shot(c.slot);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->gameObject()->activeSelf());
    EXPECT_EQ(shot->transform()->parent(), nullptr);
    EXPECT_EQ(shot->gameObject()->layer(), Layers::kWeaponAbility[1]);
    EXPECT_NEAR((shot->transform()->position().xy() - Tip()).magnitude(), 0, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(Heading() + c.turn, shot->transform()->eulerZ()), 0, 1e-3f);
    const Vec2 push = holder.pd->dirPower * (c.speed / shot->mass());
    EXPECT_NEAR(shot->velocity().x, push.x, 1e-3f);
    EXPECT_NEAR(shot->velocity().y, push.y, 1e-3f);
    ASSERT_EQ(nb.history().size(), 1u);
    EXPECT_EQ(nb.history()[0].clip, powers->abilities[static_cast<size_t>(c.power)]->name);
    EXPECT_FLOAT_EQ(nb.history()[0].volume, 0.8f);

    Step(5);
    ASSERT_TRUE(shot->gameObject()->activeSelf());
    EXPECT_GT((shot->position() - Tip()).magnitude(), 1.f);
    shot->SetVelocity(shot->velocity() + Vec2{0, -2});  // bent off its line meanwhile
    const Vec2 kept = shot->velocity();
    powers->activated(10, holder.pd, c.power, 1);
    EXPECT_EQ(powers->shot(c.slot), shot);
    EXPECT_NEAR((shot->transform()->position().xy() - Tip()).magnitude(), 0, 1e-4f);
    EXPECT_NEAR(shot->velocity().x, kept.x + push.x, 1e-3f);
    EXPECT_NEAR(shot->velocity().y, kept.y + push.y, 1e-3f);
    Step(11);
    EXPECT_FALSE(powers->enabled());
    Step(60);
    EXPECT_FALSE(shot->gameObject()->activeSelf()) << "ends by itself";
  }
}

// The flame sits on the lamp at the spout, turned to point along it, and ends by itself.
TEST_F(LampWorld, FlameSitsOnTheSpout) {
  auto& nb = *AudioSystem::Get().nullBackend();
  nb.recording = true;
  nb.ClearHistory();
  powers->activated(30, holder.pd, kLampFlame, 1);
  GameObject* flame = powers->flame();
  ASSERT_NE(flame, nullptr);
  EXPECT_TRUE(flame->activeSelf());
  EXPECT_EQ(flame->transform()->parent(), go->transform());
  EXPECT_EQ(flame->layer(), Layers::kWeaponAbility[1]);
  EXPECT_NEAR((flame->transform()->position().xy() - Tip()).magnitude(), 0, 1e-4f);
  EXPECT_NEAR(Mathf::DeltaAngle(Heading() - 90.f, flame->transform()->eulerZ()), 0, 1e-3f);
  ASSERT_EQ(nb.history().size(), 1u);
  EXPECT_EQ(nb.history()[0].clip, powers->abilities[kLampFlame]->name);
  EXPECT_FLOAT_EQ(nb.history()[0].volume, 0.8f);
  Step(30);
  EXPECT_FALSE(powers->enabled());
  Step(30);
  EXPECT_FALSE(flame->activeSelf()) << "ends by itself";
}

// A release fires the drawn power through the one ability with its number, paints the lid black
// and takes that power's cooldown; a draw never gives the same power twice in a row, and from
// each power the two others come about equally often.
TEST(LampCont, FiresTheDrawnPowerAndNeverDrawsItTwice) {
  testsupport::WeaponDuel d({.prefabs = {"Lamp", ""}, .spacing = 30.f});
  auto* c = d.weaponAs<LampCont>(0);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->TemplateComplete());
  auto* powers = dynamic_cast<LampAbilities*>(c->Abilities[0]);
  ASSERT_NE(powers, nullptr);
  d.Step(1);
  EXPECT_EQ(c->sp->color, c->colSch->Colors[static_cast<size_t>(c->AbilityActive)]);
  testsupport::FighterWorld::SetStick(d.pd(0), {});
  d.Step(110);
  const int ready = c->AbilityActive;
  testsupport::FighterWorld::SetStick(d.pd(0), {1, 0});
  d.Step(1);
  testsupport::FighterWorld::SetStick(d.pd(0), {});
  d.Step(1);
  EXPECT_TRUE(powers->enabled());
  EXPECT_EQ(powers->numAb, ready);
  EXPECT_EQ(c->sp->color, Color::black());
  EXPECT_EQ(c->TimeAbilityActiveMax, c->weapData->CooldownAt(ready));

  std::array<std::array<int, 3>, 3> next{};  // next[from][to]
  for (int i = 0; i < 1500; ++i) {
    const int from = c->AbilityActive;
    c->TimeAbilityActive = 1;
    d.Step(1);
    const int to = c->AbilityActive;
    ASSERT_GE(to, 0);
    ASSERT_LT(to, 3);
    ASSERT_NE(to, from) << "draw " << i;
    EXPECT_EQ(c->sp->color, c->colSch->Colors[static_cast<size_t>(to)]);
    ++next[static_cast<size_t>(from)][static_cast<size_t>(to)];
  }
  for (int from = 0; from < 3; ++from) {
    SCOPED_TRACE(from);
    const auto& row = next[static_cast<size_t>(from)];
    const int a = row[static_cast<size_t>((from + 1) % 3)], b = row[static_cast<size_t>((from + 2) % 3)];
    ASSERT_GT(a + b, 300);
    EXPECT_NEAR(static_cast<double>(a) / (a + b), 0.5, 0.1);
  }
}

// Seeded bot matches, lamp against sword: the lamp fires in every one, all three powers come
// out across them, and whatever hurts the sword's holder is credited to the lamp's.
TEST(LampMatch, FiresEveryPowerAndItsHitsAreCredited) {
  testsupport::CreditWatch credits;
  constexpr int kMatches = 20;
  int hurt = 0;
  std::set<int> fired;
  for (uint64_t seed = 1; seed <= kMatches; ++seed) {
    SCOPED_TRACE(seed);
    credits.Clear();
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kLamp, seed, 3000);
    HeadlessMatch m(o);
    m.Step();
    auto* c = m.engine().scene().FindObjectOfType<LampCont>(true);
    ASSERT_NE(c, nullptr);
    auto* powers = dynamic_cast<LampAbilities*>(c->Abilities[0]);
    ASSERT_NE(powers, nullptr);
    const PlayerDirection* holder = c->playDir;
    ASSERT_NE(holder, nullptr);
    while (m.Step()) {
      if (powers->enabled()) fired.insert(powers->numAb);
    }
    MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kLamp);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    EXPECT_TRUE(credits.AllCreditedTo(holder));
    if (r.places[0].damageDealt > 0) ++hurt;
  }
  EXPECT_GT(hurt, kMatches / 2);
  EXPECT_EQ(fired, (std::set<int>{0, 1, 2}));
}
