#include <gtest/gtest.h>

#include "engine/physics/HingeJoint2D.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFile.h"
#include "match/bots/BotAi.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/flow/weaponChoose.h"
#include "match/tower/zert1.h"
#include "support/FighterFixture.h"
#include "match/combat/WeaponList.h"
#include "weapons/sword/SwordCont.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

// Stands in for the person control: only its enabled flag matters here.
class FakeHumanControl : public Component {};

struct Places {
  explicit Places(bool same) : world(Options()) {
    eng::DataFolder::SetMemoryOnly();
    eng::SaveFile::ResetForTests();
    GameManager* gm = world.manager();
    gm->TypePl = {0, 2, -1, 3};
    gm->TeamPl = {0, 1, 2, 3};
    gm->weaponB = 1;  // the sword
    // Some weapon not built yet; past the roster once all are.
    gm->weaponR = WeaponList::kCount + 1;
    for (int n = WeaponList::kCount; n >= 1; --n)
      if (!WeaponList::Built(n)) gm->weaponR = n;
    gm->weaponG = 1;
    gm->weaponP = 0;  // random
    gm->RandomSameWeapon = same;
    gm->Mode = 1;
    GameObject* host = world.engine().scene().CreateGameObject("Setup");
    host->SetActive(false);
    wc = host->AddComponent<weaponChoose>();
    for (size_t i = 0; i < 4; ++i) {
      PlayerDirection* pd = world.fighter(static_cast<int>(i));
      GameObject* root = pd->gameObject();
      wc->player[i] = root;
      wc->playDir[i] = pd;
      wc->PlayersChar[i] = root->GetComponent<CharHP>();
      auto* human = root->AddComponent<FakeHumanControl>();
      human->SetEnabled(false);
      wc->humanCont[i] = human;
      auto* bot = root->AddComponent<BotAi>();
      bot->SetEnabled(false);
      wc->BotCont[i] = bot;
      GameObject* label = world.engine().scene().CreateGameObject("Score");
      wc->score[i] = label->AddComponent<TextMesh>();
      label->SetActive(false);
    }
    stick = world.engine().scene().CreateGameObject("Sticks");
    wc->JoystickCanvas = stick;
  }
  static testsupport::FighterWorldOptions Options() {
    testsupport::FighterWorldOptions o;
    o.fighters = 4;
    o.spacing = 6;
    return o;
  }
  void Run() {
    for (size_t i = 0; i < 4; ++i) roots[i] = world.fighter(static_cast<int>(i))->gameObject();
    wc->gameObject()->SetActive(true);
    world.Step(1);
  }
  FighterWorld world;
  weaponChoose* wc = nullptr;
  GameObject* stick = nullptr;
  std::array<Ref<GameObject>, 4> roots;
};

}  // namespace

TEST(WeaponChoose, ReadiesTheFourPlaces) {
  Places p(false);
  p.Run();
  weaponChoose* wc = p.wc;
  // Empty place 2 is removed; the others stay with their team.
  EXPECT_FALSE(p.roots[2]);
  for (size_t i : {0u, 1u, 3u}) EXPECT_TRUE(p.roots[i] && p.roots[i]->activeSelf()) << i;
  // Person on place 0, bots of levels 1 and 2 on places 1 and 3.
  EXPECT_TRUE(wc->humanCont[0]->enabled());
  EXPECT_FALSE(wc->BotCont[0]->enabled());
  EXPECT_TRUE(wc->BotCont[1]->enabled());
  EXPECT_EQ(wc->BotCont[1]->level, 1);
  EXPECT_TRUE(wc->BotCont[3]->enabled());
  EXPECT_EQ(wc->BotCont[3]->level, 2);
  EXPECT_EQ(wc->numPlayer, 1);
  EXPECT_TRUE(p.stick->activeSelf());
  // Place 0's sword is made under it, fastened to its first hand, on its team's layer.
  ASSERT_EQ(wc->made[0].size(), 1u);
  auto* s0 = wc->made[0][0]->GetComponent<SwordCont>();
  ASSERT_NE(s0, nullptr);
  EXPECT_EQ(s0->playDir, p.world.fighter(0));
  EXPECT_EQ(s0->hj->connectedBody(), p.world.fighter(0)->mainsR[0]);
  EXPECT_TRUE(wc->made[0][0]->transform()->IsChildOf(p.world.fighter(0)->gameObject()->transform()));
  EXPECT_TRUE(p.world.fighter(0)->main1eq);
  // Place 1 chose a weapon that is not built: refused, no weapon, still plays.
  EXPECT_EQ(wc->Choose2, -1);
  EXPECT_TRUE(wc->made[1].empty());
  // Place 3 drew at random from the built weapons only.
  ASSERT_EQ(wc->made[3].size(), 1u);
  EXPECT_TRUE(WeaponList::Built(wc->Choose4 + 1));
  // On the side's weapon layer, or its ability layer for a weapon worn there (the boots).
  const int layer3 = wc->made[3][0]->layer();
  EXPECT_TRUE(layer3 == Layers::kWeapon[3] || layer3 == Layers::kWeaponAbility[3]) << layer3;
  // Score labels show the victory points in the team colour.
  EXPECT_TRUE(wc->score[1]->gameObject()->activeSelf());
  EXPECT_EQ(wc->score[1]->text, "0");
  EXPECT_EQ(wc->score[1]->color, kWeaponChoose.teamColors[1]);
}

