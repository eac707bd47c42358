#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "support/CreditLog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"
#include "match/common/RefereeLink.h"
#include "match/common/StoredNumbers.h"
#include "match/flow/StickmanManag.h"
#include "match/effects/effect_fixture.h"
#include "support/WeaponDuel.h"
#include "weapons/flashlight/flashLightAb2.h"
#include "weapons/flashlight/flashlightAb.h"
#include "weapons/flashlight/flashlightCont.h"

using namespace game;

namespace {

using testsupport::Credit;
using testsupport::Credits;
using testsupport::ListenToCredits;

constexpr float kBeamY = 0.5f;  // the torch's height, through the standing torsos

// A torch held still at the origin with its lens facing +x, and the fighters of the tests.
class FlashlightWorld : public effecttest::EffectWorld {
 protected:
  void SetUp() override {
    EffectWorld::SetUp();
    GameObject* go = Instantiate("Flashlight", Vec3{0, kBeamY, 0}, 90);
    ASSERT_NE(go, nullptr);
    go->SetLayer(Layers::kWeapon[1]);  // a team-1 torch, as its set-up leaves it
    torch = go->GetComponent<Rigidbody2D>();
    torch->SetBodyType(BodyType::Kinematic);
    beam = go->GetComponent<flashlightAb>();
    light = go->GetComponent<flashLightAb2>();
    ASSERT_NE(beam, nullptr);
    ASSERT_NE(light, nullptr);
  }
  // A fighter standing on the floor in the beam, held still so the beam keeps resting on it.
  effecttest::MiniFighter Standing(int team, float x) {
    effecttest::MiniFighter f = Fighter(team, x, kBeamY);
    f.torso->SetBodyType(BodyType::Kinematic);
    f.head->SetBodyType(BodyType::Kinematic);
    return f;
  }
  // A box of `layer` across the beam at x.
  GameObject* Wall(int layer, float x, bool body = false) {
    GameObject* go = engine->scene().CreateGameObject("Wall");
    go->SetLayer(layer);
    go->transform()->SetPosition(Vec3{x, kBeamY, 0});
    if (body) go->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    go->AddComponent<BoxCollider2D>()->SetSize({0.2f, 2.f});
    return go;
  }
  float BeamEndX() const { return beam->eclair->GetPosition(1).x; }

  Rigidbody2D* torch = nullptr;
  flashlightAb* beam = nullptr;
  flashLightAb2* light = nullptr;
};

}  // namespace

TEST(FlashlightBeam, MaskIsEveryOtherSideAndTheTwoCommonLayers) {
  for (int team = 0; team < 4; ++team) {
    SCOPED_TRACE(team);
    const uint32_t m = flashlightAb::BeamMask(team);
    for (int layer = 0; layer < 32; ++layer) {
      const bool ownSide = layer == Layers::kBody[static_cast<size_t>(team)] ||
                           layer == Layers::kWeapon[static_cast<size_t>(team)] ||
                           layer == Layers::kWeaponAbility[static_cast<size_t>(team)];
      const bool struck = (Layers::IsBodyLayer(layer) || Layers::IsWeaponLayer(layer) || layer == 10 ||
                           layer == 16) && !ownSide;
      EXPECT_EQ((m >> layer) & 1u, struck ? 1u : 0u) << "layer " << layer;
    }
  }
}

TEST_F(FlashlightWorld, BeamStopsAtTheFirstThingOfAnotherSide) {
  struct Case {
    const char* what;
    int layer;
    bool stops;
  };
  const Case cases[] = {
      {"own body", Layers::kBody[1], false},
      {"own weapon", Layers::kWeapon[1], false},
      {"own ability weapon", Layers::kWeaponAbility[1], false},
      {"other body", Layers::kBody[3], true},
      {"other weapon", Layers::kWeapon[0], true},
      {"other ability weapon", Layers::kWeaponAbility[2], true},
      {"ground", Layers::kGround, true},
      {"loose blocks", Layers::kLooseBlocks, true},
      {"lava", Layers::kLava, false},
  };
  effecttest::MiniFighter holder = Standing(1, -3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* near = Wall(c.layer, 4);
    GameObject* far = Wall(Layers::kGround, 9);
    Step(1);
    beam->activated(5, holder.pd, 0, 1);
    Step(1);
    // Only the first collider along the beam counts.
    EXPECT_NEAR(BeamEndX(), c.stops ? 3.9f : 8.9f, 1e-3f);
    EXPECT_NEAR(beam->eclair->GetPosition(0).x, 0, 1e-3f);
    EXPECT_TRUE(beam->point->gameObject()->activeSelf());
    Destroy(near);
    Destroy(far);
    Step(5);
    EXPECT_FALSE(beam->enabled());
    EXPECT_FALSE(beam->eclair->gameObject()->activeSelf());
    EXPECT_FALSE(beam->point->gameObject()->activeSelf());
  }
  // Nothing in the way: the full 50 units, no end marker.
  beam->activated(3, holder.pd, 0, 1);
  Step(1);
  EXPECT_NEAR(BeamEndX(), 50, 1e-3f);
  EXPECT_FALSE(beam->point->gameObject()->activeSelf());
}

