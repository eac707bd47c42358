/*
 * Checks what paralysis, freezing, stunning and growth do to a small test fighter, and that the
 * timed ones end when they should. Each test places an effect prefab on or near the fighter, runs
 * the world for a few fixed steps so that contacts happen, then reads the state of the fighter and
 * of the effect. Durations are read from the effects themselves and turned into step counts, with
 * checks just before and just after the expected end. Paralysis gets the closest look, because it
 * changes colliders and constraints that it must later give back unchanged.
 */
#include "effect_fixture.h"
#include "match/effects/ColideResetJump.h"
#include "match/effects/GlaciatEffect.h"
#include "match/fighter/Pied.h"
#include "match/combat/WeaponData.h"
#include "match/health/electricity.h"
#include "match/effects/moveObj.h"
#include "match/effects/EffectPrefabs.h"

using namespace effecttest;

namespace {
// Seconds to fixed steps of 0.02 s, rounded to the nearest so that a quotient just below a whole
// number does not lose a step: 1.5 s gives 75. Meant for positive times, as the cast cuts toward
// zero.
int Steps(float seconds) { return static_cast<int>(seconds / 0.02f + 0.5f); }
}  // namespace

TEST_F(EffectWorld, ParalysisHoldsThenGivesBackOnlyWhatItTook) {
  MiniFighter f = Fighter(1, 0);
  Pied* foot = f.torso->gameObject()->AddComponent<Pied>();
  foot->SetEnabled(false);
  // Starts true so that the false expected during the hold shows a real change.
  foot->haut = true;
  // A collider switched off on purpose before the field: it must stay off.
  Collider2D* spare = f.head->gameObject()->AddComponent<BoxCollider2D>();
  spare->SetEnabled(false);
  // The head gets a constraint of its own, which lets the end of the test tell constraints put
  // back from constraints merely cleared.
  f.head->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
  GameObject* field = Instantiate(EffectPrefab::kElectricField, Vec3{0, 1, 0});
  auto* elec = field->GetComponent<electricity>();
  Step(2);
  ASSERT_EQ(elec->heldCount(), 1);
  // Whichever part touched the field, the fighter's root is what it holds.
  EXPECT_EQ(elec->ParentStick, f.root);
  // Held: every collider off, turns frozen, the foot no longer up.
  for (Collider2D* c : f.root->GetComponentsInChildren<Collider2D>()) EXPECT_FALSE(c->enabled());
  EXPECT_TRUE(f.torso->freezeRotation());
  EXPECT_TRUE(f.head->freezeRotation());
  EXPECT_FALSE(foot->haut);
  // With the 2 steps already run, this stops 2 short of the full hold, and the 4 steps further
  // down end 2 past it. For a 75-step hold the checks fall at steps 73 and 77.
  Step(Steps(elec->holdSeconds) - 4);
  EXPECT_FALSE(f.torso->GetComponent<Collider2D>()->enabled());
  // Ends: colliders and constraints as they were before.
  field->SetActive(false);  // no new touch
  Step(4);
  EXPECT_EQ(elec->heldCount(), 0);
  EXPECT_TRUE(f.torso->GetComponent<BoxCollider2D>()->enabled());
  EXPECT_TRUE(f.head->GetComponent<CircleCollider2D>()->enabled());
  EXPECT_FALSE(spare->enabled());
  EXPECT_FALSE(f.torso->freezeRotation());
  // An exact match: the rotation freeze added by the hold is gone, while the earlier position
  // freeze is still there.
  EXPECT_EQ(f.head->constraints(), RigidbodyConstraints2D::FreezePositionX);
}