TEST(WeaponChoose, RandomSameWeaponAndEmptyPool) {
  {
    // Place 0's weapon goes to every place, whatever they chose.
    Places p(true);
    p.Run();
    for (int i : {0, 1, 3}) {
      ASSERT_EQ(p.wc->made[static_cast<size_t>(i)].size(), 1u) << i;
      EXPECT_NE(p.wc->made[static_cast<size_t>(i)][0]->GetComponent<SwordCont>(), nullptr);
    }
    EXPECT_EQ(p.wc->Choose2, 0);
  }
  {
    // Nothing in the random pool: a random place gets no weapon; all bots hide the sticks.
    Places p(false);
    eng::SaveFile::SaveBoolArray(Keys::kWeapRandom, std::vector<bool>(WeaponList::kCount, false));
    p.world.manager()->TypePl = {1, 1, 1, 1};
    p.world.manager()->weaponB = 0;
    p.Run();
    EXPECT_TRUE(p.wc->weaponAvailable.empty());
    EXPECT_TRUE(p.wc->made[0].empty());
    EXPECT_FALSE(p.stick->activeSelf());
    EXPECT_EQ(p.wc->weapSel(46), -1);  // beyond the table
  }
}

TEST(WeaponChoose, TowerOpponentExtraWeapons) {
  {
    // Place 2 gets its main weapon, then a second-hand weapon; a foot weapon not built is skipped.
    Places p(false);
    GameObject* reader = p.world.engine().scene().CreateGameObject("Tower");
    reader->SetActive(false);  // only its record matters here
    auto* tower = reader->AddComponent<zert1>();
    tower->a2 = 1;
    // Some weapon not built yet; past the roster once all are.
    tower->a3 = WeaponList::kCount + 1;
    for (int n = WeaponList::kCount; n >= 1; --n)
      if (!WeaponList::Built(n)) tower->a3 = n;
    p.wc->tower = tower;
    p.world.manager()->Mode = 9;
    p.world.manager()->TypePl = {0, -1, 3, -1};
    p.Run();
    ASSERT_EQ(p.wc->made[2].size(), 2u);
    auto* second = p.wc->made[2][1]->GetComponent<SwordCont>();
    EXPECT_EQ(second->rbAttached, p.world.fighter(2)->mainsR[1]);
    EXPECT_EQ(second->PartEquipped, 1);
    EXPECT_TRUE(p.world.fighter(2)->main2eq);
    // Labels stay hidden in the tower but are still coloured.
    EXPECT_FALSE(p.wc->score[2]->gameObject()->activeSelf());
    EXPECT_EQ(p.wc->score[2]->color, kWeaponChoose.teamColors[2]);
  }
  {
    // An empty place 2: no extra weapons and the fighter is removed.
    Places p(false);
    GameObject* reader = p.world.engine().scene().CreateGameObject("Tower");
    reader->SetActive(false);
    auto* tower = reader->AddComponent<zert1>();
    tower->a2 = 1;
    p.wc->tower = tower;
    p.world.manager()->Mode = 9;
    p.Run();
    EXPECT_TRUE(p.wc->made[2].empty());
    EXPECT_FALSE(p.roots[2]);
  }
}