TEST_F(FlashlightWorld, BeamPushesAndHurtsAnOpponentEveryStepNeverItsHolder) {
  gm->damageMult = 2;
  ListenToCredits listen;
  effecttest::MiniFighter holder = Standing(1, -3);
  effecttest::MiniFighter friendly = Standing(1, 2);
  effecttest::MiniFighter foe = Standing(2, 4);
  Step(1);
  beam->activated(40, holder.pd, 0, 1);
  Step(10);
  // 0.0055 × damageMult a step on the first opponent; the team-mate in front is passed through.
  EXPECT_NEAR(foe.hp->Hp, 1 - 10 * 0.0055f * 2, 1e-4f);
  EXPECT_FLOAT_EQ(friendly.hp->Hp, 1);
  EXPECT_FLOAT_EQ(holder.hp->Hp, 1);
  // Each step's damage is credited to the holder.
  ASSERT_EQ(Credits().size(), 10u);
  for (const Credit& c : Credits()) {
    EXPECT_EQ(c.striker, holder.pd);
    EXPECT_EQ(c.victim, foe.hp);
    EXPECT_FLOAT_EQ(c.damage, 0.0055f * 2);
  }

  // A beam whose mask takes in its own holder's side still never hurts the holder.
  GameObject* go2 = Instantiate("Flashlight", Vec3{-6, kBeamY, 0}, 90);
  go2->GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
  // Held by team 0 (its layer), fired for team 0, but in the hand of a team-1 fighter.
  auto* beam2 = go2->GetComponent<flashlightAb>();
  Step(1);
  const float before = holder.hp->Hp;
  beam2->activated(10, holder.pd, 0, 0);
  Step(5);
  EXPECT_EQ(beam2->charHit.get(), holder.hp);
  EXPECT_FLOAT_EQ(holder.hp->Hp, before);
}

TEST_F(FlashlightWorld, BeamPushOnABodyAndAPartWithoutHealth) {
  // A loose body on a fighter layer with no health record: pushed 10 N·s a step, no damage.
  GameObject* go = engine->scene().CreateGameObject("Loose");
  go->SetLayer(Layers::kBody[2]);
  go->transform()->SetPosition(Vec3{4, kBeamY, 0});
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetMass(2);
  rb->SetGravityScale(0);
  go->AddComponent<BoxCollider2D>()->SetSize({0.4f, 2.f});
  Step(1);
  effecttest::MiniFighter holder = Standing(1, -3);
  beam->activated(20, holder.pd, 0, 1);
  Step(1);
  EXPECT_NEAR(rb->velocity().x, 10.f / 2, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, 0, 1e-3f);
  EXPECT_EQ(beam->charHit.get(), nullptr);
  EXPECT_EQ(beam->rbColl.get(), rb);
  // Out of the beam, with a wall without a body where it was: that body is no longer pushed.
  rb->SetPosition({4, 20});
  rb->SetVelocity({});
  Wall(Layers::kGround, 4);
  Step(2);
  EXPECT_EQ(beam->rbColl.get(), nullptr);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-4f);
}

TEST_F(FlashlightWorld, BeamLocksTheTorchRotationForTwentySteps) {
  effecttest::MiniFighter holder = Standing(1, -3);
  torch->SetBodyType(BodyType::Dynamic);
  torch->SetGravityScale(0);
  Step(1);
  beam->activated(30, holder.pd, 0, 1);
  for (int s = 1; s <= 30; ++s) {
    Step(1);
    EXPECT_EQ(torch->freezeRotation(), s < 20) << "step " << s;
  }
  EXPECT_FALSE(beam->enabled());
}

TEST_F(FlashlightWorld, LightOnTwentyStepsThenBlinksTenAndTen) {
  effecttest::MiniFighter holder = Standing(1, -3);
  Step(1);
  light->activated(60, holder.pd, 0, 1);
  GameObject* l = light->Light();
  ASSERT_NE(l, nullptr);
  // Hung under the torch by its own height over 1.105, on its team's ability layer.
  EXPECT_EQ(l->transform()->parent(), torch->transform());
  EXPECT_NEAR(l->transform()->localPosition().y, l->transform()->localScale().y / -1.105f, 1e-5f);
  EXPECT_NEAR(l->transform()->localPosition().x, 0, 1e-5f);
  EXPECT_EQ(l->layer(), Layers::kWeaponAbility[1]);
  EXPECT_TRUE(l->activeSelf());
  std::vector<bool> lit;
  for (int s = 1; s <= 60; ++s) {
    Step(1);
    lit.push_back(l->activeSelf());
    EXPECT_EQ(torch->freezeRotation(), s < 20) << "step " << s;
  }
  for (int s = 1; s < 60; ++s) {
    const bool want = s < 20 || (s >= 30 && s < 40) || (s >= 50);
    EXPECT_EQ(lit[static_cast<size_t>(s - 1)], want) << "step " << s;
  }
  // Off and hidden at the end; shown again, the same light, at the next firing.
  EXPECT_FALSE(lit.back());
  EXPECT_FALSE(light->enabled());
  light->activated(10, holder.pd, 0, 1);
  EXPECT_EQ(light->Light(), l);
  EXPECT_TRUE(l->activeSelf());
}