// The field keeps the record of whom it holds, so destroying it in the middle of a hold must also
// release the fighter, or its colliders would stay off.
TEST_F(EffectWorld, ParalysisEndsWhenTheFieldGoes) {
  MiniFighter f = Fighter(2, 0);
  GameObject* field = Instantiate(EffectPrefab::kElectricField, Vec3{0, 1, 0});
  Step(2);
  // Without this check the test would also pass for a fighter that was never held.
  ASSERT_FALSE(f.torso->GetComponent<Collider2D>()->enabled());
  Destroy(field);
  Step();
  EXPECT_TRUE(f.torso->GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(f.torso->freezeRotation());
}

TEST_F(EffectWorld, LoosePartsKeepTheirColliders) {
  // A part carrying an enabled loose-body marker is not paralysed.
  MiniFighter f = Fighter(1, 0);
  f.torso->gameObject()->AddComponent<teleportable>();
  // Both parts are marked, since a single unmarked one touching the field could get the whole
  // fighter held.
  f.head->gameObject()->AddComponent<teleportable>();
  Instantiate(EffectPrefab::kElectricField, Vec3{0, 1, 0});
  Step(2);
  EXPECT_TRUE(f.torso->GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(f.torso->freezeRotation());
}

TEST_F(EffectWorld, FreezeTouchFreezesForItsTimeAndHides) {
  MiniFighter f = Fighter(3, 0);
  GameObject* touch = Instantiate(EffectPrefab::kFreezeTouch, Vec3{0, 1, 0});
  // TimeCongel is counted in steps, not seconds. The checks fall at steps len - 1 and len + 2, and
  // the freeze must last although the touch itself is already hidden.
  const int len = touch->GetComponent<GlaciatEffect>()->TimeCongel;
  Step(2);
  EXPECT_FALSE(touch->activeSelf());
  EXPECT_TRUE(f.congel->enabled());
  Step(len - 3);
  EXPECT_TRUE(f.congel->enabled());
  Step(3);
  EXPECT_FALSE(f.congel->enabled());
}

TEST_F(EffectWorld, StunShotStunsTheFighterItMeets) {
  MiniFighter f = Fighter(1, 3);
  // A loose body-layer block in the way first: no fighter, so the shot flies on.
  GameObject* block = engine->scene().CreateGameObject("Block");
  // Same layer as the team 1 fighter behind it, so the layer alone must not be enough to stop the
  // shot. If the block stopped it, the stun check below would fail.
  block->SetLayer(Layers::kBody[1]);
  block->transform()->SetPosition(Vec3{1.5f, 1, 0});
  block->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
  GameObject* shot = Instantiate(EffectPrefab::kStunShot, Vec3{0, 1, 0}, -90.f);  // up axis along +x
  shot->SetActive(true);
  for (int i = 0; i < 80 && shot->activeSelf(); ++i) Step();
  EXPECT_FALSE(shot->activeSelf());
  EXPECT_TRUE(f.hp->stun);
  EXPECT_TRUE(shot->GetComponent<moveObj>()->expl->activeSelf());
}

TEST_F(EffectWorld, GrowthPickupServesAnyTeamOnce) {
  // Team 3's body layer takes it; a weapon-layer object does not.
  MiniFighter f = Fighter(3, 0);
  GameObject* weapon = engine->scene().CreateGameObject("Weapon");
  weapon->SetLayer(Layers::kWeapon[0]);
  weapon->transform()->SetPosition(Vec3{6, 1, 0});
  // No gravity, so the weapon stays inside its pickup. That pair stands 6 units from the fighter,
  // which keeps the two cases apart.
  weapon->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  weapon->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
  GameObject* other = Instantiate(EffectPrefab::kGrowthPickup, Vec3{6, 1, 0});
  GameObject* pickup = Instantiate(EffectPrefab::kGrowthPickup, Vec3{0, 1, 0});
  Step(2);
  EXPECT_TRUE(other->activeSelf());
  EXPECT_FALSE(pickup->activeSelf());
  EXPECT_FALSE(pickup->GetComponent<ColideResetJump>()->mutation);
  // Torso and head both grow to 1.3 in the plane of play, whichever of them touched the pickup;
  // depth stays at 1.
  EXPECT_NEAR(f.torso->transform()->localScale().x, 1.3f, 1e-5f);
  EXPECT_NEAR(f.head->transform()->localScale().y, 1.3f, 1e-5f);
  EXPECT_FLOAT_EQ(f.torso->transform()->localScale().z, 1.f);
}
