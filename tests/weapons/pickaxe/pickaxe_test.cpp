#include <gtest/gtest.h>

#include <array>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/effects/suiveur.h"
#include "match/fighter/PlayerDirection.h"
#include "support/WeaponDuel.h"
#include "weapons/pickaxe/PickaxeBurst.h"
#include "weapons/pickaxe/PickaxeCont.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

// One pickaxe fighter (team `team`), its foe unarmed and far away.
struct PickDuel : testsupport::WeaponDuel {
  explicit PickDuel(int team = 0)
      : WeaponDuel({.prefabs = {"Pickaxe", ""}, .teams = {team, 1}, .spacing = 30.f}) {
    pick = weaponAs<PickaxeCont>(0);
  }
  // Fires power `p` once the weapon is ready: push one step, release on the next.
  void Fire(int p) {
    pick->AbilityActive = p;  // drawn and shown
    for (size_t i = 0; i < pick->indic.size(); ++i) pick->indic[i]->SetActive(static_cast<int>(i) == p);
    FighterWorld::SetStick(pd(0), {1, 0});
    Step();
    FighterWorld::SetStick(pd(0), {});
    Step();
  }
  // The one indicator shown, or -1 when none or several are.
  int Shown() const {
    int shown = -1;
    for (size_t i = 0; i < pick->indic.size(); ++i) {
      if (!pick->indic[i]->activeSelf()) continue;
      if (shown >= 0) return -1;
      shown = static_cast<int>(i);
    }
    return shown;
  }
  PickaxeCont* pick = nullptr;
};

}  // namespace

TEST(PickaxeSetUp, HandleOnTheHandHeadFreeKnockBackWide) {
  for (int team : {0, 3}) {
    SCOPED_TRACE(team);
    PickDuel d(team);
    PickaxeCont* p = d.pick;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->rbManche->transform()->parent(), d.pd(0)->transform());
    EXPECT_EQ(p->rbManche->gameObject()->layer(), Layers::kWeapon[static_cast<size_t>(team)]);
    EXPECT_EQ(p->hj->connectedBody(), d.pd(0)->mainsR[0]);
    for (Rigidbody2D* rb : {p->Rb, p->rbManche}) EXPECT_EQ(rb->constraints(), RigidbodyConstraints2D::None);
    ASSERT_NE(p->colWeap[0]->impact, nullptr);
    EXPECT_FLOAT_EQ(p->colWeap[0]->impact->forceMagnitude, 1035.f);
    EXPECT_FLOAT_EQ(p->colWeap[0]->impact->GetComponent<CircleCollider2D>()->radius(), 1.1f);
    for (CollisionWeapon* c : p->colWeap) EXPECT_EQ(c->PlayerBout2, d.pd(0));
    // Hanging from the hand, the head a handle's length below it.
    d.Step(10);
    EXPECT_LT(p->Rb->position().y, d.pd(0)->mainsR[0]->position().y - 2.f);
  }
}

// Every draw is uniform over the three powers, repeats included, and shows what it drew.
TEST(PickaxeDraw, UniformWithRepeatsAndTheShownMarkIsTheDrawnPower) {
  PickDuel d;
  d.Step(1);
  constexpr int kDraws = 3000;
  std::array<int, 3> n{};
  int repeats = 0, last = d.pick->AbilityActive;
  for (int i = 0; i < kDraws; ++i) {
    d.pick->TimeAbilityActive = 1;  // the cooldown ends on the next step
    d.Step(1);
    const int p = d.pick->AbilityActive;
    ASSERT_GE(p, 0);
    ASSERT_LE(p, 2);
    ++n[static_cast<size_t>(p)];
    repeats += p == last;
    last = p;
    ASSERT_EQ(d.Shown(), p);
    ASSERT_TRUE(d.pick->readyMark->gameObject()->activeSelf());
    ASSERT_EQ(d.pick->sp->color, Color::white());
  }
  for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(n[k] / double(kDraws), 1 / 3.0, 0.04) << "power " << k;
  EXPECT_NEAR(repeats / double(kDraws), 1 / 3.0, 0.04);
}

TEST(PickaxeDraw, SceneStartShowsTheFirstPowerReady) {
  PickDuel d;
  d.Step(1);
  EXPECT_EQ(d.Shown(), d.pick->AbilityActive);
  EXPECT_TRUE(d.pick->readyMark->gameObject()->activeSelf());
  EXPECT_EQ(d.pick->sp->color, Color::white());
}

// Firing: the cooldown colour, the ready mark off, the fired power's mark still up; its effect
// goes off at the head, credited to the holder, and ends by itself.
TEST(PickaxePowers, EachSetsOffItsEffectAtTheHeadAndShowsFired) {
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    PickDuel d;
    d.Step(kWeaponCycle.startDelay + 1);
    d.Fire(p);
    PickaxeCont* pick = d.pick;
    EXPECT_EQ(pick->TimeAbilityActive, pick->weapData->CooldownAt(p));
    EXPECT_EQ(pick->sp->color, pick->weapData->colAt(0));
    EXPECT_FALSE(pick->readyMark->gameObject()->activeSelf());
    EXPECT_EQ(d.Shown(), p);
    auto* burst = dynamic_cast<PickaxeBurst*>(pick->Abilities[static_cast<size_t>(p)]);
    ASSERT_NE(burst, nullptr);
    GameObject* fx = burst->burst.get();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(Effect::OwnerOf(fx), d.pd(0));
    EXPECT_EQ(fx->transform()->parent(), nullptr);  // stays where it went off
    EXPECT_LT((Vec2{fx->transform()->position().x, fx->transform()->position().y} - pick->Rb->position()).magnitude(),
              1.5f);
    d.Step(200);
    EXPECT_FALSE(fx->activeSelf());
  }
}

// The marks ride on a follower of the holder's head, outside the weapon: swinging the head far
// off does not take them along.
TEST(PickaxeFollower, TracksTheHeadNotTheWeapon) {
  PickDuel d;
  suiveur* f = d.pick->suiv.get();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->transform()->parent(), nullptr);
  EXPECT_EQ(f->Joueur.get(), d.pd(0)->tete->gameObject());
  for (const auto& m : d.pick->indic) EXPECT_EQ(m->transform()->parent(), f->transform());
  d.Step(60);
  d.pick->Rb->SetPosition(d.pick->Rb->position() + Vec2{8, 0});
  d.Step(5);
  const Vec3 head = d.pd(0)->tete->transform()->position();
  const Vec3 at = f->transform()->position();
  EXPECT_NEAR(at.x, head.x, 0.5f);
  EXPECT_NEAR(at.y, head.y + f->delay, 0.5f);
}

TEST(PickaxeFollower, GoesWithTheWeapon) {
  PickDuel d;
  Ref<GameObject> follower = d.pick->suiv->gameObject();
  Destroy(d.pick->gameObject());
  d.Step(2);
  EXPECT_EQ(follower.get(), nullptr);
}
