#include <gtest/gtest.h>

#include <array>

#include "app/HeadlessMatch.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/PooledShotAbility.h"
#include "match/combat/WeaponData.h"
#include "match/common/StoredNumbers.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "support/BotDuel.h"
#include "support/CreditLog.h"
#include "support/WeaponDuel.h"
#include "weapons/sceptre/ScepterCont.h"

using namespace game;
using testsupport::Credit;
using testsupport::Credits;
using testsupport::ListenToCredits;
using testsupport::WeaponDuel;

namespace {

// A team-1 sceptre holder and an unarmed team-2 foe, out of reach of each other.
struct SceptreDuel : WeaponDuel {
  SceptreDuel() : WeaponDuel({.prefabs = {"Sceptre", ""}, .teams = {1, 2}, .spacing = 30.f}) {
    cont = weaponAs<ScepterCont>(0);
  }
  ScepterCont* cont = nullptr;
};

}  // namespace

// The handle hangs from the hand beside the sceptre, on its layer, and takes the sceptre's
// scale 0.1 s after the set-up, not at once.
TEST(ScepterCont, HandleHangsFromTheHandAndTakesTheScaleAfterATenthOfASecond) {
  SceptreDuel d;
  ScepterCont* c = d.cont;
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->rbManche, nullptr);
  Transform* handle = c->rbManche->transform();
  EXPECT_EQ(handle->parent(), c->transform()->parent());
  EXPECT_EQ(c->rbManche->gameObject()->layer(), Layers::kWeapon[1]);
  EXPECT_EQ(c->gameObject()->layer(), Layers::kWeapon[1]);
  EXPECT_EQ(c->hj->transform(), handle);
  EXPECT_EQ(c->hj->connectedBody(), c->rbAttached);
  // The grip is on the hand.
  const Vec2 grip = handle->TransformPoint(c->hj->anchor());
  const Vec2 hand = c->rbAttached->transform()->TransformPoint(c->hj->connectedAnchor());
  EXPECT_NEAR(Vec2::Distance(grip, hand), 0.f, 1e-3f);
  // A sceptre drawn smaller than its handle: the handle follows only after 0.1 s.
  const Vec3 small{0.7f, 0.7f, 1};
  c->transform()->SetLocalScale(small);
  const Vec3 before = handle->localScale();
  ASSERT_NE(before, small);
  d.Step(4);  // 0.08 s
  EXPECT_EQ(handle->localScale(), before);
  d.Step(2);
  EXPECT_EQ(handle->localScale(), small);
}

// Both hit detectors strike for the holder's team and the hits count for the holder.
TEST(ScepterCont, BothDetectorsHurtForTheHoldersTeam) {
  ListenToCredits listen;
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    SceptreDuel d;
    ASSERT_NE(d.cont, nullptr);
    ASSERT_EQ(d.cont->colWeap.size(), 2u);
    CollisionWeapon* hit = d.cont->colWeap[i];
    EXPECT_EQ(hit->teamEffect, 1);
    EXPECT_EQ(hit->PlayerBout2, d.pd(0));
    Credits().clear();
    Rigidbody2D* chest = d.pd(1)->corpsR;
    WeaponDuel::Strike(hit, chest, chest->position());
    EXPECT_LT(d.hp[1]->Hp, 1.f);
    ASSERT_FALSE(Credits().empty());
    EXPECT_EQ(Credits().back().striker, d.pd(0));
    // Its own holder is never struck.
    const float own = d.hp[0]->Hp;
    WeaponDuel::Strike(hit, d.pd(0)->corpsR, d.pd(0)->corpsR->position());
    EXPECT_EQ(d.hp[0]->Hp, own);
  }
}

// Each release fires entry n of the abilities with entry n's cooldown, whitens the sparks,
// and the cooldown's end shows the next power's colour of the scheme.
TEST(ScepterCont, FiresTheDrawnPowerAndShowsTheNext) {
  SceptreDuel d;
  ScepterCont* c = d.cont;
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->TemplateComplete());
  d.Step(1);
  EXPECT_EQ(c->spParticles->startColor, c->colSch->At(c->AbilityActive, Color::white()));
  d.Step(120);
  for (int round = 0; round < 12; ++round) {
    const int n = c->AbilityActive;
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    d.world.PushAndRelease(d.pd(0), {0, 1});
    EXPECT_TRUE(c->Abilities[static_cast<size_t>(n)]->enabled());
    EXPECT_EQ(c->spParticles->startColor, Color::white());
    EXPECT_EQ(c->TimeAbilityActiveMax, c->weapData->CooldownAt(n));
    d.Step(c->TimeAbilityActive);
    EXPECT_EQ(c->spParticles->startColor, c->colSch->At(c->AbilityActive, Color::white()));
    d.Step(30);
  }
}

// Seeded bot matches, sceptre against sword: it fires in every one, all three powers come up
// across them, and its hits are credited to its holder.
TEST(SceptreMatch, AllThreePowersAndCreditedHits) {
  ListenToCredits listen;
  constexpr int kMatches = 20;
  std::array<bool, 3> fired{};
  int dealt = 0;
  for (uint64_t seed = 1; seed <= kMatches; ++seed) {
    SCOPED_TRACE(seed);
    Credits().clear();
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kSceptre, seed));
    m.Step();
    auto* cont = m.engine().scene().FindObjectOfType<ScepterCont>(true);
    ASSERT_NE(cont, nullptr);
    ASSERT_EQ(cont->Abilities.size(), 3u);
    const PlayerDirection* holder = cont->playDir;
    while (m.Step()) {
    }
    const MatchResult r = m.Result();
    EXPECT_EQ(r.places.at(0).weapon, WeaponNumber::kSceptre);
    EXPECT_GT(r.places.at(0).abilitiesFired, 0);
    if (r.places.at(0).damageDealt > 0) ++dealt;
    for (size_t i = 0; i < 3; ++i)
      if (auto* a = dynamic_cast<PooledShotAbility*>(cont->Abilities[i]); a && a->FirstTime) fired[i] = true;
    float credited = 0;
    for (const Credit& c : Credits())
      if (c.striker == holder) credited += c.damage;
    EXPECT_EQ(credited > 0, r.places.at(0).damageDealt > 0);
  }
  EXPECT_TRUE(fired[0]);
  EXPECT_TRUE(fired[1]);
  EXPECT_TRUE(fired[2]);
  EXPECT_GT(dealt, kMatches / 2);
}
