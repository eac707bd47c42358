#include "effect_fixture.h"
#include "match/combat/COLOR_WEAPON.h"
#include "match/effects/ColisionAera.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/Effect.h"
#include "match/effects/EffectPrefabs.h"

using namespace effecttest;

namespace {
uint32_t Bits(std::initializer_list<int> layers) {
  uint32_t m = 0;
  for (int l : layers) m |= 1u << l;
  return m;
}

class CountColour : public COLOR_WEAPON {
 public:
  int team = -1;
  void InitColor(int NumTeam) override { team = NumTeam; }
};
}  // namespace

TEST_F(EffectWorld, InitMovesTemplateToTheOwnersSide) {
  Scene& s = engine->scene();
  GameObject* root = s.CreateGameObject("Fx");
  auto* eff = root->AddComponent<Effect>();
  auto layerObj = [&](int layer) {
    GameObject* go = s.CreateGameObject("L", root->transform());
    go->SetLayer(layer);
    eff->GameObjlayer.push_back(go);
    return go;
  };
  GameObject* body = layerObj(8);
  GameObject* weapon = layerObj(9);
  GameObject* ability = layerObj(18);
  GameObject* ground = layerObj(10);
  auto* cw = root->AddComponent<CollisionWeapon>();
  cw->AttackOnlyEnnemy = true;
  cw->RedContact = cw->GreenContact = cw->PurpleContact = true;
  // (every team, every team but 0, every team): the first stays, the later two retarget.
  std::vector<ColisionAera*> areas;
  for (int i = 0; i < 3; ++i) {
    auto* a = s.CreateGameObject("A", root->transform())->AddComponent<ColisionAera>();
    a->ContactBlue = i != 1;
    a->ContactRed = a->ContactGreen = a->ContactPurple = true;
    eff->colAera.push_back(a);
    areas.push_back(a);
  }
  auto* pe = root->AddComponent<PointEffector2D>();
  pe->SetColliderMask(Bits({11, 22, 23, 12, 24, 25, 10}));  // all but team 0, and the ground
  auto* ae = root->AddComponent<AreaEffector2D>();
  ae->SetColliderMask(Bits({8, 9}));  // the owner only
  auto* colour = root->AddComponent<CountColour>();
  eff->colWeap = {cw};
  eff->PointEff = {pe};
  eff->areaEff = {ae};
  eff->colTeam = {colour};

  eff->Init(nullptr, nullptr, 2);

  EXPECT_EQ(eff->teamEffect, 2);
  // Layers: 8 -> 22, 9 -> 24, 18 -> 26; the ground stays.
  EXPECT_EQ(body->layer(), 22);
  EXPECT_EQ(weapon->layer(), 24);
  EXPECT_EQ(ability->layer(), 26);
  EXPECT_EQ(ground->layer(), 10);
  // The detector may hit every team but 2.
  EXPECT_EQ(cw->teamEffect, 2);
  EXPECT_TRUE(cw->BlueContact && cw->RedContact && !cw->GreenContact && cw->PurpleContact);
  // First area keeps its flags (all four); second and third now skip team 2.
  EXPECT_TRUE(areas[0]->ContactBlue && areas[0]->ContactGreen);
  for (int i = 1; i < 3; ++i) {
    EXPECT_TRUE(areas[i]->ContactBlue && areas[i]->ContactRed && areas[i]->ContactPurple) << i;
    EXPECT_FALSE(areas[i]->ContactGreen) << i;
  }
  // Effector masks: "all but 0" becomes "all but 2", "only 0" becomes "only 2"; others kept.
  EXPECT_EQ(pe->colliderMask(), Bits({8, 11, 23, 9, 12, 25, 10}));
  EXPECT_EQ(ae->colliderMask(), Bits({22, 24}));
  EXPECT_EQ(colour->team, 2);
}

TEST_F(EffectWorld, InitOutsideTheTeamsLeavesTheTemplate) {
  Scene& s = engine->scene();
  GameObject* root = s.CreateGameObject("Fx");
  auto* eff = root->AddComponent<Effect>();
  GameObject* weapon = s.CreateGameObject("W", root->transform());
  weapon->SetLayer(9);
  eff->GameObjlayer = {weapon};
  auto* cw = root->AddComponent<CollisionWeapon>();
  cw->AttackOnlyEnnemy = cw->RedContact = true;
  eff->colWeap = {cw};
  auto* a = root->AddComponent<ColisionAera>();
  a->ContactRed = true;
  auto* b = s.CreateGameObject("B", root->transform())->AddComponent<ColisionAera>();
  b->ContactBlue = true;
  eff->colAera = {a, b};
  auto* pe = root->AddComponent<PointEffector2D>();
  pe->SetColliderMask(Bits({11, 22, 23}));
  eff->PointEff = {pe};

  eff->Init(nullptr, nullptr, 5);

  EXPECT_EQ(weapon->layer(), 9);
  // Every team may be hit by the detector and the retargeted area; the next area is untouched.
  EXPECT_TRUE(cw->BlueContact && cw->RedContact && cw->GreenContact && cw->PurpleContact);
  EXPECT_TRUE(a->ContactBlue && a->ContactRed && a->ContactGreen && a->ContactPurple);
  EXPECT_TRUE(b->ContactBlue && !b->ContactRed);
  EXPECT_EQ(pe->colliderMask(), Bits({8, 11, 22, 23}));
}

TEST_F(EffectWorld, AreaBoundForTeamTwoHurtsEveryoneElse) {
  // One fighter of each team, all standing in a wide area bound for team 2.
  std::vector<MiniFighter> f;
  for (int t = 0; t < 4; ++t) f.push_back(Fighter(t, -3.f + 2.f * t));
  GameObject* area = Instantiate(EffectPrefab::kDamageArea, Vec3{0, 1.2f, 0});
  area->transform()->SetLocalScale({5, 1.5f, 1});
  area->GetComponent<Effect>()->Init(nullptr, nullptr, 2);
  EXPECT_EQ(area->layer(), Layers::kWeaponAbility[2]);
  // No pause after a hit, so the four entries of the same step all count.
  area->GetComponent<ColisionAera>()->RemoveCollider = true;
  area->GetComponent<ColisionAera>()->DefaultTime = 0;
  Step(5);
  for (int t = 0; t < 4; ++t) {
    if (t == 2)
      EXPECT_FLOAT_EQ(f[t].hp->Hp, 1.f);
    else
      EXPECT_LT(f[t].hp->Hp, 1.f) << "team " << t;
  }
}