TEST_F(FlashlightWorld, LightHurtsAnOpponentAtTheLens) {
  effecttest::MiniFighter holder = Standing(1, -3);
  effecttest::MiniFighter foe = Fighter(2, 1.2f, kBeamY);  // free: a held body meets no trigger
  Step(1);
  light->activated(30, holder.pd, 0, 1);
  Step(5);
  EXPECT_LT(foe.hp->Hp, 1);
}

TEST(FlashlightCont, DrawsShowsOnBothBandsAndSoundsOnlyAtCooldownEnd) {
  testsupport::WeaponDuel d({.prefabs = {"Flashlight", ""}, .spacing = 30.f});
  auto* sound = d.world.engine().scene().CreateGameObject(kSharedSoundObject);
  sound->AddComponent<AudioSource>();
  // The shared source is found when the torch is made: make a second one now that it exists.
  auto* c = WeaponKit::Give<flashlightCont>("Flashlight", d.pd(1), 1);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->source, nullptr);
  auto& nb = *AudioSystem::Get().nullBackend();
  nb.recording = true;
  // The volume a plain one-shot of this source is heard at.
  c->source->PlayOneShot(c->activeSound);
  ASSERT_EQ(nb.history().size(), 1u);
  const float plain = nb.history()[0].volume;
  nb.ClearHistory();
  // Drawn at set-up: both bands in the power's colour, no sound.
  ASSERT_TRUE(c->TemplateComplete());
  const Color ready0 = c->weapData->colAt(c->AbilityActive);
  EXPECT_EQ(c->sp->color, ready0);
  EXPECT_EQ(c->sp2->color, ready0);
  d.Step(120);
  auto draws = [&] {
    int n = 0;
    for (const auto& r : nb.history())
      if (r.clip == "select") {
        ++n;
        EXPECT_FLOAT_EQ(r.volume, kFlashlightCont.drawVolume * plain);
      }
    return n;
  };
  EXPECT_EQ(draws(), 0);
  for (int round = 0; round < 3; ++round) {
    const int n = c->AbilityActive;
    testsupport::FighterWorld::SetStick(d.pd(1), {1, 0});
    d.Step(1);
    testsupport::FighterWorld::SetStick(d.pd(1), {});
    d.Step(1);
    EXPECT_TRUE(c->Abilities[static_cast<size_t>(n)]->enabled());
    EXPECT_EQ(c->sp->color, Color::black());
    EXPECT_EQ(c->sp2->color, Color::black());
    d.Step(c->TimeAbilityActive);
    EXPECT_EQ(draws(), round + 1);
    EXPECT_EQ(c->sp->color, c->weapData->colAt(c->AbilityActive));
    EXPECT_EQ(c->sp2->color, c->sp->color);
  }
}

// Seeded bot matches, flashlight against sword: the torch fires in every one; every beam hit
// is credited to the torch's holder, and the beam lands in at least half of them.
TEST(FlashlightMatch, FiresInEveryMatchAndTheBeamDamageIsCredited) {
  ListenToCredits listen;
  constexpr int kMatches = 20;
  int credited = 0;
  for (uint64_t seed = 1; seed <= kMatches; ++seed) {
    SCOPED_TRACE(seed);
    Credits().clear();
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kFlashlight, seed, 3000);
    HeadlessMatch m(o);
    m.Step();
    auto* torch = m.engine().scene().FindObjectOfType<flashlightCont>(true);
    ASSERT_NE(torch, nullptr);
    const PlayerDirection* holder = torch->playDir;
    ASSERT_NE(holder, nullptr);
    while (m.Step()) {
    }
    MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kFlashlight);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    // The beam is the one hit of exactly its per-step damage (the match multiplier is 1).
    bool beam = false;
    for (const Credit& c : Credits()) {
      if (c.damage != kFlashlightBeam.damage) continue;
      EXPECT_EQ(c.striker, holder);
      beam = true;
    }
    if (beam && r.places[0].damageDealt > 0) ++credited;
  }
  EXPECT_GE(credited, kMatches / 2);
}
